#!/usr/bin/env python3
"""The web page in headless chromium, driven as a user drives it: keys typed one by one into
the fields, clicks on the menu and the button, keys in the dialogs. The texts it shows are
compared with those of the native strela-cli, which computes what the desktop window shows.

    page_test.py PAGE NATIVE_STRELA_CLI [unittest options]
"""

import base64
import functools
import http.server
import os
import subprocess
import sys
import threading
import unittest

from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.common.print_page_options import PrintOptions
from selenium.webdriver.support.ui import Select, WebDriverWait

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser  # noqa: E402

PAGE = None
NATIVE_CLI = None

TITLE = "strela"
VALIDITY_MESSAGE = "Введите все данные или введённые данные заведомо неверные"
WORKED_EXAMPLE = ["0.00012", "200", "500", "0.01", "0.0152", "4.9", "120000000",
                  "82500000000", "0.0000192"]
NEGATIVE_MODULUS = WORKED_EXAMPLE[:7] + ["-82500000000"] + WORKED_EXAMPLE[8:]
RESULT_FIELDS = range(10, 49)


def native_results(texts, mark):
    """The 39 result texts (empty where the run did not reach) and the message of native
    strela-cli for one calculation."""
    line = "\t".join(text.replace(".", mark) for text in texts) + "\n"
    run = subprocess.run([NATIVE_CLI, "--format=tsv", "--decimal-mark=" + mark],
                         input=line.encode(), stdout=subprocess.PIPE, check=False)
    fields = run.stdout.decode().rstrip("\n").split("\t")
    return fields[:39] + [""] * (39 - len(fields[:39])), fields[39] if len(fields) > 39 else ""


def native_report(texts, mark, options=()):
    """The report that native strela-cli writes for one calculation, with its report
    options."""
    names = ["A", "L", "P", "dL", "D", "Q1", "sigma", "E", "alfa"]
    arguments = [f"{name}={text.replace('.', mark)}" for name, text in zip(names, texts)]
    run = subprocess.run([NATIVE_CLI, "--format=html", "--decimal-mark=" + mark,
                          *options, *arguments], stdout=subprocess.PIPE, check=True)
    return run.stdout.decode()


