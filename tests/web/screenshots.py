#!/usr/bin/env python3
"""Screenshots of the web page after a run of the worked example, on a desktop-sized and on a
phone-sized screen, for the README.

    screenshots.py PAGE OUTPUT_FOLDER
"""

import os
import sys

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser  # noqa: E402

WORKED_EXAMPLE = ["0,00012", "200", "500", "0,01", "0,0152", "4,9", "120000000",
                  "82500000000", "0,0000192"]
SCREENS = {"web-desktop.png": dict(width=980, height=880),
           "web-phone.png": dict(width=390, height=844, mobile=True)}


def main():
    page = "file://" + os.path.abspath(sys.argv[1])
    for name, screen in SCREENS.items():
        browser = Browser(language="ru", **screen)
        try:
            driver = browser.driver
            driver.get(page)
            WebDriverWait(driver, 10).until(
                lambda d: d.execute_script("return document.body.dataset.ready"))
            for number, text in enumerate(WORKED_EXAMPLE, start=1):
                driver.find_element(By.ID, f"Edit{number}").send_keys(text)
            driver.find_element(By.ID, "Button1").click()
            driver.execute_script("document.activeElement.blur(); window.scrollTo(0, 0)")
            driver.save_screenshot(os.path.join(sys.argv[2], name))
        finally:
            browser.close()


if __name__ == "__main__":
    main()
