#!/usr/bin/env python3
"""The web page in headless chromium, driven as a user drives it: keys typed one by one into
the fields, clicks on the menu and the button, keys in the dialogs. The texts it shows are
compared with those of the native strela-cli, which computes what the desktop window shows.

    page_test.py PAGE NATIVE_STRELA_CLI HOSTED_FOLDER [unittest options]
"""

import base64
import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest

from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.common.print_page_options import PrintOptions
from selenium.webdriver.support.ui import Select

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, reloaded_by, settled, wait_for, wait_until_ready  # noqa: E402

PAGE = None
NATIVE_CLI = None
HOSTED = None
SOURCE_ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")

TITLE = "strela"
INPUT_NAMES = ["A", "L", "P", "dL", "D", "Q1", "sigma", "E", "alfa"]
VALIDITY_MESSAGE = "Введите все данные или введённые данные заведомо неверные"
WORKED_EXAMPLE = ["0.00012", "200", "500", "0.01", "0.0152", "4.9", "120000000",
                  "82500000000", "0.0000192"]
NEGATIVE_MODULUS = WORKED_EXAMPLE[:7] + ["-82500000000"] + WORKED_EXAMPLE[8:]
RESULT_FIELDS = range(10, 49)
# The inputs of the last visit forgotten, so that the next visit asks nothing.
FORGET_INPUTS = "localStorage.removeItem('strela.inputs')"
# Every text that the page puts on the clipboard is kept in window.copied.
CATCH_COPIES = """
    window.copied = [];
    window.addEventListener('copy', (e) => window.copied.push(
        e.clipboardData.getData('text/plain')));
"""

# The calculator held back until the test lets it go: the compiled module that the page
# gives window.strelaCalculator reaches the page's start only at window.releaseCalculator().
HOLD_CALCULATOR = """
    let release;
    const released = new Promise((resolve) => { release = resolve; });
    window.releaseCalculator = release;
    let compiled;
    Object.defineProperty(window, "strelaCalculator", {
        configurable: true,
        get: () => compiled,
        set: (value) => { compiled = released.then(() => value); },
    });
"""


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


class BrowserTest(unittest.TestCase):
    """One browser for the whole class, chromium unless the class names another; each test
    leaves nothing kept for the next visit, so that the next test's page asks nothing."""
    language = "en-US"
    browser_class = Browser

    @classmethod
    def setUpClass(cls):
        cls.browser = cls.browser_class(language=cls.language)
        cls.driver = cls.browser.driver

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def tearDown(self):
        forget_kept(self.driver)


class OpenPageTest(BrowserTest):
    """The page opened afresh for each test."""

    def setUp(self):
        self.open(PAGE)

    def open(self, address):
        self.driver.get(address)
        wait_until_ready(self.driver)


def forget_kept(driver):
    try:
        driver.execute_script("localStorage.clear()")
    except WebDriverException:
        pass  # a page without storage kept nothing


