#!/usr/bin/env python3
"""The web page on a phone's screen, upright and on its side, and on a laptop's, by chromium's
device emulation: the field being typed is never under "Выполнить", a text that is not
stored is told under its field without a dialog, a run brings its results into view, a
laptop opens in a layout it can show whole, and no screen scrolls by a pixel that the window
does not need. Then links: copied with a confirmation, refused when they cannot be inputs;
and the printed page that says when its results are outdated.

    page_phone_test.py PAGE NATIVE_STRELA_CLI [unittest options]
"""

import base64
import os
import subprocess
import sys
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.common.print_page_options import PrintOptions
from selenium.webdriver.support.color import Color

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_test  # noqa: E402
from browser import wait_for, wait_until_ready  # noqa: E402
from page_test import WORKED_EXAMPLE  # noqa: E402

PHONES = ((390, 844), (844, 390), (844, 300), (360, 640))
# Texts that are not numbers; "1e" is one, with an exponent of 0.
NOT_NUMBERS = ("", "-", "e")
# Laptops' screens, and whether the page opens there in the column: the designed window,
# 797x714, would be made smaller on every one but the first.
LAPTOPS = ((1280, 720, False), (1024, 600, True), (1093, 530, True), (1366, 657, True))

# The part of the screen that shows the page above "Выполнить".
VISIBLE_ABOVE_BUTTON = """
const bar = document.getElementById('Button1').getBoundingClientRect();
const box = arguments[0].getBoundingClientRect();
return [box.top, box.bottom, bar.top];
"""

# The parts of the main window that the given element stands over, but for the separators it
# crosses: none for a message under its field.
HIDDEN_BY = """
const over = arguments[0].getBoundingClientRect();
return Array.from(document.querySelectorAll('#ClientArea > :not(.bevel)')).filter((part) => {
    const box = part.getBoundingClientRect();
    return part !== arguments[0] && box.width > 0 && box.left < over.right - 0.5 &&
        over.left < box.right - 0.5 && box.top < over.bottom - 0.5 && over.top < box.bottom - 0.5;
}).map((part) => part.id || part.textContent);
"""
# Where each part of the main window stands, on the screen.
PLACES = """
return Array.from(document.querySelectorAll('#TForm1, #ClientArea > *'), (part) => {
    const box = part.getBoundingClientRect();
    return [part.id, box.left, box.top, box.width, box.height];
});
"""


