#!/usr/bin/env python3
"""The rule that names a form's fields for a screen reader (forms/form_facts.py), over small
forms: the caption nearest to a field's left on its row, a field's own name, a group's name
in front, and a form that leaves a field unnamed or gives it another buddy refused; and what
a message about a dialog's field calls it.

    field_names_test.py SOURCE_TREE
"""

import os
import sys
import tempfile
import unittest

SOURCE_TREE = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(SOURCE_TREE, "forms"))
import form_facts  # noqa: E402


def widget(kind, name, x, y, width, height, extra=""):
    return (f'<widget class="{kind}" name="{name}"><property name="geometry"><rect><x>{x}</x>'
            f'<y>{y}</y><width>{width}</width><height>{height}</height></rect></property>'
            f'{extra}</widget>')


def label(name, x, y, text, extra=""):
    return widget("QLabel", name, x, y, 80, 13,
                  f'<property name="text"><string>{text}</string></property>{extra}')


def edit(name, x, y, own_name=""):
    extra = (f'<property name="accessibleName"><string>{own_name}</string></property>'
             if own_name else "")
    return widget("QLineEdit", name, x, y, 65, 21, extra)


GROUP = '<property name="accessibleGroup" stdset="0"><string>Случай 2</string></property>'
BUDDY = '<property name="buddy"><cstring>{}</cstring></property>'


def form(*components, tab_order=()):
    """A form that holds the components, read."""
    stops = "".join(f"<tabstop>{name}</tabstop>" for name in tab_order)
    text = ('<ui version="4.0"><widget class="QDialog" name="TTestForm">'
            '<property name="geometry"><rect><x>0</x><y>0</y><width>400</width>'
            '<height>300</height></rect></property>'
            '<property name="windowTitle"><string>Test</string></property>'
            + "".join(components) + f"</widget><tabstops>{stops}</tabstops></ui>")
    with tempfile.NamedTemporaryFile("w", suffix=".ui", encoding="utf-8") as file:
        file.write(text)
        file.flush()
        return form_facts.read_form(file.name)


def names(*components):
    """The field names of a form that holds the components."""
    return [(name.field, name.label, name.name, name.by_label)
            for name in form_facts.field_names(form(*components))]


class FieldNamesTest(unittest.TestCase):
    def test_the_caption_nearest_to_the_left_on_the_row_names_a_field(self):
        self.assertEqual(names(
            label("Far", 0, 40, "Введите сечение провода, А"),
            label("Near", 100, 44, "T1="),  # its middle within the field's height
            label("Right", 300, 40, "справа"),
            label("Below", 120, 56, "ниже"),  # its middle below the field's bottom
            edit("Edit1", 200, 40)),
            [("Edit1", "Near", "T1=", True)])

    def test_a_group_puts_its_name_before_the_captions_symbol_or_the_fields_own_name(self):
        self.assertEqual(names(
            label("Above", 0, 10, "H1"), edit("Edit1", 100, 10),
            label("Heading", 0, 50, "Температура первого состояния", GROUP),
            label("H2Label", 0, 80, "H2="), edit("Edit2", 100, 80),
            label("Before", 0, 120, ", а длина провода равна"), edit("Edit3", 200, 120),
            label("Equation", 0, 160, "H2^3+("), edit("Edit4", 100, 160, own_name="K")),
            [("Edit1", "Above", "H1", True),
             ("Edit2", "H2Label", "Случай 2: H2", False),
             ("Edit3", "Before", "Случай 2: а длина провода равна", False),
             ("Edit4", None, "Случай 2: K", False)])

    def test_a_buddy_that_the_form_gives_must_be_the_caption_on_the_row(self):
        self.assertEqual(names(label("Caption", 0, 40, "Студент:", BUDDY.format("Edit1")),
                               edit("Edit1", 100, 40)),
                         [("Edit1", "Caption", "Студент:", True)])
        with self.assertRaisesRegex(SystemExit, "Edit1 is the buddy of Other"):
            names(label("Caption", 0, 40, "Студент:"),
                  label("Other", 0, 100, "Группа:", BUDDY.format("Edit1")),
                  edit("Edit1", 100, 40))

    def test_a_field_with_no_caption_and_no_name_of_its_own_is_refused(self):
        for components in ([edit("Edit1", 100, 40)],
                           [label("Right", 200, 40, "справа"), edit("Edit1", 100, 40)]):
            with self.subTest(components=len(components)):
                with self.assertRaisesRegex(SystemExit, "Edit1 has no caption"):
                    names(*components)

    def test_a_dialogs_fields_in_tab_order_are_called_by_their_captions_up_to_the_unit(self):
        items = ('<property name="itemCaption" stdset="0"><string>Пролёт %1 участка</string>'
                 '</property><property name="placeholderText"><string>через пробел</string>'
                 '</property>')
        check = widget("QCheckBox", "steps", 0, 100, 200, 17,
                       '<property name="text"><string>Ход расчёта: с числами</string></property>')
        found = form_facts.fields(form(
            label("SpansLabel", 0, 10, "Пролёты участка, м:"),
            widget("QLineEdit", "spans", 100, 10, 65, 21, items),
            label("RangeLabel", 0, 40, "Температуры, °C (от:до:шаг):"), edit("range", 100, 40),
            label("DateLabel", 0, 70, "Дата:"), edit("date", 100, 70), check,
            tab_order=("date", "range", "steps")))
        self.assertEqual([(field.name, field.kind, field.caption, field.title, field.item,
                           field.hint) for field in found],
                         [("date", "edit", "Дата:", "Дата", "", ""),
                          ("range", "edit", "Температуры, °C (от:до:шаг):", "Температуры", "",
                           ""),
                          ("steps", "check", "Ход расчёта: с числами", "Ход расчёта", "", ""),
                          ("spans", "edit", "Пролёты участка, м:", "Пролёты участка",
                           "Пролёт %1 участка", "через пробел")])


if __name__ == "__main__":
    unittest.main(verbosity=2)
