#!/usr/bin/env python3
"""The web page as a screen reader hears it, read from chromium's accessibility tree through
the DevTools protocol: every field named by its caption's symbol and its design case, the
dialogs as dialogs, each run announced, a field whose text was not stored invalid, the
phone's column read in the order it is shown, and the menus followed from the keyboard.

    page_accessibility_test.py PAGE NATIVE_STRELA_CLI [unittest options]
"""

import os
import sys
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_test  # noqa: E402
from page_test import NEGATIVE_MODULUS, TITLE, VALIDITY_MESSAGE, WORKED_EXAMPLE  # noqa: E402

# The fields in the order of their symbols, as in the window's accessibility test: the input
# column, the result column, then each design case's block with its case in front. Case 1's
# T2 is written with a Cyrillic Т, the cross-section's А is Cyrillic too.
# K and B are named by their place in the equation on the screen.
K, B = "коэффициент при H2²", "свободный член"
CASE_SYMBOLS = ["T1", "Q1", "T2", "Q2", K, B, "H2", "стрела", "длина"]
NAMED_FIELDS = [
    ("", range(1, 10), ["А", "L", "P", "dL", "D", "Q1", "sigma", "E", "alfa"]),
    ("", range(14, 21), ["H1", "DDL", "AL", "Qlda", "Qgor", "Qvert", "Q2"]),
    ("Случай 1", [10, 11, 12, 13, 21, 22, 23], ["T1", "Q1", "Т2", "Q2", K, B, "H2"]),
    ("Случай 2", range(24, 33), CASE_SYMBOLS),
    ("Случай 3", range(33, 41), CASE_SYMBOLS[:8]),
    ("Случай 4", range(41, 49), CASE_SYMBOLS[:8]),
]


def value(node, key):
    return node.get(key, {}).get("value", "")


def properties(node):
    return {entry["name"]: entry["value"].get("value") for entry in node.get("properties", [])}