class PhoneTest(page_test.BrowserTest):
    language = "ru"

    def open_page(self, width, height, touch=True):
        self.browser.emulate(width, height, 2, touch)
        self.driver.get(page_test.PAGE)
        wait_until_ready(self.driver)

    def element(self, name):
        return self.driver.find_element(By.ID, name)

    def active_id(self):
        return self.driver.execute_script("return document.activeElement.id")

    def assertAboveButton(self, element, what):
        top, bottom, bar = self.driver.execute_script(VISIBLE_ABOVE_BUTTON, element)
        self.assertTrue(top >= -0.5 and bottom <= bar + 0.5,
                        f"{what}: {top}-{bottom} with the button at {bar}")

    def assertNoDialog(self):
        self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, "dialog[open]"), [])

    def test_a_field_focused_by_tab_or_the_script_stands_above_the_button(self):
        for width, height in PHONES:
            with self.subTest(screen=f"{width}x{height}"):
                self.open_page(width, height)
                self.assertEqual(self.active_id(), "Edit1")
                self.assertAboveButton(self.element("Edit1"), "Edit1 at load")
                for number in range(2, 10):
                    self.driver.switch_to.active_element.send_keys(Keys.TAB)
                    self.assertEqual(self.active_id(), f"Edit{number}")
                    self.assertAboveButton(self.element(f"Edit{number}"), f"Edit{number}")
                # A field that the script focuses, far below the screen.
                self.driver.execute_script("document.getElementById('Edit48').focus()")
                self.assertAboveButton(self.element("Edit48"), "Edit48 focused by the script")
                self.driver.execute_script("document.getElementById('Edit8').focus()")
                self.assertAboveButton(self.element("Edit8"), "Edit8 focused by the script")

    def test_a_text_not_stored_is_told_under_its_field_and_the_focus_stays(self):
        self.open_page(390, 844)
        field = self.element("Edit8")
        field.send_keys(WORKED_EXAMPLE[7])
        message = self.element("Edit8Message")
        for text in NOT_NUMBERS:
            with self.subTest(text=text):
                field.send_keys(Keys.CONTROL, "a")
                # One key for each text: the empty text is the selection deleted.
                field.send_keys(text or Keys.BACKSPACE)
                self.assertNoDialog()
                self.assertEqual(self.active_id(), "Edit8")
                self.assertTrue(message.is_displayed())
                self.assertTrue(message.text.startswith(
                    f"'{text}' is not a valid floating point value."), message.text)
                self.assertIn("прежнее значение", message.text)
                self.assertEqual(field.get_attribute("aria-invalid"), "true")
                self.assertEqual(field.get_attribute("aria-describedby"), "Edit8Message")
                self.assertEqual(message.get_attribute("role"), "alert")
                self.assertEqual(Color.from_string(
                    field.value_of_css_property("border-top-color")), Color.from_string("red"))
                self.assertAboveButton(message, "the message")
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys("1e")
        self.assertFalse(message.is_displayed())
        self.assertIsNone(field.get_attribute("aria-invalid"))

    def test_a_run_brings_its_results_into_view(self):
        self.open_page(390, 844)
        for number, text in enumerate(WORKED_EXAMPLE, start=1):
            self.element(f"Edit{number}").send_keys(text.replace(".", ","))
        self.element("Button1").click()
        self.assertNoDialog()
        for name in ("Label28", "Edit14"):
            self.assertAboveButton(self.element(name), name)
        self.assertEqual(self.element("RunAnnouncement").get_property("textContent"),
                         "Расчёт выполнен")
        # A field whose text was not stored: the run takes the stored value, and its message
        # stands at the head of the results, in view.
        self.driver.execute_script("window.scrollTo(0, 0)")
        self.element("Edit8").send_keys(Keys.END, "x")
        self.element("Button1").click()
        self.assertNoDialog()
        note = self.element("RunNote")
        self.assertIn("'82500000000x' is not a valid floating point value.", note.text)
        self.assertAboveButton(note, "the note of the run")
        # Its link, in the tab order after the button, takes the keyboard to the field.
        self.driver.execute_script("document.getElementById('Button1').focus()")
        self.driver.switch_to.active_element.send_keys(Keys.TAB)
        self.assertEqual(self.driver.execute_script(
            "return document.activeElement.parentElement.id"), "RunNote")
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        self.assertEqual(self.active_id(), "Edit8")
        expected, _ = page_test.native_results(WORKED_EXAMPLE, ",")
        self.assertEqual(self.element("Edit48").get_property("value"), expected[-1])

    def test_a_screen_reader_reaches_the_button_after_the_inputs(self):
        self.open_page(390, 844)
        nodes = [node for node in self.driver.execute_cdp_cmd(
            "Accessibility.getFullAXTree", {})["nodes"] if not node.get("ignored")]
        roles = [(node.get("role", {}).get("value"), node.get("name", {}).get("value", ""))
                 for node in nodes]
        controls = [name for role, name in roles if role in ("textbox", "button")]
        after_inputs = controls.index("Введите температурный коэффоциент, alfa") + 1
        self.assertEqual(controls[after_inputs], "Выполнить")
        headings = [name for role, name in roles if role == "heading"]
        self.assertIn("Вводимые данные", headings)
        self.assertIn("Результат расчёта", [name.strip() for name in headings])

    def test_the_menus_fit_a_phone_on_its_side(self):
        self.open_page(844, 300)
        self.element("N1").click()
        popup = self.driver.find_element(By.CSS_SELECTOR, ".menu.open > .popup")
        bottom = self.driver.execute_script(
            "return arguments[0].getBoundingClientRect().bottom", popup)
        self.assertLessEqual(bottom, 300.5)
        self.element("N1").click()

    def test_no_laptop_screen_scrolls_by_a_pixel(self):
        # The designed window, where it is chosen, scrolls neither way; the column only down.
        for layout in ("classic", None):
            for width, height, column in LAPTOPS:
                with self.subTest(screen=f"{width}x{height}", layout=layout):
                    self.open_page(width, height, touch=False)
                    if layout:
                        self.driver.execute_script(
                            "localStorage.setItem('strela.layout', arguments[0])", layout)
                        self.open_page(width, height, touch=False)
                    sizes = self.driver.execute_script(
                        "const e = document.documentElement;"
                        "return [e.scrollWidth, e.clientWidth, e.scrollHeight, e.clientHeight,"
                        " e.classList.contains('column-layout')]")
                    self.assertLessEqual(sizes[0], sizes[1])
                    if not sizes[4]:
                        self.assertLessEqual(sizes[2], sizes[3])
                    self.assertEqual(sizes[4], layout is None and column)
                    self.driver.execute_script("localStorage.clear()")

    def test_a_laptop_opens_in_the_column_with_every_number_whole_until_told_otherwise(self):
        self.open_page(1366, 657, touch=False)
        for number, text in enumerate(WORKED_EXAMPLE, start=1):
            self.element(f"Edit{number}").send_keys(text.replace(".", ","))
        self.element("Button1").click()
        sizes = self.driver.execute_script("""
            return Array.from(document.querySelectorAll('#ClientArea > *'))
                .filter((e) => e.offsetParent !== null || e.id === 'Button1')
                .map((e) => [e.id || e.textContent, parseFloat(getComputedStyle(e).fontSize),
                             e.scrollWidth, e.clientWidth, e.tagName]);""")
        for name, font, scroll_width, client_width, tag in sizes:
            self.assertGreaterEqual(font, 12, name)
            if tag == "INPUT":
                self.assertLessEqual(scroll_width, client_width, f"{name} cuts its number")
        page = self.driver.execute_script(
            "const e = document.documentElement; return [e.scrollWidth, e.clientWidth]")
        self.assertLessEqual(page[0], page[1])
        # The designed window, chosen, stays chosen.
        self.element("N1").click()
        self.assertEqual(self.element("N16").get_attribute("aria-checked"), "true")
        self.element("N16").click()
        self.driver.execute_script(page_test.FORGET_INPUTS)
        self.driver.refresh()
        wait_until_ready(self.driver)
        self.assertFalse(self.driver.execute_script(
            "return document.documentElement.classList.contains('column-layout')"))
        self.assertEqual(self.element("N16").get_attribute("aria-checked"), "false")

    def test_the_report_parameters_are_one_column_a_finger_can_take(self):
        for width, height in ((390, 844), (844, 390)):
            with self.subTest(screen=f"{width}x{height}"):
                self.open_page(width, height)
                self.element("N1").click()
                self.element("N9").click()
                host = self.element("ReportParameters")

                # Selenium takes a shadow root only from chromium: the parts by the script.
                def parts(selector):
                    return self.driver.execute_script(
                        "return Array.from(arguments[0].shadowRoot.querySelectorAll("
                        "arguments[1]))", host, selector)
                for part in parts(".client input, .button"):
                    size = self.driver.execute_script(
                        "const e = arguments[0]; const r = e.getBoundingClientRect();"
                        "return [r.height, parseFloat(getComputedStyle(e).fontSize),"
                        " getComputedStyle(e).transform]", part)
                    target = part.get_attribute("id")
                    if part.get_attribute("type") == "checkbox":
                        self.assertGreaterEqual(size[0], 24, target)
                    else:
                        self.assertGreaterEqual(size[0], 44, target)
                        self.assertGreaterEqual(size[1], 16, target)
                dialog = parts("dialog")[0]
                self.assertEqual(dialog.value_of_css_property("transform"), "none")
                for name in ("OkButton", "CancelButton"):
                    box = self.driver.execute_script(
                        "return arguments[0].getBoundingClientRect().bottom",
                        parts("#" + name)[0])
                    self.assertLessEqual(box, height + 0.5, name)
                parts("#CancelButton")[0].click()

    def test_the_designed_layout_keeps_the_error_box_unless_told_under_the_field(self):
        self.open_page(1100, 900, touch=False)
        self.element("Edit3").send_keys("x")
        self.assertEqual(len(self.driver.find_elements(By.ID, "ErrorBox")), 1)
        self.element("ErrorOK").click()
        self.assertFalse(self.element("Edit3Message").is_displayed())
        self.element("N1").click()
        self.element("N15").click()
        self.assertEqual(self.element("N15").get_attribute("aria-checked"), "true")
        # Kept for the next visit, which asks nothing of the last inputs.
        self.driver.execute_script(page_test.FORGET_INPUTS)
        self.driver.refresh()
        wait_until_ready(self.driver)
        designed = self.driver.execute_script(PLACES)
        self.element("Edit3").send_keys("5y")
        self.element("Edit2").send_keys("2z")
        self.assertNoDialog()
        self.assertEqual(self.active_id(), "Edit2")
        for name in ("Edit3Message", "Edit2Message"):
            message = self.element(name)
            self.assertTrue(message.is_displayed())
            self.assertEqual(self.driver.execute_script(HIDDEN_BY, message), [], name)
        self.assertEqual(self.element("N15").get_attribute("aria-checked"), "true")
        # The texts stored again: every part back at its designed place.
        for number in (2, 3):
            self.element(f"Edit{number}").send_keys(Keys.END, Keys.BACKSPACE)
        self.assertEqual(self.driver.execute_script(PLACES), designed)


