#!/usr/bin/env python3
"""Fails when a fact of the windows' forms is written by hand in the product's code: a whole
caption, a classic colour, a window's place or the window's font. Those are written once, in
the windows' forms (FORMS), and everything else takes them from there (forms/form_facts.py).
Tests keep their own expectations and are not searched; nor are comments.

    check-form-facts.py [--root SOURCE_TREE]

What counts as written by hand:
- a caption: a string literal, or a text of an HTML file, that is exactly the caption;
- a classic colour: a colour of the forms' palettes or of their own colour properties, as
  #rrggbb, #rgb, 0xrrggbb or the three numbers red, green, blue; black and white are
  everyone's colours and are not searched;
- a place: the window's left and top, in this order, with no other number between them;
- the font: the form's designed family, the first of its list.
"""

import argparse
import os
import re
import sys

sys.dont_write_bytecode = True
SOURCE_ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.join(SOURCE_ROOT, "forms"))
import form_facts  # noqa: E402

FORMS = ("ui/Unit1.ui", "ui/Unit2.ui", "ui/ReportParameters.ui", "ui/RestorePrompt.ui",
         "ui/UpdatePrompt.ui")

# Captions that other windows show as their own as well.
OWN_ELSEWHERE = {
    "OK": "the button of the message dialog and of the error box",
    "Отмена": "the button of the file dialogs and of the question about unsaved changes",
    "Сохранить": "the button of the file dialogs that save and of that question",
}

# Folders that hold no product code: the tests with their own expectations, the fuzz targets
# with their oracles, the documents.
NOT_PRODUCT = {"tests", "fuzz", "docs"}

C_LIKE = {".cpp", ".h", ".c", ".cc", ".hpp", ".js"}
HASH_COMMENTS = {".py", ".sh", ".cmake"}


def source_files(root):
    for folder, folders, files in os.walk(root):
        relative = os.path.relpath(folder, root)
        # Build trees, wherever they are, and hidden folders hold no sources.
        folders[:] = sorted(name for name in folders
                            if not name.startswith((".", "build", "__pycache__"))
                            and not (relative == "." and name in NOT_PRODUCT)
                            and not os.path.exists(os.path.join(folder, name, "CMakeCache.txt")))
        for name in sorted(files):
            path = os.path.join(relative, name) if relative != "." else name
            extension = os.path.splitext(name)[1]
            if extension in C_LIKE | HASH_COMMENTS | {".css", ".html"} \
                    or name == "CMakeLists.txt":
                yield path


# ---- Code without its comments, and its string literals ----

C_TOKENS = re.compile(r"""
    (?P<comment>//[^\n]*|/\*.*?\*/)
  | R"(?P<delimiter>[^(\s]*)\((?P<raw>.*?)\)(?P=delimiter)"
  | "(?P<double>(?:[^"\\\n]|\\.)*)"
  | '(?P<single>(?:[^'\\\n]|\\.)*)'
  | `(?P<template>(?:[^`\\]|\\.)*)`
""", re.DOTALL | re.VERBOSE)

CSS_TOKENS = re.compile(r"""
    (?P<comment>/\*.*?\*/)
  | "(?P<double>(?:[^"\\\n]|\\.)*)"
  | '(?P<single>(?:[^'\\\n]|\\.)*)'
""", re.DOTALL | re.VERBOSE)

HASH_TOKENS = re.compile(r"""
    (?P<triple>\"\"\"(?P<triple_text>.*?)\"\"\")
  | (?P<comment>\#[^\n]*)
  | "(?P<double>(?:[^"\\\n]|\\.)*)"
  | '(?P<single>(?:[^'\\\n]|\\.)*)'
""", re.DOTALL | re.VERBOSE)

ESCAPES = {"n": "\n", "t": "\t", '"': '"', "'": "'", "\\": "\\"}


def unescaped(text):
    return re.sub(r"\\(.)", lambda match: ESCAPES.get(match.group(1), match.group(0)), text)