class PageAccessibilityTest(page_test.OpenPageTest):
    def cdp(self, command, **parameters):
        return self.driver.execute_cdp_cmd(command, parameters)

    def ax_node(self, element_id):
        """The accessibility node of the element with the id, in the page's document."""
        root = self.cdp("DOM.getDocument", depth=0)["root"]["nodeId"]
        node = self.cdp("DOM.querySelector", nodeId=root, selector="#" + element_id)["nodeId"]
        self.assertNotEqual(node, 0, element_id)
        return self.cdp("Accessibility.getPartialAXTree", nodeId=node,
                        fetchRelatives=False)["nodes"][0]

    def ax_nodes(self, role):
        """Every node of the whole tree, shadow roots included, with the role."""
        return [node for node in self.cdp("Accessibility.getFullAXTree")["nodes"]
                if value(node, "role") == role and not node.get("ignored")]

    def type_inputs(self, texts):
        for number, text in enumerate(texts, start=1):
            self.driver.find_element(By.ID, f"Edit{number}").send_keys(text)

    def announcement(self):
        return self.driver.find_element(By.ID, "RunAnnouncement").get_property("textContent")

    def test_every_field_and_the_button_are_named_by_their_captions(self):
        names = []
        for group, fields, symbols in NAMED_FIELDS:
            for number, symbol in zip(fields, symbols, strict=True):
                with self.subTest(field=number):
                    node = self.ax_node(f"Edit{number}")
                    name = value(node, "name")
                    names.append(name)
                    self.assertEqual(value(node, "role"), "textbox")
                    self.assertIn(symbol, name)
                    if group:
                        self.assertTrue(name.startswith(group + ": "), name)
                    else:
                        self.assertNotIn("Случай", name)
        self.assertEqual(len(names), 48)
        self.assertEqual(len(set(names)), 48, "two fields share a name")
        # The input column is labelled by its captions themselves.
        self.assertEqual(self.driver.find_element(By.ID, "Edit1").get_attribute(
            "aria-labelledby"), "Label1")
        button = self.ax_node("Button1")
        self.assertEqual((value(button, "role"), value(button, "name")), ("button", "Выполнить"))

    def test_a_screen_reader_reads_the_phone_column_in_the_order_shown(self):
        self.browser.emulate(390, 844, ratio=2, touch=True)
        try:
            self.setUp()
            # Every component of the column below the one before it, or right of it on its
            # row; "Выполнить" stays at the foot of the screen, the separators are not shown.
            places = self.driver.execute_script(
                "return Array.from(document.getElementById('ClientArea').children)"
                ".filter((e) => e.id !== 'Button1' && e.offsetParent !== null)"
                ".map((e) => { const r = e.getBoundingClientRect();"
                " return [e.id, r.top, r.bottom, r.left, r.right]; })")
            for (before, top, bottom, _, right), (after, next_top, _, next_left, _) in zip(
                    places, places[1:]):
                self.assertTrue(next_top >= bottom - 0.5 or (next_top < bottom and
                                                             next_left >= right - 0.5),
                                f"{after} is shown before {before}")
            fields = [name for name, *_ in places if name.startswith("Edit")]
            self.assertEqual(len(fields), 48)
            # The accessibility tree reads the fields in that order too.
            shown = [value(self.ax_node(name), "name") for name in fields]
            read = [value(node, "name") for node in self.ax_nodes("textbox")]
            self.assertEqual(read, shown)
        finally:
            self.cdp("Emulation.clearDeviceMetricsOverride")
            self.cdp("Emulation.setTouchEmulationEnabled", enabled=False)

    def test_the_dialogs_are_dialogs_named_by_their_captions(self):
        self.driver.find_element(By.ID, "Button1").click()
        dialog = self.ax_node("MessageForm")
        self.assertEqual(value(dialog, "role"), "alertdialog")
        self.assertEqual(value(dialog, "name"), TITLE)
        self.assertEqual(value(dialog, "description"), VALIDITY_MESSAGE)
        self.assertTrue(properties(dialog).get("modal"))
        self.driver.find_element(By.ID, "OK").click()

        self.driver.find_element(By.ID, "Edit1").send_keys("x")
        box = self.ax_node("ErrorBox")
        self.assertEqual(value(box, "role"), "alertdialog")
        self.assertEqual(value(box, "name"), TITLE)
        self.assertEqual(value(box, "description"),
                         "'x' is not a valid floating point value.")
        self.driver.find_element(By.ID, "ErrorOK").click()

        self.driver.find_element(By.ID, "N3").click()
        self.driver.find_element(By.ID, "N4").click()
        information = self.ax_nodes("dialog")
        self.assertEqual(len(information), 1)
        self.assertEqual(value(information[0], "name"), "Сведения о программе.")
        self.assertTrue(properties(information[0]).get("modal"))
        self.driver.find_element(By.ID, "Form2").shadow_root.find_element(
            By.ID, "Button1").click()

        # The question of the next visit: a dialog named by its caption, described by its
        # question.
        self.driver.execute_script("localStorage.setItem('strela.inputs', 'A=1&mark=.')")
        self.setUp()
        prompt = self.ax_node("TRestorePrompt")
        self.assertEqual((value(prompt, "role"), value(prompt, "name"),
                          value(prompt, "description")),
                         ("dialog", "Прошлые данные", "Восстановить прошлые данные?"))
        self.assertTrue(properties(prompt).get("modal"))
        self.driver.find_element(By.ID, "RestoreYes").click()

        # The parameters of the report: a dialog whose fields are named by their captions.
        self.driver.find_element(By.ID, "N1").click()
        self.driver.find_element(By.ID, "N9").click()
        parameters = self.ax_nodes("dialog")
        self.assertEqual([value(node, "name") for node in parameters], ["Параметры отчёта"])
        # The main window's fields are out of the tree while the dialog is open.
        fields = {value(node, "name") for node in self.ax_nodes("textbox")}
        self.assertIn("Студент:", fields)
        self.assertNotIn("", fields)

    def test_each_run_is_announced_politely_once_as_done_or_by_its_message(self):
        region = self.ax_node("RunAnnouncement")
        self.assertEqual(value(region, "role"), "status")
        self.assertEqual(properties(region).get("live"), "polite")
        self.assertEqual(self.announcement(), "")
        self.driver.find_element(By.ID, "Button1").click()
        self.assertEqual(self.announcement(), VALIDITY_MESSAGE)
        self.driver.find_element(By.ID, "OK").click()
        # Typing announces nothing: the error box speaks for itself.
        self.type_inputs(WORKED_EXAMPLE)
        self.assertEqual(self.announcement(), VALIDITY_MESSAGE)
        self.driver.find_element(By.ID, "Button1").click()
        self.assertEqual(self.announcement(), "Расчёт выполнен")
        # The lone minus sign does not convert; the digits after it do.
        modulus = self.driver.find_element(By.ID, "Edit8")
        modulus.send_keys(Keys.CONTROL, "a")
        modulus.send_keys("-")
        self.driver.find_element(By.ID, "ErrorOK").click()
        modulus.send_keys(NEGATIVE_MODULUS[7][1:])
        self.driver.find_element(By.ID, "Button1").click()
        self.assertEqual(self.announcement(), "Floating point division by zero.")
        self.driver.find_element(By.ID, "ErrorOK").click()

    def press(self, key):
        ActionChains(self.driver).send_keys(key).perform()

    def focused(self):
        return self.driver.execute_script("return document.activeElement.id")

    def expanded(self, title):
        return properties(self.ax_node(title)).get("expanded")

    def key(self, key, code, modifiers=0, up=True):
        """A key as the keyboard sends it: key is what the layout makes of the key at code."""
        for kind in ("rawKeyDown", "keyUp") if up else ("rawKeyDown",):
            self.cdp("Input.dispatchKeyEvent", type=kind, key=key, code=code, modifiers=modifiers)

    def test_f10_and_the_arrows_move_the_focus_through_named_menu_items(self):
        bar = self.ax_node("MainMenu1")
        self.assertEqual((value(bar, "role"), value(bar, "name")), ("menubar", "Меню"))
        self.press(Keys.F10)
        self.assertEqual(self.focused(), "N1")
        self.assertEqual(value(self.ax_node("N1"), "name"), "Файл")
        self.assertIs(self.expanded("N1"), False)
        self.press(Keys.ARROW_DOWN)
        self.assertIs(self.expanded("N1"), True)
        self.assertEqual([value(node, "name") for node in self.ax_nodes("menu")], ["Файл"])
        seen = [self.focused()]
        for _ in range(3):
            self.press(Keys.ARROW_DOWN)
            seen.append(self.focused())
        self.assertEqual(len(set(seen)), 4, seen)
        for item in seen:
            node = self.ax_node(item)
            self.assertEqual(value(node, "role"), "menuitem", item)
            self.assertTrue(value(node, "name"), item)
        self.press(Keys.ARROW_RIGHT)
        self.assertEqual((self.focused(), value(self.ax_node("N4"), "name")),
                         ("N4", "О программе"))
        self.assertEqual((self.expanded("N1"), self.expanded("N3")), (False, True))
        self.assertEqual([value(node, "name") for node in self.ax_nodes("menu")], ["Помощь"])
        # Escape goes back to the bar, again out of it, where the focus was.
        self.press(Keys.ESCAPE)
        self.assertEqual((self.focused(), self.expanded("N3")), ("N3", False))
        self.press(Keys.ESCAPE)
        self.assertEqual(self.focused(), "Edit1")
        # Alt alone puts the keyboard on "Файл" too, and Enter opens it.
        self.key("Alt", "AltLeft")
        self.assertEqual(self.focused(), "N1")
        self.press(Keys.ENTER)
        self.assertIs(self.expanded("N1"), True)
        self.press(Keys.ESCAPE)
        self.press(Keys.ESCAPE)
        self.assertEqual(self.focused(), "Edit1")

    def test_alt_with_the_letter_of_file_opens_it_in_either_layout(self):
        alt = 1
        # Ф lies on the key A of the Latin layout; the letter decides, not the key.
        for letter, code in (("ф", "KeyA"), ("f", "KeyF"), ("Ф", "KeyA")):
            self.key(letter, code, alt)
            self.assertIs(self.expanded("N1"), True, letter)
            self.assertEqual(value(self.ax_node(self.focused()), "role"), "menuitem", letter)
            self.press(Keys.ESCAPE)
            self.press(Keys.ESCAPE)
            self.assertEqual(self.focused(), "Edit1")
        # Another letter with Alt types nothing and opens nothing.
        self.key("ч", "KeyX", alt)
        self.assertEqual((self.focused(), self.expanded("N1")), ("Edit1", False))
        self.assertEqual(self.driver.find_element(By.ID, "Edit1").get_property("value"), "")

    def test_f9_runs_and_the_error_box_icon_is_named(self):
        self.type_inputs(WORKED_EXAMPLE)
        self.assertEqual(self.driver.find_element(By.ID, "Button1").get_attribute("title"), "F9")
        self.press(Keys.F9)
        self.assertEqual(self.announcement(), "Расчёт выполнен")
        self.driver.find_element(By.ID, "Edit1").send_keys("x")
        icons = [node for role in ("image", "img") for node in self.ax_nodes(role)
                 if value(node, "name") == "Ошибка"]
        self.assertEqual(len(icons), 1)
        # While the box is open, F9 runs nothing.
        self.press(Keys.F9)
        self.assertEqual(self.announcement(), "Расчёт выполнен")
        self.driver.find_element(By.ID, "ErrorOK").click()

    def test_a_field_whose_text_is_not_stored_is_invalid_and_described_so(self):
        self.driver.find_element(By.ID, "Edit3").send_keys("5x")
        self.driver.find_element(By.ID, "ErrorOK").click()
        field = self.ax_node("Edit3")
        self.assertEqual(properties(field).get("invalid"), "true")
        self.assertIn("не сохранён", value(field, "description"))
        self.assertNotEqual(properties(self.ax_node("Edit2")).get("invalid"), "true")
        self.driver.find_element(By.ID, "Edit3").send_keys(Keys.BACKSPACE)
        field = self.ax_node("Edit3")
        self.assertNotEqual(properties(field).get("invalid"), "true")
        self.assertEqual(value(field, "description"), "")


if __name__ == "__main__":
    page = sys.argv[1]
    page_test.PAGE = page if "://" in page else "file://" + os.path.abspath(page)
    page_test.NATIVE_CLI = os.path.abspath(sys.argv[2])
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
