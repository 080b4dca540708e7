#!/usr/bin/env python3
"""The web page in a second engine, WebKitGTK (the engine family of Safari), through Debian's
WebKitWebDriver, on a display of its own (run it under xvfb-run): the worked example typed key
by key under both decimal marks gives the native strela-cli's 39 texts, in a window as narrow
as a phone's the window is one column of large fields that show every number whole, and
Alt+F opens "Файл"; and the phone's and the laptop's tests of chromium, in windows of their
screens' sizes (WebKit's driver emulates no touch or pixel ratio).

    xvfb-run -a webkit_test.py PAGE NATIVE_STRELA_CLI [unittest options]
"""

import os
import sys
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_phone_test  # noqa: E402
import page_test  # noqa: E402
from browser import WebKitBrowser, settled, wait_until_ready  # noqa: E402
from page_test import RESULT_FIELDS, WORKED_EXAMPLE, native_results  # noqa: E402

PAGE = None


class WebKitPageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = WebKitBrowser()
        cls.driver = cls.browser.driver

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def run_worked_example(self, mark, width, height):
        self.driver.set_window_size(width, height)
        self.driver.get(f"{PAGE}?mark={mark}")
        wait_until_ready(self.driver)
        for number, text in enumerate(WORKED_EXAMPLE, start=1):
            self.driver.find_element(By.ID, f"Edit{number}").send_keys(text.replace(".", mark))
            self.assertEqual(self.driver.find_elements(By.ID, "ErrorBox"), [])
        self.driver.find_element(By.ID, "Button1").click()
        expected = native_results(WORKED_EXAMPLE, mark)[0]
        self.assertEqual(settled(self.driver, lambda: [self.driver.find_element(
            By.ID, f"Edit{number}").get_property("value") for number in RESULT_FIELDS],
            expected), expected)
        # The next visit starts with nothing kept, and so with no question.
        self.driver.execute_script("localStorage.clear()")

    def test_the_worked_example_under_both_marks(self):
        for mark in (".", ","):
            with self.subTest(mark=mark):
                self.run_worked_example(mark, 1100, 900)

    # The display has only the Latin layout, where WebKit's driver makes no Cyrillic letter
    # (its key is "Unidentified"): Alt+Ф is chromium's test alone.
    def test_alt_with_the_letter_of_file_opens_it(self):
        self.driver.set_window_size(1100, 900)
        self.driver.get(PAGE)
        wait_until_ready(self.driver)
        ActionChains(self.driver).key_down(Keys.ALT).send_keys("f").key_up(Keys.ALT).perform()
        self.assertEqual(self.driver.execute_script(
            "return [document.getElementById('N1').getAttribute('aria-expanded'),"
            " document.activeElement.getAttribute('role')]"), ["true", "menuitem"])
        ActionChains(self.driver).send_keys(Keys.ESCAPE, Keys.ESCAPE).perform()
        self.assertEqual(self.driver.execute_script("return document.activeElement.id"), "Edit1")
        self.assertEqual(self.driver.find_element(By.ID, "Edit1").get_property("value"), "")

    def test_a_window_as_narrow_as_a_phone_shows_one_column(self):
        self.run_worked_example(",", 390, 844)
        screen_width = self.driver.execute_script("return innerWidth")
        self.assertLess(screen_width, 600)
        for name in [f"Edit{number}" for number in range(1, 49)] + ["Button1"]:
            size = self.driver.execute_script(
                "const e = document.getElementById(arguments[0]);"
                "e.scrollIntoView({block: 'center'}); const r = e.getBoundingClientRect();"
                "return [r.left, r.right, r.height, parseFloat(getComputedStyle(e).fontSize),"
                " e.scrollWidth, e.clientWidth]", name)
            self.assertTrue(size[0] >= 0 and size[1] <= screen_width, name)
            self.assertGreaterEqual(size[2], 44, name)
            self.assertGreaterEqual(size[3], 16, name)
            self.assertLessEqual(size[4], size[5], f"{name} cuts its text off")


class WebKitPhoneTest(page_phone_test.PhoneTest):
    browser_class = WebKitBrowser

    @unittest.skip("the accessibility tree is read through chromium's own protocol")
    def test_a_screen_reader_reaches_the_button_after_the_inputs(self):
        pass


if __name__ == "__main__":
    page, page_test.NATIVE_CLI = sys.argv[1], os.path.abspath(sys.argv[2])
    PAGE = page_test.PAGE = page if "://" in page else "file://" + os.path.abspath(page)
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