class PageTest(unittest.TestCase):
    language = "en-US"
    mark = "."

    @classmethod
    def setUpClass(cls):
        cls.browser = Browser(language=cls.language)
        cls.driver = cls.browser.driver

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def setUp(self):
        self.driver.get(PAGE)
        WebDriverWait(self.driver, 10).until(
            lambda driver: driver.execute_script("return document.body.dataset.ready"))

    # ---- helpers ----

    def element(self, name):
        return self.driver.find_element(By.ID, name)

    def field_text(self, number):
        return self.element(f"Edit{number}").get_property("value")

    def results(self):
        return [self.field_text(number) for number in RESULT_FIELDS]

    def type_into(self, number, text, replace=False):
        field = self.element(f"Edit{number}")
        if replace:
            field.send_keys(Keys.CONTROL, "a")
        field.send_keys(text)

    def type_inputs(self, texts):
        for number, text in enumerate(texts, start=1):
            self.type_into(number, text.replace(".", self.mark))
            self.assertNoDialog()

    def press(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def press_shift_tab(self):
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(
            Keys.SHIFT).perform()

    def active_id(self):
        return self.driver.execute_script("return document.activeElement.id")

    def dialog(self, name):
        found = self.driver.find_elements(By.ID, name)
        return found[0] if found else None

    def assertNoDialog(self):
        for name in ("ErrorBox", "MessageForm", "Form2", "ReportParameters"):
            self.assertIsNone(self.dialog(name), name)

    def assertErrorBox(self, text):
        box = self.dialog("ErrorBox")
        self.assertIsNotNone(box, "no error box")
        self.assertEqual(box.find_element(By.CLASS_NAME, "caption-text").text, TITLE)
        self.assertEqual(self.element("ErrorText").text, text)
        self.assertEqual(self.active_id(), "ErrorOK")
        self.assertTrue(self.driver.execute_script("return document.getElementById('TForm1').inert"))

    def close_with(self, *keys):
        self.press(*keys)
        self.assertNoDialog()

    # ---- the cases ----

    def test_the_worked_example_typed_key_by_key(self):
        self.type_inputs(WORKED_EXAMPLE)
        self.element("Button1").click()
        self.assertNoDialog()
        expected, message = native_results(WORKED_EXAMPLE, self.mark)
        self.assertEqual(message, "")
        self.assertEqual(self.results(), expected)
        self.assertEqual(self.field_text(23), "21723")

    def test_a_text_that_does_not_convert_keeps_the_stored_value(self):
        self.type_inputs(WORKED_EXAMPLE)
        self.type_into(2, "x")
        self.assertErrorBox("'200x' is not a valid floating point value.")
        self.close_with(Keys.ENTER)
        self.assertEqual(self.active_id(), "Edit2", "the focus comes back to the field")
        self.assertEqual(self.field_text(2), "200x", "the field keeps the typed text")
        self.element("Button1").click()
        self.assertNoDialog()
        self.assertEqual(self.results(), native_results(WORKED_EXAMPLE, self.mark)[0])

    def test_a_number_beyond_the_double_range_keeps_the_stored_value(self):
        self.type_inputs(WORKED_EXAMPLE)
        self.type_into(2, "1e40", replace=True)
        self.assertNoDialog()
        self.type_into(2, "0")
        self.assertErrorBox("Floating point overflow.")
        self.close_with(Keys.ESCAPE)
        self.assertEqual(self.field_text(2), "1e400")
        self.element("Button1").click()
        with_1e40 = WORKED_EXAMPLE[:1] + ["1e40"] + WORKED_EXAMPLE[2:]
        expected, message = native_results(with_1e40, self.mark)
        self.assertEqual(self.results(), expected)
        if message:
            self.assertErrorBox(message)

    def test_the_validity_dialog(self):
        for keys in ((Keys.ENTER,), (Keys.ESCAPE,), (Keys.SPACE,), None):
            self.element("Button1").click()
            dialog = self.dialog("MessageForm")
            self.assertIsNotNone(dialog)
            self.assertEqual(dialog.find_element(By.CLASS_NAME, "caption-text").text, TITLE)
            self.assertEqual(self.element("Message").text, VALIDITY_MESSAGE)
            self.assertEqual(self.element("OK").text, "OK")
            self.assertEqual(self.active_id(), "OK")
            self.assertEqual(dialog.find_elements(By.CLASS_NAME, "error-icon"), [])
            if keys:
                self.close_with(*keys)
            else:
                dialog.find_element(By.CLASS_NAME, "close-box").click()
                self.assertNoDialog()
            self.assertEqual(self.active_id(), "Button1")
        self.assertEqual(self.results(), [""] * 39)

    def test_a_negative_modulus_ends_the_run_after_21_fields(self):
        self.type_inputs(WORKED_EXAMPLE)
        self.element("Button1").click()
        worked, _ = native_results(WORKED_EXAMPLE, self.mark)
        # The lone minus sign does not convert; the digits after it do.
        self.type_into(8, "-", replace=True)
        self.assertErrorBox("'-' is not a valid floating point value.")
        self.close_with(Keys.ENTER)
        self.type_into(8, "82500000000")
        self.assertNoDialog()
        self.element("Button1").click()
        expected, message = native_results(NEGATIVE_MODULUS, self.mark)
        self.assertEqual(message, "Floating point division by zero.")
        self.assertErrorBox(message)
        results = self.results()
        self.assertEqual(results[:21], expected[:21])
        self.assertEqual(results[21:], worked[21:], "the later fields keep their texts")
        self.close_with(Keys.SPACE)

    def test_the_information_window_closes_by_ok_and_its_close_box_only(self):
        for close in ("enter", "close box", "click"):
            self.element("N3").click()
            self.element("N4").click()
            host = self.dialog("Form2")
            self.assertIsNotNone(host)
            root = host.shadow_root
            window = root.find_element(By.CSS_SELECTOR, ".window")
            self.assertEqual(window.find_element(By.CLASS_NAME, "caption-text").text,
                             "Сведения о программе.")
            place = self.driver.execute_script(
                "const r = arguments[0].getBoundingClientRect(); return [r.left, r.top,"
                " r.width, r.height];", window)
            self.assertEqual([round(value) for value in place], [286, 105, 535, 319])
            self.assertEqual(root.find_element(By.ID, "Label7").get_property("textContent"),
                             "12,34 или 1,234е1 а для чисел 0,0234 или 2,34е-2. ")
            focused = self.driver.execute_script(
                "return arguments[0].shadowRoot.activeElement.id", host)
            self.assertEqual(focused, "Button1")
            self.press(Keys.ESCAPE)
            self.assertIsNotNone(self.dialog("Form2"), "Escape does nothing")
            # The main window takes no input meanwhile.
            with self.assertRaises(WebDriverException):
                self.element("Edit1").click()
            if close == "enter":
                self.press(Keys.ENTER)
            elif close == "close box":
                root.find_element(By.CSS_SELECTOR, ".close-box").click()
            else:
                root.find_element(By.ID, "Button1").click()
            self.assertNoDialog()

    def test_the_tab_order(self):
        self.assertEqual(self.active_id(), "Edit1")
        order = []
        unseen = []
        for _ in range(50):
            self.press(Keys.TAB)
            order.append(self.active_id())
            # Every stop shows that it has the focus.
            if self.driver.execute_script(
                    "const s = getComputedStyle(document.activeElement);"
                    "return s.outlineStyle === 'none' && s.boxShadow === 'none'"):
                unseen.append(self.active_id())
        self.assertEqual(unseen, [])
        # The decimal mark's choice, which only the page has, closes the round.
        expected = ([f"Edit{n}" for n in range(2, 12)] + ["Button1"] +
                    [f"Edit{n}" for n in range(12, 49)] + ["DecimalMarkChoice", "Edit1"])
        self.assertEqual(order, expected)
        self.press_shift_tab()
        self.assertEqual(self.active_id(), "DecimalMarkChoice")
        self.press_shift_tab()
        self.assertEqual(self.active_id(), "Edit48")
        # A field reached by Tab selects its whole text; Enter in it runs nothing.
        self.type_into(1, "12")
        self.press_shift_tab()
        self.press(Keys.TAB)
        self.assertEqual(self.active_id(), "Edit1")
        self.assertEqual(self.driver.execute_script(
            "const e = document.activeElement; return [e.selectionStart, e.selectionEnd]"),
            [0, 2])
        self.press(Keys.ENTER)
        self.assertNoDialog()

    def test_exit_ends_the_program_and_offers_a_new_start(self):
        self.element("N3").click()
        self.element("N6").click()  # "Выпуск" does nothing
        self.assertNoDialog()
        self.type_into(1, "5")
        self.element("N1").click()
        self.element("N2").click()
        self.assertEqual(self.driver.find_elements(By.ID, "TForm1"), [])
        ended = self.element("Ended")
        self.assertTrue(ended.is_displayed())
        self.element("Restart").click()
        WebDriverWait(self.driver, 10).until(
            lambda driver: driver.execute_script("return document.body.dataset.ready"))
        self.assertEqual(self.field_text(1), "")
        self.assertEqual(self.active_id(), "Edit1")


    def test_the_file_menu_saves_and_copies_only_a_complete_run(self):
        self.driver.execute_script("""
            window.copied = null; window.saved = null;
            window.addEventListener('copy', (e) => {
                window.copied = e.clipboardData.getData('text/plain'); });
            const createObjectURL = URL.createObjectURL;
            URL.createObjectURL = (blob) => { window.savedBlob = blob;
                return createObjectURL(blob); };
            HTMLAnchorElement.prototype.click = function () { window.saved = this.download; };
        """)
        for name in ("N7", "N8"):
            self.assertEqual(self.element(name).get_attribute("aria-disabled"), "true")
        self.type_inputs(WORKED_EXAMPLE)
        self.element("Button1").click()
        self.element("N1").click()
        self.element("N8").click()
        copied = self.driver.execute_script("return window.copied")
        self.assertIn("\t" + "0.0152".replace(".", self.mark) + "\n", copied)
        self.assertIn("\t21723\n", copied)
        self.element("N1").click()
        self.element("N7").click()
        self.assertEqual(self.driver.execute_script("return window.saved"), "strela-report.html")
        report = self.driver.execute_async_script(
            "window.savedBlob.text().then(arguments[arguments.length - 1])")
        self.assertEqual(report, native_report(WORKED_EXAMPLE, self.mark))
        # A run that ends early disables both again.
        self.type_into(1, "0", replace=True)
        self.element("Button1").click()
        self.close_with(Keys.ENTER)
        for name in ("N7", "N8"):
            self.assertEqual(self.element(name).get_attribute("aria-disabled"), "true")

    def test_the_report_parameters_make_the_report_and_outlive_a_reload(self):
        self.addCleanup(self.driver.execute_script, "localStorage.clear()")
        self.driver.execute_script("""
            const createObjectURL = URL.createObjectURL;
            URL.createObjectURL = (blob) => { window.savedBlob = blob;
                return createObjectURL(blob); };
            HTMLAnchorElement.prototype.click = function () {};
        """)
        self.type_inputs(WORKED_EXAMPLE)
        self.element("Button1").click()
        filled = {"student": "Иванов И. И.", "group": "ЭС-21", "variant": "7",
                  "teacher": "Петров П. П.", "date": "24.12.2026",
                  "temperatures": "-20:20:10", "spans": "150 180.5".replace(".", self.mark),
                  "supportHeight": "22x"}

        def open_dialog():
            self.element("N1").click()
            self.element("N9").click()
            host = self.dialog("ReportParameters")
            self.assertIsNotNone(host)
            return host.shadow_root

        root = open_dialog()
        self.assertEqual(root.find_element(By.CSS_SELECTOR, ".caption-text").text,
                         "Параметры отчёта")
        self.assertEqual(self.driver.execute_script(
            "return arguments[0].shadowRoot.activeElement.id", self.dialog("ReportParameters")),
            "student")
        # Each field is captioned by its label, which a screen reader reads as its name.
        for name in list(filled) + ["clearance"]:
            label = root.find_element(By.CSS_SELECTOR, f"label[for='{name}']")
            self.assertTrue(label.text.endswith(":"), name)
        for name, text in filled.items():
            root.find_element(By.ID, name).send_keys(text)
        root.find_element(By.ID, "steps").click()
        root.find_element(By.ID, "OkButton").click()
        self.assertEqual(self.element("Message").text, "Высота подвеса провода: «22x» не число.")
        self.press(Keys.ENTER)
        self.assertIsNotNone(self.dialog("ReportParameters"), "refused: the dialog stays")
        height = root.find_element(By.ID, "supportHeight")
        height.send_keys(Keys.BACKSPACE, "2", Keys.ENTER)  # Enter presses "OK"
        self.assertIsNone(self.dialog("ReportParameters"))
        filled["supportHeight"] = "222"

        self.element("N1").click()
        self.element("N7").click()
        report = self.driver.execute_async_script(
            "window.savedBlob.text().then(arguments[arguments.length - 1])")
        options = ["--author=Иванов И. И.", "--group=ЭС-21", "--variant=7",
                   "--teacher=Петров П. П.", "--date=24.12.2026", "--temperatures=-20:20:10",
                   "--span=150", "--span=" + "180.5".replace(".", self.mark),
                   "--support-height=222", "--steps"]
        self.assertEqual(report, native_report(WORKED_EXAMPLE, self.mark, options))

        # The next visit finds them; Escape leaves them as they are.
        self.setUp()
        root = open_dialog()
        for name, text in filled.items():
            self.assertEqual(root.find_element(By.ID, name).get_property("value"), text, name)
        self.assertTrue(root.find_element(By.ID, "steps").is_selected())
        root.find_element(By.ID, "student").send_keys("x")
        self.press(Keys.ESCAPE)
        self.assertIsNone(self.dialog("ReportParameters"))
        root = open_dialog()
        self.assertEqual(root.find_element(By.ID, "student").get_property("value"),
                         filled["student"])
        root.find_element(By.ID, "CancelButton").click()

    def test_a_field_not_stored_is_red_until_its_text_converts(self):
        colour = "return getComputedStyle(document.getElementById('Edit3')).color"
        self.type_into(3, "5x")
        self.close_with(Keys.ENTER)
        self.assertEqual(self.driver.execute_script(colour), "rgb(255, 0, 0)")
        self.type_into(3, Keys.BACKSPACE)
        self.assertEqual(self.driver.execute_script(colour), "rgb(0, 0, 0)")

    def test_a_double_click_selects_the_whole_number_and_a_clipped_text_is_its_hint(self):
        text = "-1.25e-3".replace(".", self.mark)
        self.type_into(1, "-")
        self.close_with(Keys.ENTER)
        self.type_into(1, text[1:])
        ActionChains(self.driver).double_click(self.element("Edit1")).perform()
        self.assertEqual(self.driver.execute_script(
            "const e = document.activeElement; return [e.id, e.selectionStart, e.selectionEnd]"),
            ["Edit1", 0, len(text)])
        self.assertFalse(self.element("Edit1").get_attribute("title"))
        self.type_into(1, "1" * 20, replace=True)
        self.assertNoDialog()
        self.assertEqual(self.element("Edit1").get_attribute("title"), "1" * 20)

    def test_f10_takes_the_keyboard_to_the_menu(self):
        self.press(Keys.F10)
        self.press(Keys.ARROW_RIGHT)
        self.press(Keys.ENTER)  # "О программе", the first item of "Помощь"
        self.assertIsNotNone(self.dialog("Form2"))
        self.press(Keys.ENTER)
        self.assertNoDialog()
        self.assertEqual(self.active_id(), "Edit1")
        self.press(Keys.F10)
        self.press(Keys.ESCAPE)
        self.type_into(1, "7")
        self.assertEqual(self.field_text(1), "7", "the field has the keyboard again")

    def test_the_decimal_mark_is_shown_chosen_and_kept(self):
        other = "," if self.mark == "." else "."
        choice = Select(self.element("DecimalMarkChoice"))
        self.assertEqual(choice.first_selected_option.get_attribute("value"), self.mark)
        try:
            choice.select_by_value(other)
            self.type_into(1, "0" + other + "00012")
            self.assertNoDialog()
            self.assertEqual(self.driver.execute_script(
                "return document.getElementById('Edit1').classList.contains('not-stored')"),
                False)
            # Kept for the next visit, where ?mark= still decides, with any mark.
            for address, mark in ((PAGE, other), (PAGE + "?mark=" + self.mark, self.mark),
                                  (PAGE + "?mark=;", ";")):
                self.driver.get(address)
                WebDriverWait(self.driver, 10).until(
                    lambda driver: driver.execute_script("return document.body.dataset.ready"))
                self.assertEqual(Select(self.element("DecimalMarkChoice"))
                                 .first_selected_option.get_attribute("value"), mark)
                self.type_into(1, "0" + mark + "5", replace=True)
                self.assertNoDialog()
        finally:
            self.driver.execute_script("localStorage.clear()")

    def test_the_page_loads_nothing_from_elsewhere(self):
        self.assertEqual(self.driver.execute_script(
            "return performance.getEntriesByType('resource').map((entry) => entry.name)"), [])


class RussianPageTest(PageTest):
    """The same under the browser language Russian, whose decimal mark is ","."""
    language = "ru"
    mark = ","


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass


class ServedPageTest(unittest.TestCase):
    """The same file from a plain static web server on this machine."""

    def test_the_page_works_from_a_static_server(self):
        folder = os.path.dirname(PAGE[len("file://"):])
        handler = functools.partial(QuietHandler, directory=folder)
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        browser = Browser()
        try:
            driver = browser.driver
            driver.get(f"http://127.0.0.1:{server.server_port}/{os.path.basename(PAGE)}?mark=,")
            WebDriverWait(driver, 10).until(
                lambda d: d.execute_script("return document.body.dataset.ready"))
            for number, text in enumerate(WORKED_EXAMPLE, start=1):
                driver.find_element(By.ID, f"Edit{number}").send_keys(text.replace(".", ","))
            driver.find_element(By.ID, "Button1").click()
            self.assertEqual(driver.find_element(By.ID, "Edit48").get_property("value"),
                             native_results(WORKED_EXAMPLE, ",")[0][-1])
        finally:
            browser.close()
            server.shutdown()
            server.server_close()


class SmallScreenTest(unittest.TestCase):
    """The page on the screens of a phone, upright and on its side, and of a laptop, by
    chromium's device emulation; and printed."""

    @classmethod
    def setUpClass(cls):
        cls.browser = Browser(language="ru")
        cls.driver = cls.browser.driver

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def open_page(self, width, height, ratio=1, touch=False):
        self.browser.emulate(width, height, ratio, touch)
        self.driver.get(PAGE)
        WebDriverWait(self.driver, 10).until(
            lambda driver: driver.execute_script("return document.body.dataset.ready"))

    def rect(self, element):
        return self.driver.execute_script(
            "const r = arguments[0].getBoundingClientRect();"
            "return {left: r.left, top: r.top, right: r.right, bottom: r.bottom};", element)

    def assertInViewport(self, element, width, height, what):
        box = self.rect(element)
        self.assertTrue(box["left"] >= -0.5 and box["top"] >= -0.5 and
                        box["right"] <= width + 0.5 and box["bottom"] <= height + 0.5,
                        f"{what} at {box} is not inside {width}x{height}")

    def tap_element(self, element):
        """Brings the element into view as a finger would scroll, and taps its middle."""
        self.driver.execute_script("arguments[0].scrollIntoView({block: 'center'})", element)
        box = self.rect(element)
        self.browser.tap((box["left"] + box["right"]) / 2, (box["top"] + box["bottom"]) / 2)

    def test_a_phone_takes_the_worked_example_by_touch(self):
        self.open_page(390, 844, ratio=3, touch=True)
        for number in range(1, 10):
            field = self.driver.find_element(By.ID, f"Edit{number}")
            self.assertEqual(field.get_attribute("inputmode"), "decimal")
            self.tap_element(field)
            self.assertEqual(self.driver.execute_script("return document.activeElement.id"),
                             f"Edit{number}", "the tap lands in the field tapped")
            # The phone's keyboard gives the text one character at a time.
            for character in WORKED_EXAMPLE[number - 1].replace(".", ","):
                self.driver.execute_cdp_cmd("Input.insertText", {"text": character})
            self.assertEqual(self.driver.find_elements(By.ID, "ErrorBox"), [])
        button = self.driver.find_element(By.ID, "Button1")
        # "Выполнить" stays on the screen wherever the column is scrolled to.
        for scroll in ("0", "document.documentElement.scrollHeight"):
            self.driver.execute_script(f"window.scrollTo(0, {scroll})")
            self.assertInViewport(button, 390, 844, "Выполнить")
        self.tap_element(button)
        expected, _ = native_results(WORKED_EXAMPLE, ",")
        self.assertEqual([self.driver.find_element(By.ID, f"Edit{number}").get_property(
            "value") for number in RESULT_FIELDS], expected)
        for name in [f"Edit{number}" for number in range(1, 49)] + ["Button1"]:
            element = self.driver.find_element(By.ID, name)
            self.driver.execute_script("arguments[0].scrollIntoView({block: 'center'})", element)
            self.assertInViewport(element, 390, 844, name)
            size = self.driver.execute_script(
                "const e = arguments[0]; return [e.getBoundingClientRect().height,"
                " parseFloat(getComputedStyle(e).fontSize), e.scrollWidth, e.clientWidth]",
                element)
            self.assertGreaterEqual(size[0], 44, name)
            self.assertGreaterEqual(size[1], 16, name)
            self.assertLessEqual(size[2], size[3], f"{name} cuts its text off")

    def test_the_dialogs_fit_the_screen(self):
        for width, height in ((390, 844), (844, 390), (683, 384)):
            self.open_page(width, height, ratio=2, touch=True)
            for menu, item, window in (("N3", "N4", "Form2"), ("N1", "N9", "ReportParameters")):
                self.driver.find_element(By.ID, menu).click()
                self.driver.find_element(By.ID, item).click()
                root = self.driver.find_element(By.ID, window).shadow_root
                for part in (".window", ".close-box", "#Button1, #OkButton"):
                    self.assertInViewport(root.find_element(By.CSS_SELECTOR, part), width,
                                          height, f"{window} {part} at {width}x{height}")
                root.find_element(By.CSS_SELECTOR, ".close-box").click()
            self.tap_element(self.driver.find_element(By.ID, "Button1"))
            for part in ("MessageForm", "OK"):
                self.assertInViewport(self.driver.find_element(By.ID, part), width, height,
                                      f"{part} at {width}x{height}")

    def test_a_laptop_shows_the_whole_window_and_its_button(self):
        # 1366x768 less the browser's bars.
        self.open_page(1366, 625)
        for name in ("TForm1", "Button1", "Edit48"):
            self.assertInViewport(self.driver.find_element(By.ID, name), 1366, 625, name)

    def test_the_printed_page_holds_every_number_on_one_page(self):
        self.open_page(1100, 900)
        for number, text in enumerate(WORKED_EXAMPLE, start=1):
            self.driver.find_element(By.ID, f"Edit{number}").send_keys(text.replace(".", ","))
        self.driver.find_element(By.ID, "Button1").click()
        pdf = base64.b64decode(self.driver.print_page(PrintOptions()))
        pages = subprocess.run(["pdfinfo", "-"], input=pdf, stdout=subprocess.PIPE, check=True)
        self.assertIn("Pages:           1\n", pages.stdout.decode())
        text = subprocess.run(["pdftotext", "-layout", "-", "-"], input=pdf,
                              stdout=subprocess.PIPE, check=True).stdout.decode()
        words = text.split()
        expected, _ = native_results(WORKED_EXAMPLE, ",")
        for number in list(range(1, 10)) + list(RESULT_FIELDS):
            value = self.driver.find_element(By.ID, f"Edit{number}").get_property("value")
            self.assertIn(value, words, f"Edit{number}")
        self.assertEqual(expected[-1], self.driver.find_element(By.ID, "Edit48").get_property(
            "value"))


if __name__ == "__main__":
    page, NATIVE_CLI = sys.argv[1], os.path.abspath(sys.argv[2])
    PAGE = page if "://" in page else "file://" + os.path.abspath(page)
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