class LinkTest(page_test.OpenPageTest):
    """Links copied and opened, and the printed page, on a desktop's screen."""
    language = "ru"

    def element(self, name):
        return self.driver.find_element(By.ID, name)

    def copy_link(self):
        self.driver.execute_script(page_test.CATCH_COPIES)
        self.element("N1").click()
        self.element("N14").click()
        wait_for(self.driver, lambda driver: driver.execute_script(
            "return window.copied.length"))
        return self.driver.execute_script("return window.copied.pop()")

    def error_box_text(self):
        box = wait_for(self.driver, lambda driver: driver.find_elements(By.ID, "ErrorBox"))[0]
        self.assertEqual(box.value_of_css_property("transform"), "none")
        return self.element("ErrorText").text

    def test_a_copied_link_is_confirmed_and_names_the_published_page_if_known(self):
        self.element("Edit1").send_keys("2")
        link = self.copy_link()
        self.assertTrue(link.startswith("file://"), link)
        self.assertIn("только на этом компьютере", self.element("Confirmation").text)
        self.driver.execute_script(
            "document.body.dataset.publishedAddress = 'https://example.org/strela/'")
        link = self.copy_link()
        self.assertTrue(link.startswith("https://example.org/strela/#A=2"), link)
        self.assertEqual(self.element("Confirmation").text, "Ссылка скопирована")

    def test_a_link_with_a_line_break_or_beyond_the_limit_is_refused(self):
        for fragment, told in (("A=1%0A2&L=3", "«Введите сечение провода, А»"),
                               ("A=1&L=" + "1" * 1000000, "длиннее 4096 знаков")):
            with self.subTest(told=told):
                self.open(page_test.PAGE + "#" + fragment)
                self.assertIn(told, self.error_box_text())
                self.element("ErrorOK").click()
                self.assertEqual([self.element(f"Edit{n}").get_property("value")
                                  for n in (1, 2)], ["", ""])
                self.assertIsNone(self.driver.execute_script(
                    "return localStorage.getItem('strela.inputs')"))
                self.driver.get("about:blank")

    def test_the_printed_page_says_when_its_results_belong_to_other_inputs(self):
        for number, text in enumerate(WORKED_EXAMPLE, start=1):
            self.element(f"Edit{number}").send_keys(text.replace(".", ","))
        self.element("Button1").click()
        note = self.element("OutdatedResultsNote")
        self.element("Edit2").send_keys("0")
        self.assertFalse(note.is_displayed(), "on the screen nothing marks old results")
        pdf = base64.b64decode(self.driver.print_page(PrintOptions()))
        text = subprocess.run(["pdftotext", "-", "-"], input=pdf, stdout=subprocess.PIPE,
                              check=True).stdout.decode()
        self.assertIn("Результаты получены при других входных данных", text)
        # The texts of the run again: the results are theirs.
        self.element("Edit2").send_keys(Keys.BACKSPACE)
        self.assertFalse(self.driver.execute_script(
            "return document.body.classList.contains('results-outdated')"))


if __name__ == "__main__":
    page = sys.argv[1]
    page_test.PAGE = page if "://" in page else "file://" + os.path.abspath(page)
    page_test.NATIVE_CLI = os.path.abspath(sys.argv[2])
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
