#!/usr/bin/env python3
"""scripts/check-form-facts.py over a small source tree: each way of writing a fact of the
forms by hand is found where it is code, and nothing is found in comments, tests, build trees
or the texts that other windows show as their own.

    check_form_facts_test.py SOURCE_TREE
"""

import glob
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE_TREE = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..")

# path, content, whether the check reports it.
CASES = [
    ("report/caption.cpp", 'auto heading = "Вводимые данные";\n', True),
    ("report/partial.cpp", 'auto heading = "Вводимые данные, все";\n', False),
    ("report/comment.cpp", '// "Вводимые данные" and 212, 208, 200\n/* #d4d0c8 */\n', False),
    ("scripts/caption.py", 'print("Выполнить")\n', True),
    ("scripts/comment.py", '# print("Выполнить")\n', False),
    ("web/caption.html", "<div>\n  Выполнить\n</div>\n", True),
    ("web/commented.html", "<!-- <div>Выполнить</div> -->\n", False),
    ("web/face.css", ".ended { background: #D4D0C8; }\n", True),
    ("web/white.css", ".ended { color: #ffffff; background: #000; }\n", False),
    ("ui/face.cpp", "const QColor ButtonFace(212, 208, 200);\n", True),
    ("ui/highlight.js", "const caption = 0x0a246a;\n", True),
    ("web/place.js", "const place = { left: 160, top: 8 };\n", True),
    ("ui/place.cpp", "constexpr int Left = 286;\nconstexpr int Top = 105;\n", True),
    ("ui/numbers.cpp", "const int sizes[] = {160, 12, 8};\n", False),
    ("web/font.css", 'body { font: 11px "MS Sans Serif", Arial; }\n', True),
    ("report/style.h", 'inline constexpr char Style[] = R"(p { font-family: "ms sans serif"; })";\n',
     True),
    ("ui/dialog.cpp", 'auto ok = new QPushButton("OK");\n', False),
    ("tests/expectation.cpp", 'EXPECT_EQ(title, "Вводимые данные"); move(160, 8);\n', False),
    ("build-web/site/page.js", 'const caption = "Выполнить";\n', False),
]


class CheckFormFactsTest(unittest.TestCase):
    def test_finds_each_fact_written_by_hand_in_code_and_nowhere_else(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "ui"))
            for form in glob.glob(os.path.join(SOURCE_TREE, "ui", "*.ui")):
                shutil.copy(form, os.path.join(root, "ui"))
            for path, content, _ in CASES:
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as file:
                    file.write(content)
            run = subprocess.run(
                [sys.executable, os.path.join(SOURCE_TREE, "scripts", "check-form-facts.py"),
                 "--root", root], capture_output=True, text=True)
            self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
            reported = {line.split(":")[0] for line in run.stdout.splitlines() if ":" in line}
            for path, _, found in CASES:
                with self.subTest(path=path):
                    self.assertEqual(path in reported, found, run.stdout)


if __name__ == "__main__":
    unittest.main()
