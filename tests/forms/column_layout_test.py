#!/usr/bin/env python3
"""The main window laid out as one column (forms/form_facts.py column_layout), as the page
shows it on a small screen: derived from ui/Unit1.ui, its sections, captions, headings and
notes stand as the window shows them.

    column_layout_test.py SOURCE_TREE
"""

import os
import sys
import unittest

SOURCE_TREE = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(SOURCE_TREE, "forms"))
import form_facts  # noqa: E402

# The second design case's block, in the column: both headings over their state's fields,
# each field after the label left of it on its row, "=0" after the field B.
CASE_2 = [("heading", "Label29"), ("caption", "Label30"), ("field", "Edit24"),
          ("caption", "Label31"), ("field", "Edit25"), ("heading", "Label34"),
          ("caption", "Label32"), ("field", "Edit26"), ("caption", "Label33"),
          ("field", "Edit27"), ("caption", "Label35"), ("field", "Edit28"),
          ("caption", "Label36"), ("field", "Edit29"), ("suffix", "Label37"),
          ("caption", "Label38"), ("field", "Edit30"), ("caption", "Label39"),
          ("field", "Edit31"), ("caption", "Label40"), ("field", "Edit32")]


class ColumnLayoutTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        form = form_facts.read_form(os.path.join(SOURCE_TREE, "ui", "Unit1.ui"))
        places = form_facts.column_layout(form)
        cls.column = sorted(places.items(), key=lambda item: item[1].position)
        cls.names = [name for name, _ in cls.column]
        cls.form = form

    def test_every_component_once_and_the_sections_in_reading_order(self):
        self.assertEqual(sorted(self.names),
                         sorted(part.name for part in self.form.components))
        firsts = [name for name, place in self.column if place.first]
        self.assertEqual(firsts, ["Label27", "Label28", "Label10", "Label29", "Label41",
                                  "Label54", "Button1"])

    def test_the_rows_of_a_design_case(self):
        start = self.names.index("Label29")
        self.assertEqual([(place.part, name) for name, place in
                          self.column[start:start + len(CASE_2)]], CASE_2)

    def test_inputs_and_loads_are_captioned_rows_and_the_promotion_notes(self):
        for fields, captions in ((range(1, 10), range(1, 10)), (range(14, 21), range(16, 23))):
            for field, caption in zip(fields, captions):
                at = self.names.index(f"Edit{field}")
                self.assertEqual(self.names[at - 1], f"Label{caption}")
                self.assertEqual(self.column[at - 1][1].part, "caption")
        notes = [name for name, place in self.column if place.part == "note"]
        self.assertEqual(notes, [f"Label{number}" for number in range(63, 68)])
        self.assertEqual(self.names.index("Label63"), self.names.index("Edit20") + 1)


if __name__ == "__main__":
    unittest.main(verbosity=2)