class PageTest(OpenPageTest):
    mark = "."

    # ---- helpers ----

    def element(self, name):
        return self.driver.find_element(By.ID, name)

    def field_text(self, number):
        return self.element(f"Edit{number}").get_property("value")

    def field_texts(self, numbers):
        return self.driver.execute_script(
            "return arguments[0].map((n) => document.getElementById('Edit' + n).value)",
            list(numbers))

    def results(self):
        return self.field_texts(RESULT_FIELDS)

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
        # The box of a file read comes once the browser has read it.
        settled(self.driver, lambda: self.dialog("ErrorBox") is not None, True)
        box = self.dialog("ErrorBox")
        self.assertIsNotNone(box, "no error box")
        self.assertEqual(box.find_element(By.CLASS_NAME, "caption-text").text, TITLE)
        self.assertEqual(self.element("ErrorText").text, text)
        self.assertEqual(self.active_id(), "ErrorOK")
        # Modal: the main window takes no input while it is open.
        self.assertTrue(box.get_property("open"))
        self.assertTrue(self.driver.execute_script("return arguments[0].matches(':modal')", box))

    def close_with(self, *keys):
        self.press(*keys)
        self.assertNoDialog()

    def told(self, box):
        """The text of the box, "error" or "message", once it is open."""
        name, text = ("ErrorBox", "ErrorText") if box == "error" else ("MessageForm", "Message")
        wait_for(self.driver, lambda driver: self.dialog(name))
        return self.element(text).text

    # ---- the cases ----

    def test_the_worked_example_typed_key_by_key(self):
        self.type_inputs(WORKED_EXAMPLE)
        self.element("Button1").click()
        self.assertNoDialog()
        expected, message = native_results(WORKED_EXAMPLE, self.mark)
        self.assertEqual(message, "")
        self.assertEqual(self.results(), expected)
        self.assertEqual(self.field_text(23), "21723")

    def test_the_fields_take_input_before_the_calculator_has_started(self):
        """What is typed and pressed before the calculator has started is stored and run
        once it has, or its first text that is not stored is told and nothing runs; the last
        visit's inputs are not offered over what was typed."""
        hold = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                           {"source": HOLD_CALCULATOR})
        self.addCleanup(self.driver.execute_cdp_cmd, "Page.removeScriptToEvaluateOnNewDocument",
                        hold)
        typed_wrong = WORKED_EXAMPLE[:1] + ["200x"] + WORKED_EXAMPLE[2:]
        expected = native_results(WORKED_EXAMPLE, self.mark)[0]
        for texts, error, results in ((WORKED_EXAMPLE, None, expected),
                                      (typed_wrong, "'200x' is not a valid floating point value.",
                                       [""] * len(RESULT_FIELDS))):
            with self.subTest(texts=texts):
                self.driver.get(PAGE)
                wait_for(self.driver, lambda d: d.execute_script(
                    "return document.body.dataset.takesInput"))
                self.assertEqual(self.active_id(), "Edit1")
                self.type_inputs(texts)
                self.element("Button1").click()
                self.assertIsNone(self.driver.execute_script("return document.body.dataset.ready"))
                self.assertEqual(self.results(), [""] * len(RESULT_FIELDS))
                self.driver.execute_script("window.releaseCalculator()")
                wait_until_ready(self.driver)
                if error:
                    self.assertErrorBox(error)
                else:
                    self.assertNoDialog()
                self.assertEqual(self.results(), results)
                # The first case's inputs are kept, but not offered back over those typed.
                self.assertIsNone(self.dialog("TRestorePrompt"))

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
            # The examples and the sentence about the mark are written for the mark in force.
            self.assertEqual(root.find_element(By.ID, "Label7").get_property("textContent"),
                             "12,34 или 1,234e1 а для чисел 0,0234 или 2,34e-2. ".replace(
                                 ",", self.mark))
            self.assertEqual(root.find_element(By.ID, "Label8").get_property("textContent"),
                             "При вводе других символов или точки вместо запятой будет выдана "
                             "ошибка." if self.mark == "," else
                             "При вводе других символов или запятой вместо точки будет выдана "
                             "ошибка.")
            focused = self.driver.execute_script(
                "return arguments[0].shadowRoot.activeElement.id", host)
            self.assertEqual(focused, "Button1")
            # Escape does nothing, however often: a browser lets a second Escape close a
            # dialog that refused the first unless the key itself is taken. Nor does another
            # request to close, such as a phone's back gesture.
            self.press(Keys.ESCAPE, Keys.ESCAPE)
            self.assertIsNotNone(self.dialog("Form2"), "Escape does nothing")
            self.driver.execute_script("arguments[0].requestClose()",
                                       root.find_element(By.CSS_SELECTOR, "dialog"))
            self.assertTrue(root.find_element(By.CSS_SELECTOR, "dialog").get_property("open"))
            self.assertEqual(self.driver.execute_script(
                "return arguments[0].shadowRoot.activeElement.id", host), "Button1")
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
        reloaded_by(self.driver, self.element("Restart").click)
        # The new start offers the inputs of the one that ended.
        self.assertEqual(self.active_id(), "RestoreYes")
        self.element("RestoreNo").click()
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
                  "topic": "Механический расчёт провода АС-120/19",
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
        # The focus is in the field that the message names, its text selected to be retyped.
        self.assertEqual(self.driver.execute_script(
            "const e = arguments[0].shadowRoot.activeElement;"
            "return [e.id, e.selectionStart, e.selectionEnd]", self.dialog("ReportParameters")),
            ["supportHeight", 0, 3])
        self.press("222", Keys.ENTER)  # Enter presses "OK"
        self.assertIsNone(self.dialog("ReportParameters"))
        filled["supportHeight"] = "222"

        self.element("N1").click()
        self.element("N7").click()
        report = self.driver.execute_async_script(
            "window.savedBlob.text().then(arguments[arguments.length - 1])")
        options = ["--author=Иванов И. И.", "--group=ЭС-21", "--variant=7",
                   "--teacher=Петров П. П.", "--date=24.12.2026",
                   "--topic=Механический расчёт провода АС-120/19", "--temperatures=-20:20:10",
                   "--span=150", "--span=" + "180.5".replace(".", self.mark),
                   "--support-height=222", "--steps"]
        self.assertEqual(report, native_report(WORKED_EXAMPLE, self.mark, options))

        # The next visit finds them; Escape leaves them as they are.
        self.driver.execute_script(FORGET_INPUTS)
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

    # ---- the work kept and passed on ----

    def choose(self, item):
        self.element("N1").click()
        self.element(item).click()

    def press_shortcut(self, *modifiers_and_key):
        *modifiers, key = modifiers_and_key
        chain = ActionChains(self.driver)
        for modifier in modifiers:
            chain.key_down(modifier)
        chain.send_keys(key)
        for modifier in modifiers:
            chain.key_up(modifier)
        chain.perform()

    def input_texts(self):
        return self.field_texts(range(1, 10))

    def not_stored(self):
        return [number for number in range(1, 10)
                if "not-stored" in self.element(f"Edit{number}").get_attribute("class")]

    def mark_in_force(self):
        return Select(self.element("DecimalMarkChoice")).first_selected_option.get_attribute(
            "value")

    def copied_link(self):
        self.driver.execute_script(CATCH_COPIES)
        self.choose("N14")
        return self.driver.execute_script("return window.copied")[-1]

    def open_fresh(self, address):
        """The address in a page of its own, not a jump within the page open."""
        self.driver.get("about:blank")
        self.open(address)

    def choose_file(self, path):
        """What the file picker of "Открыть…" gives when the user picks the file."""
        self.press_shortcut(Keys.CONTROL, "o")
        root = self.driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})["root"]["nodeId"]
        node = self.driver.execute_cdp_cmd(
            "DOM.querySelector", {"nodeId": root, "selector": "input[type=file]"})["nodeId"]
        self.driver.execute_cdp_cmd("DOM.setFileInputFiles", {"files": [path], "nodeId": node})

    def test_a_copied_link_opens_to_the_same_texts_and_values(self):
        texts = [text.replace(".", self.mark) for text in WORKED_EXAMPLE]
        other = "," if self.mark == "." else "."
        self.type_inputs(WORKED_EXAMPLE)
        link = self.copied_link()
        self.assertTrue(link.startswith(PAGE + "#A="), link)
        self.assertTrue(link.endswith("&mark=" + ("%2C" if self.mark == "," else ".")), link)
        # The link's own mark outweighs ?mark= and the one of the browser's language.
        for address in (link, PAGE + "?mark=" + other + "#" + link.split("#", 1)[1]):
            self.open_fresh(address)
            self.assertNoDialog()
            self.assertIsNone(self.dialog("TRestorePrompt"), "a link asks nothing")
            self.assertEqual(self.mark_in_force(), self.mark)
            self.assertEqual(self.input_texts(), texts)
            self.assertEqual(self.results(), [""] * 39, "opening runs nothing")
            self.element("Button1").click()
            self.assertEqual(self.results(), native_results(WORKED_EXAMPLE, self.mark)[0])
        # A text not stored comes back not stored; a field left empty stays empty.
        self.type_into(2, "x")
        self.close_with(Keys.ENTER)
        self.type_into(3, Keys.BACKSPACE * 3)
        self.close_with(Keys.ENTER)
        link = self.copied_link()
        self.assertNotIn("&P=", link)
        self.open_fresh(link)
        self.assertErrorBox("'200x' is not a valid floating point value.")
        self.close_with(Keys.ENTER)
        self.assertEqual(self.input_texts(), texts[:1] + ["200x", ""] + texts[3:])
        self.assertEqual(self.not_stored(), [2])
        # Another link given to the open page fills it too.
        self.driver.execute_script("location.hash = arguments[0]", "A=5&mark=" + self.mark)
        self.assertErrorBox("'' is not a valid floating point value.")
        self.close_with(Keys.ENTER)
        self.assertEqual(self.input_texts(), ["5"] + [""] * 8)

    def test_a_batch_link_brings_its_variant_and_student_into_the_report_parameters(self):
        self.addCleanup(self.driver.execute_script, "localStorage.clear()")
        names = ["A", "L", "P", "dL", "D", "Q1", "sigma", "E", "alfa"]
        batch = ("variant\tstudent\t" + "\t".join(names) + "\n7/б\tИванов И. И.\t" +
                 "\t".join(text.replace(".", self.mark) for text in WORKED_EXAMPLE) + "\n")
        link = subprocess.run([NATIVE_CLI, "--format=links", "--base-url=" + PAGE,
                               "--decimal-mark=" + self.mark], input=batch.encode(),
                              stdout=subprocess.PIPE, check=True).stdout.decode().strip()
        self.open_fresh(link)
        self.assertNoDialog()
        self.assertEqual(self.input_texts(),
                         [text.replace(".", self.mark) for text in WORKED_EXAMPLE])
        self.choose("N9")
        root = self.dialog("ReportParameters").shadow_root
        self.assertEqual(root.find_element(By.ID, "variant").get_property("value"), "7/б")
        self.assertEqual(root.find_element(By.ID, "student").get_property("value"),
                         "Иванов И. И.")
        root.find_element(By.ID, "CancelButton").click()

    def test_the_last_inputs_are_offered_back_on_the_next_visit(self):
        texts = [text.replace(".", self.mark) for text in WORKED_EXAMPLE[:2]]
        self.type_inputs(WORKED_EXAMPLE[:2])
        self.type_into(2, "x")
        self.close_with(Keys.ENTER)
        for answer in ("RestoreYes", "RestoreNo"):
            self.open(PAGE)
            prompt = self.dialog("TRestorePrompt")
            self.assertIsNotNone(prompt, answer)
            self.assertEqual(prompt.find_element(By.CLASS_NAME, "caption-text").text,
                             "Прошлые данные")
            self.assertEqual(self.element("RestoreText").text, "Восстановить прошлые данные?")
            self.assertEqual(self.active_id(), "RestoreYes")
            self.assertEqual(self.input_texts(), [""] * 9, "nothing before the answer")
            self.element(answer).click()
            self.assertIsNone(self.dialog("TRestorePrompt"))
            if answer == "RestoreYes":
                self.assertErrorBox(f"'{texts[1]}x' is not a valid floating point value.")
                self.close_with(Keys.ENTER)
                self.assertEqual(self.input_texts(), [texts[0], texts[1] + "x"] + [""] * 7)
                self.assertEqual(self.not_stored(), [2])
            else:
                self.assertEqual(self.input_texts(), [""] * 9)
        # "Нет" forgot them; inputs all emptied are not offered either.
        self.open(PAGE)
        self.assertNoDialog()
        self.assertIsNone(self.dialog("TRestorePrompt"))
        self.type_into(1, "1" + Keys.BACKSPACE)
        self.close_with(Keys.ENTER)
        self.open(PAGE)
        self.assertIsNone(self.dialog("TRestorePrompt"))
        # A link asks nothing.
        self.type_into(1, "1")
        self.open_fresh(PAGE + "#L=5")
        self.assertIsNone(self.dialog("TRestorePrompt"))
        self.assertEqual(self.input_texts(), ["", "5"] + [""] * 7)

    def test_an_inputs_file_saved_and_opened_again(self):
        folder = tempfile.mkdtemp(prefix="strela-downloads-")
        mine = tempfile.mkdtemp(prefix="strela-files-")
        self.addCleanup(shutil.rmtree, folder, True)
        self.addCleanup(shutil.rmtree, mine, True)
        self.driver.execute_cdp_cmd("Page.setDownloadBehavior",
                                    {"behavior": "allow", "downloadPath": folder})

        # A download is whole once chromium has nothing left in progress in the folder and the
        # file holds its text: it may stand under its name before its bytes are written.
        def downloaded(name):
            path = os.path.join(folder, name)
            wait_for(self.driver, lambda driver: os.path.exists(path) and os.path.getsize(path) > 0
                     and not any(entry.endswith(".crdownload") for entry in os.listdir(folder)))
            with open(path, encoding="utf-8") as file:
                return file.read()

        def write(name, text):
            path = os.path.join(mine, name)
            with open(path, "w", encoding="utf-8") as file:
                file.write(text)
            return path

        texts = [text.replace(".", self.mark) for text in WORKED_EXAMPLE]
        other = "," if self.mark == "." else "."
        self.type_inputs(WORKED_EXAMPLE)
        self.type_into(2, "x")
        self.close_with(Keys.ENTER)
        self.press_shortcut(Keys.CONTROL, "s")
        saved = downloaded("strela-inputs.strela")
        self.assertTrue(saved.startswith("strela-inputs 1\n"), saved)
        self.assertIn("\nmark=" + self.mark + "\n", saved)
        # As a teacher writes a file: a comment and a report parameter added.
        variant = write("вариант 7.strela", saved + "# вариант 7\nstudent=Иванов И. И.\n")

        # Opened under the other mark, each text takes the mark in force.
        self.driver.execute_script(FORGET_INPUTS)
        self.open(PAGE + "?mark=" + other)
        self.choose_file(variant)
        self.assertEqual(self.told("message"), "Файл вариант 7.strela открыт, но текст поля L не "
                         "сохранён как число: поле отмечено, его исходное значение осталось "
                         "прежним.")
        self.close_with(Keys.ENTER)
        self.assertEqual(self.input_texts(),
                         [text.replace(self.mark, other) for text in texts[:1]] + ["200x"] +
                         [text.replace(self.mark, other) for text in texts[2:]])

        self.driver.execute_script(FORGET_INPUTS)
        self.open(PAGE)
        self.choose_file(variant)
        self.told("message")
        self.close_with(Keys.ENTER)
        self.assertEqual(self.input_texts(), texts[:1] + ["200x"] + texts[2:])
        self.assertEqual(self.not_stored(), [2])
        self.assertEqual(self.results(), [""] * 39, "opening runs nothing")
        self.choose("N9")
        root = self.dialog("ReportParameters").shadow_root
        self.assertEqual(root.find_element(By.ID, "student").get_property("value"),
                         "Иванов И. И.")
        root.find_element(By.ID, "CancelButton").click()
        self.assertIn("Иванов И. И.", self.driver.execute_script(
            "return localStorage.getItem('strela.reportParameters')"))
        # The other eight were stored as the file gave them.
        self.type_into(2, Keys.BACKSPACE)
        self.element("Button1").click()
        self.assertEqual(self.results(), native_results(WORKED_EXAMPLE, self.mark)[0])

        # "Сохранить как…" downloads under the name of the file opened.
        self.press_shortcut(Keys.CONTROL, Keys.SHIFT, "s")
        again = downloaded("вариант 7.strela")
        self.assertIn("\nL=200\n", again)
        self.assertIn("\nstudent=Иванов И. И.\n", again)
        # strela-cli reads the page's file to the results that the page showed.
        native = subprocess.run([NATIVE_CLI, "--inputs=" + os.path.join(folder, "вариант 7.strela"),
                                 "--format=tsv", "--decimal-mark=" + self.mark],
                                stdout=subprocess.PIPE, check=True).stdout.decode()
        self.assertEqual(native.rstrip("\n").split("\t"), self.results())

        # A damaged file is refused by its line, and nothing changes.
        for text, message in ((again + "depth=3\n",
                               f"Строка {again.count(chr(10)) + 1}: неизвестное имя «depth»."),
                              ("strela-inputs 2\nmark=.\n", "Строка 1: версия «2» формата "
                               "strela-inputs не поддерживается, программа читает версию 1.")):
            self.choose_file(write("damaged.strela", text))
            self.told("error")
            self.assertErrorBox("Файл damaged.strela не открыт. " + message)
            self.close_with(Keys.ENTER)
            self.assertEqual(self.input_texts(), texts)

    def test_each_file_of_the_table_opens_as_in_the_window(self):
        """The files that the window's test opens too, each in a fresh page: the same texts
        under the mark in force, the same fields marked, the same one box, its file named by
        the file's name."""
        with open(os.path.join(SOURCE_ROOT, "tests", "opening_cases.json"),
                  encoding="utf-8") as table:
            cases = json.load(table)["cases"]
        mine = tempfile.mkdtemp(prefix="strela-files-")
        self.addCleanup(shutil.rmtree, mine, True)
        under_mark = str.maketrans(".,", ",.") if self.mark == "," else {}
        for case in cases:
            with self.subTest(case["name"]):
                path = os.path.join(mine, "вариант 7.strela")
                with open(path, "w", encoding="utf-8", newline="") as file:
                    file.write(case["file"])
                forget_kept(self.driver)
                self.open_fresh(PAGE)
                self.choose_file(path)
                texts = [text.translate(under_mark) for text in case["texts"]]
                if case["told"] is None:
                    wait_for(self.driver, lambda driver, texts=texts: self.input_texts() == texts)
                    self.assertNoDialog()
                else:
                    self.assertEqual(self.told(case["box"]),
                                     case["told"].replace("{file}", "вариант 7.strela"))
                    self.close_with(Keys.ENTER)
                self.assertEqual(self.input_texts(), texts)
                self.assertEqual(self.not_stored(), case["marked"])

    def test_a_twenty_mebibyte_file_opens(self):
        """The largest valid file that a teacher may write, 20 MiB of comment lines of 1 MiB
        each before the worked example, opens as the window and strela-cli take it."""
        mine = tempfile.mkdtemp(prefix="strela-files-")
        self.addCleanup(shutil.rmtree, mine, True)
        path = os.path.join(mine, "large.strela")
        with open(path, "w", encoding="utf-8") as file:
            file.write("strela-inputs 1\nmark=.\n" + ("#" + "x" * 1048575 + "\n") * 20 +
                       "".join(f"{name}={text}\n"
                               for name, text in zip(INPUT_NAMES, WORKED_EXAMPLE)))
        self.choose_file(path)
        texts = [text.replace(".", self.mark) for text in WORKED_EXAMPLE]
        wait_for(self.driver, lambda driver: self.input_texts() == texts)
        self.assertNoDialog()
        self.element("Button1").click()
        self.assertEqual(self.results(), native_results(WORKED_EXAMPLE, self.mark)[0])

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
        self.press(Keys.F10)  # "Файл" on the menu bar
        self.press(Keys.ARROW_RIGHT)  # "Помощь"
        self.press(Keys.ENTER)  # its menu, on "О программе"
        self.press(Keys.ENTER)
        self.assertIsNotNone(self.dialog("Form2"))
        self.press(Keys.ENTER)
        self.assertNoDialog()
        self.assertEqual(self.active_id(), "Edit1")
        self.press(Keys.F10)
        self.press(Keys.ESCAPE)
        self.type_into(1, "7")
        self.assertEqual(self.field_text(1), "7", "the field has the keyboard again")

    def test_a_dialog_over_an_open_menu_takes_the_keys(self):
        # A menu opened by a click leaves the focus in the field, and a text typed there that
        # does not convert shows the error box over the open menu.
        for typed, key in (("x", Keys.ESCAPE), ("xx", Keys.ENTER)):
            self.element("N1").click()
            self.press("x")
            self.assertErrorBox(f"'{typed}' is not a valid floating point value.")
            self.close_with(key)
            self.assertEqual(self.active_id(), "Edit1")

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
            # Kept for the next visit, where ?mark= still decides, with any mark that can be
            # one; another counts as none given, and the kept one decides.
            for address, mark in ((PAGE, other), (PAGE + "?mark=" + self.mark, self.mark),
                                  (PAGE + "?mark=;", ";"), (PAGE + "?mark=e", other)):
                self.driver.execute_script(FORGET_INPUTS)
                self.driver.get(address)
                wait_until_ready(self.driver)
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


