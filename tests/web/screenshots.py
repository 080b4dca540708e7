#!/usr/bin/env python3
"""Screenshots of the web page after a run of the worked example, for the README: on a
desktop-sized screen, on a laptop's (1366x657), where the window is one column, and on a
phone's (390x844 at twice the pixels, by chromium's device emulation), once at its top, once
where the run leaves it, at its results, and once while the modulus E is typed; on a display
(under xvfb-run) also in WebKitGTK, in a window as narrow as a phone's.

    [xvfb-run -a] screenshots.py PAGE OUTPUT_FOLDER
"""

import os
import sys

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, WebKitBrowser, wait_until_ready  # noqa: E402

WORKED_EXAMPLE = ["0,00012", "200", "500", "0,01", "0,0152", "4,9", "120000000",
                  "82500000000", "0,0000192"]
PHONE = dict(width=390, height=844, ratio=2, touch=True)
# Each picture: the screen, and what it shows: the worked example run and the page at its
# top ("top"), where the run leaves it ("run"), or the modulus E being typed ("typing").
SCREENS = {"web-desktop.png": (dict(width=980, height=880), "top"),
           "web-laptop.png": (dict(width=1366, height=657), "top"),
           "web-phone.png": (PHONE, "top"),
           "web-phone-typing.png": (PHONE, "typing"),
           "web-phone-results.png": (PHONE, "run")}


def picture(driver, page, shows, path):
    driver.get(page)
    wait_until_ready(driver)
    if shows == "typing":
        # The fields before E typed and left by Tab, as the phone's Next key leaves them.
        for number, text in enumerate(WORKED_EXAMPLE[:7], start=1):
            field = driver.find_element(By.ID, f"Edit{number}")
            field.send_keys(text)
            field.send_keys(Keys.TAB)
        driver.find_element(By.ID, "Edit8").send_keys(WORKED_EXAMPLE[7][:5])
    else:
        for number, text in enumerate(WORKED_EXAMPLE, start=1):
            driver.find_element(By.ID, f"Edit{number}").send_keys(text)
        driver.find_element(By.ID, "Button1").click()
        driver.execute_script("document.activeElement.blur()")
        if shows == "top":
            driver.execute_script("window.scrollTo(0, 0)")
        elif shows != "run":
            driver.execute_script(
                "document.getElementById(arguments[0]).scrollIntoView()", shows)
    driver.save_screenshot(path)
    # The next picture's page starts with nothing kept, and so with no question.
    driver.execute_script("localStorage.clear()")


def main():
    page = "file://" + os.path.abspath(sys.argv[1])
    browser = Browser(language="ru")
    try:
        for name, (screen, shows) in SCREENS.items():
            browser.emulate(**screen)
            picture(browser.driver, page, shows, os.path.join(sys.argv[2], name))
    finally:
        browser.close()
    if os.environ.get("DISPLAY"):
        webkit = WebKitBrowser(width=390, height=844)
        try:
            picture(webkit.driver, page + "?mark=,", "Label28",
                    os.path.join(sys.argv[2], "web-webkit-phone.png"))
        finally:
            webkit.close()


if __name__ == "__main__":
    main()
