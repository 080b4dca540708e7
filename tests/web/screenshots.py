#!/usr/bin/env python3
"""Screenshots of the web page after a run of the worked example, for the README: on a
desktop-sized screen, and on a phone's (390x844 at twice the pixels, by chromium's device
emulation) where the window is one column, once at its top and once at its results; on a
display (under xvfb-run) also in WebKitGTK's MiniBrowser, in a window as narrow as a phone's.

    [xvfb-run -a] screenshots.py PAGE OUTPUT_FOLDER
"""

import os
import sys

from selenium.webdriver.common.by import By

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, wait_until_ready, webkit_driver  # noqa: E402

WORKED_EXAMPLE = ["0,00012", "200", "500", "0,01", "0,0152", "4,9", "120000000",
                  "82500000000", "0,0000192"]
# Each picture: the screen, and the component at the top of the picture.
SCREENS = {"web-desktop.png": (dict(width=980, height=880), None),
           "web-phone.png": (dict(width=390, height=844, ratio=2, touch=True), None),
           "web-phone-results.png": (dict(width=390, height=844, ratio=2, touch=True),
                                     "Label28")}


def picture(driver, page, top, path):
    driver.get(page)
    wait_until_ready(driver)
    for number, text in enumerate(WORKED_EXAMPLE, start=1):
        driver.find_element(By.ID, f"Edit{number}").send_keys(text)
    driver.find_element(By.ID, "Button1").click()
    driver.execute_script("document.activeElement.blur(); window.scrollTo(0, 0)")
    if top:
        driver.execute_script("document.getElementById(arguments[0]).scrollIntoView()", top)
    driver.save_screenshot(path)
    # The next picture's page starts with nothing kept, and so with no question.
    driver.execute_script("localStorage.clear()")


def main():
    page = "file://" + os.path.abspath(sys.argv[1])
    browser = Browser(language="ru")
    try:
        for name, (screen, top) in SCREENS.items():
            browser.emulate(**screen)
            picture(browser.driver, page, top, os.path.join(sys.argv[2], name))
    finally:
        browser.close()
    if os.environ.get("DISPLAY"):
        driver = webkit_driver()
        try:
            driver.set_window_size(390, 844)
            picture(driver, page + "?mark=,", "Label28",
                    os.path.join(sys.argv[2], "web-webkit-phone.png"))
        finally:
            driver.quit()


if __name__ == "__main__":
    main()