class ServedPageTest(BrowserTest):
    """The one-file page from a plain static web server on this machine, and the hosted
    build, whose copy opens offline and whose changed build is offered by "Обновить"."""
    language = "ru"

    def serve(self, folder, port=0):
        handler = functools.partial(QuietHandler, directory=folder)
        server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        self.addCleanup(server.server_close)
        return server

    def stop(self, server):
        server.shutdown()
        server.server_close()

    def open(self, address=None):
        if address:
            self.driver.get(address)
        else:
            self.driver.refresh()
        wait_until_ready(self.driver)

    def compute_worked_example(self):
        for number, text in enumerate(WORKED_EXAMPLE, start=1):
            self.driver.find_element(By.ID, f"Edit{number}").send_keys(text.replace(".", ","))
        self.driver.find_element(By.ID, "Button1").click()
        self.assertEqual(self.driver.find_element(By.ID, "Edit48").get_property("value"),
                         native_results(WORKED_EXAMPLE, ",")[0][-1])
        forget_kept(self.driver)

    def test_the_page_works_from_a_static_server(self):
        server = self.serve(os.path.dirname(PAGE[len("file://"):]))
        self.open(f"http://127.0.0.1:{server.server_port}/{os.path.basename(PAGE)}?mark=,")
        self.compute_worked_example()
        self.assertFalse(self.driver.execute_script(
            "return navigator.serviceWorker.controller"), "the one-file page has no worker")
        self.stop(server)

    def test_the_hosted_build_opens_offline_and_offers_a_new_build(self):
        server = self.serve(HOSTED)
        port = server.server_port
        self.open(f"http://127.0.0.1:{port}/")
        manifest = self.driver.execute_async_script(
            "fetch(document.querySelector('link[rel=manifest]').href).then((r) => r.json())"
            ".then(arguments[0])")
        self.assertEqual((manifest["display"], manifest["lang"], manifest["short_name"]),
                         ("standalone", "ru", "strela"))
        self.assertEqual(sorted((icon["sizes"], icon["purpose"]) for icon in manifest["icons"]),
                         [("192x192", "any"), ("512x512", "any"), ("512x512", "maskable")])
        wait_for(self.driver, lambda d: d.execute_script(
            "return navigator.serviceWorker.controller !== null"))
        # The worker is active once it activates; activated once its copy is the only one.
        state = settled(self.driver, lambda: self.driver.execute_async_script(
            "navigator.serviceWorker.ready.then((r) => arguments[0](r.active.state))"),
            "activated")
        self.assertEqual(state, "activated")
        first_cache = self.driver.execute_async_script("caches.keys().then(arguments[0])")
        self.assertEqual(self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
                         ["installabilityErrors"], [], "chromium would not install it")

        # The server gone, the page still opens from the copy and computes, by either address.
        self.stop(server)
        self.open(f"http://127.0.0.1:{port}/index.html")
        self.open(f"http://127.0.0.1:{port}/?mark=,")
        self.compute_worked_example()

        # A build of another version at the same address waits for "Обновить".
        changed = tempfile.mkdtemp(prefix="strela-hosted-")
        self.addCleanup(shutil.rmtree, changed, True)
        subprocess.run([sys.executable, os.path.join(SOURCE_ROOT, "web", "generate_hosted.py"),
                        "--page", os.path.join(HOSTED, "index.html"),
                        "--unit1", os.path.join(SOURCE_ROOT, "ui", "Unit1.ui"),
                        "--title", "strela", "--version", "99.0.0",
                        "--worker", os.path.join(SOURCE_ROOT, "web", "service_worker.js"),
                        *[f"--icon={size}={os.path.join(HOSTED, f'icon-{size}.png')}"
                          for size in ("192", "512", "maskable")],
                        "--output", changed], check=True)
        server = self.serve(changed, port)
        self.open()
        wait_for(self.driver, lambda d: d.find_elements(By.ID, "TUpdatePrompt"))
        prompt = self.driver.find_element(By.ID, "TUpdatePrompt")
        self.assertEqual(prompt.find_element(By.CLASS_NAME, "caption-text").text, "Новая версия")
        self.assertEqual(self.driver.execute_script("return document.activeElement.id"),
                         "UpdateNow")
        root = self.driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})["root"]["nodeId"]
        node = self.driver.execute_cdp_cmd(
            "DOM.querySelector", {"nodeId": root, "selector": "#TUpdatePrompt"})["nodeId"]
        ax = self.driver.execute_cdp_cmd("Accessibility.getPartialAXTree",
                                         {"nodeId": node, "fetchRelatives": False})["nodes"][0]
        self.assertEqual((ax["role"]["value"], ax["name"]["value"], ax["description"]["value"]),
                         ("dialog", "Новая версия", "Доступна новая версия программы."))
        # The new build takes over, the page starts again, and the new worker then drops the
        # old copy.
        reloaded_by(self.driver, self.driver.find_element(By.ID, "UpdateNow").click)
        self.assertEqual(self.driver.find_elements(By.ID, "TUpdatePrompt"), [])
        caches = settled(self.driver, lambda: self.driver.execute_async_script(
            "caches.keys().then(arguments[0])"), lambda names: len(names) == 1)
        self.assertEqual(len(caches), 1)
        self.assertTrue(caches[0].startswith("strela-99.0.0-"), caches)
        self.assertNotEqual(caches, first_cache)
        self.stop(server)