def read_code(path, text):
    """The code with its comments blanked out (lines kept), and its literals with their
    lines."""
    extension = os.path.splitext(path)[1]
    if extension == ".html":
        code = re.sub(r"<!--.*?-->", lambda match: re.sub(r"[^\n]", " ", match.group(0)),
                      text, flags=re.DOTALL)
        literals = [(code.count("\n", 0, match.start()) + 1, match.group(1).strip())
                    for match in re.finditer(r">([^<>]+)<", code)]
        return code, literals
    tokens = C_TOKENS if extension in C_LIKE else CSS_TOKENS if extension == ".css" \
        else HASH_TOKENS
    literals = []
    parts = []
    position = 0
    for match in tokens.finditer(text):
        parts.append(text[position:match.start()])
        position = match.end()
        line = text.count("\n", 0, match.start()) + 1
        if match.group("comment"):
            parts.append(re.sub(r"[^\n]", " ", match.group(0)))
            continue
        parts.append(match.group(0))
        groups = match.groupdict()
        if groups.get("raw") is not None:
            literals.append((line, groups["raw"]))
        elif groups.get("triple_text") is not None:
            literals.append((line, groups["triple_text"]))
        else:
            content = next(groups[name] for name in ("double", "single", "template")
                           if groups.get(name) is not None)
            literals.append((line, unescaped(content)))
    parts.append(text[position:])
    return "".join(parts), literals


# ---- The facts, as they would be written by hand ----

def colour_patterns(colour):
    red, green, blue = colour.red, colour.green, colour.blue
    digits = f"{red:02x}{green:02x}{blue:02x}"
    shapes = [rf"#{digits}\b", rf"\b0x{digits}\b", rf"\b{red}\s*,\s*{green}\s*,\s*{blue}\b"]
    if all(digits[i] == digits[i + 1] for i in (0, 2, 4)):
        shapes.append(rf"#{digits[0]}{digits[2]}{digits[4]}\b")
    return re.compile("|".join(shapes), re.IGNORECASE)


def facts(root):
    forms = {path: form_facts.read_form(os.path.join(root, path)) for path in FORMS}
    captions = {text for form in forms.values() for text in form.texts()}
    captions -= OWN_ELSEWHERE.keys()
    colours = {}
    for form in forms.values():
        for group in form.palette.values():
            for role, colour in group.items():
                colours.setdefault(colour, role)
        for name, colour in form.colours.items():
            colours.setdefault(colour, name)
    for everyones in (form_facts.Colour(0, 0, 0), form_facts.Colour(255, 255, 255)):
        colours.pop(everyones, None)
    places = {form.class_name: form.place for form in forms.values() if form.place is not None}
    families = {form.font.families[0] for form in forms.values() if form.font is not None}
    return captions, colours, places, families


def findings(root):
    captions, colours, places, families = facts(root)
    colour_checks = [(colour_patterns(colour), f"the classic colour {name} "
                      f"{colour.red},{colour.green},{colour.blue}")
                     for colour, name in colours.items()]
    place_checks = [(re.compile(rf"\b{left}\b\D{{0,40}}?\b{top}\b"),
                     f"the place {left},{top} of {form}") for form, (left, top) in places.items()]
    font_checks = [(re.compile(re.escape(family), re.IGNORECASE), f"the font {family}")
                   for family in families]
    for path in source_files(root):
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as file:
            code, literals = read_code(path, file.read())
        for line, literal in literals:
            if literal in captions:
                yield f"{path}:{line}: the caption {literal!r}"
        for pattern, what in colour_checks + place_checks + font_checks:
            for match in pattern.finditer(code):
                yield f"{path}:{code.count(chr(10), 0, match.start()) + 1}: {what}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=SOURCE_ROOT)
    arguments = parser.parse_args()
    found = list(findings(arguments.root))
    for finding in found:
        print(finding)
    if found:
        print(f"{len(found)} facts of the forms written by hand outside ui/*.ui; take them "
              "from the forms (forms/form_facts.h, forms/form_facts.py)")
        sys.exit(1)


if __name__ == "__main__":
    main()