class SmallScreenTest(BrowserTest):
    """The page on the screens of a phone, upright and on its side, and of a laptop, by
    chromium's device emulation; and printed."""
    language = "ru"

    def open_page(self, width, height, ratio=1, touch=False):
        self.browser.emulate(width, height, ratio, touch)
        self.driver.get(PAGE)
        wait_until_ready(self.driver)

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
            # The browser makes a click of the tap after the touch has ended.
            self.assertEqual(settled(self.driver, lambda: self.driver.execute_script(
                "return document.activeElement.id"), f"Edit{number}"),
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
        self.assertEqual(settled(self.driver, lambda: [self.driver.find_element(
            By.ID, f"Edit{number}").get_property("value") for number in RESULT_FIELDS],
            expected), expected)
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
            wait_for(self.driver, lambda d: d.find_elements(By.ID, "MessageForm"))
            for part in ("MessageForm", "OK"):
                self.assertInViewport(self.driver.find_element(By.ID, part), width, height,
                                      f"{part} at {width}x{height}")
            # The question of the next visit, with buttons a finger can take.
            self.driver.execute_script("localStorage.setItem('strela.inputs', 'A=1&mark=.')")
            self.driver.refresh()
            wait_until_ready(self.driver)
            for part in ("TRestorePrompt", "RestoreYes", "RestoreNo"):
                self.assertInViewport(self.driver.find_element(By.ID, part), width, height,
                                      f"{part} at {width}x{height}")
            if width < 600:
                self.assertGreaterEqual(self.rect(self.driver.find_element(
                    By.ID, "RestoreNo"))["bottom"] - self.rect(self.driver.find_element(
                        By.ID, "RestoreNo"))["top"], 44)
            self.tap_element(self.driver.find_element(By.ID, "RestoreNo"))

    def test_a_laptop_shows_the_whole_window_and_its_button(self):
        # 1366x768 less the browser's bars, where the designed window is chosen.
        self.open_page(1366, 625)
        self.driver.find_element(By.ID, "N1").click()
        self.driver.find_element(By.ID, "N16").click()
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
    page, NATIVE_CLI, HOSTED = sys.argv[1], os.path.abspath(sys.argv[2]), sys.argv[3]
    PAGE = page if "://" in page else "file://" + os.path.abspath(page)
    HOSTED = os.path.abspath(HOSTED)
    unittest.main(argv=[sys.argv[0]] + sys.argv[4:], verbosity=2)
