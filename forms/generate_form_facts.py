#!/usr/bin/env python3
"""Writes forms/form_facts.h: the facts of strela's two windows and of the dialog of the
report's parameters as C++ constants, read from their forms, for the code that shows them
without loading the forms.

    generate_form_facts.py --unit1 ui/Unit1.ui --unit2 ui/Unit2.ui
        --parameters ui/ReportParameters.ui --output form_facts.h
"""

import argparse
import os
import sys

# The source tree stays as it is: no compiled module beside the reader of the forms.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import form_facts  # noqa: E402


def literal(text):
    """A C++ string literal of a UTF-8 text."""
    escaped = text.replace("\\", "\\\\").replace('"', '\\"')
    return f'"{escaped}"'


def colour(value):
    return f"{{{value.red}, {value.green}, {value.blue}}}"


def constant_name(property_name):
    return property_name[0].upper() + property_name[1:]


def form_lines(unit, form):
    lines = [f"namespace {unit} {{", "",
             f"inline constexpr std::string_view Caption = {literal(form.caption)};",
             "// The outer size, frame included, and the place of the frame's corner.",
             f"inline constexpr TSize Size{{{form.size.width}, {form.size.height}}};",
             f"inline constexpr TPlace Place{{{form.place[0]}, {form.place[1]}}};"]
    entries = [(group.capitalize(), role, value)
               for group in form_facts.PALETTE_GROUPS
               for role, value in form.palette[group].items()]
    if entries:
        lines += ["", "// The window's palette: every colour role in every colour group.",
                  f"inline constexpr std::array<TPaletteColour, {len(entries)}> Palette{{{{"]
        lines += [f'    {{"{group}", "{role}", {colour(value)}}},'
                  for group, role, value in entries]
        lines += ["}};"]
    if form.colours:
        lines += ["", "// The colours of the classic look that no palette role holds."]
        lines += [f"inline constexpr TColour {constant_name(name)}{colour(value)};"
                  for name, value in form.colours.items()]
    if form.font is not None:
        families = ", ".join(literal(family) for family in form.font.families)
        lines += ["", "// The window's font: the designed family first, then its replacements.",
                  f"inline constexpr std::array<std::string_view, {len(form.font.families)}> "
                  f"FontFamilies{{{families}}};",
                  f"inline constexpr int FontPixelSize = {form.font.pixel_size};",
                  "inline constexpr std::string_view FontGenericFamily = "
                  f"{literal(form.font.generic_family)};"]
    names = form_facts.field_names(form)
    if names:
        lines += ["", "// What a screen reader calls each field, and the label that captions it (empty",
                  "// for a field with a name of its own).",
                  f"inline constexpr std::array<TFieldName, {len(names)}> FieldNames{{{{"]
        lines += [f'    {{"{name.field}", "{name.label or ""}", {literal(name.name)}}},'
                  for name in names]
        lines += ["}};"]
    if form.not_stored_description:
        lines += ["", "// What a screen reader tells of a field whose text was not stored.",
                  "inline constexpr std::string_view NotStoredDescription = "
                  f"{literal(form.not_stored_description)};"]
    if form.run_done_announcement:
        lines += ["", "// What a screen reader is told after a run without a message or an error.",
                  "inline constexpr std::string_view RunDoneAnnouncement = "
                  f"{literal(form.run_done_announcement)};"]
    lines += ["", "// The captions of the components and the menu, by their names."]
    lines += [f"inline constexpr std::string_view {component.name} = {literal(component.text)};"
              for component in form.components if component.kind in ("label", "button")]
    for menu in form.menus:
        lines.append(f"inline constexpr std::string_view {menu.name} = {literal(menu.title)};")
        lines += [f"inline constexpr std::string_view {item.name} = {literal(item.text)};"
                  for item in menu.items if item.name != "separator"]
    lines += ["", f"}} // namespace {unit}"]
    return lines


def dialog_lines(unit, form):
    """A dialog's fields, for the messages about their texts."""
    fields = form_facts.fields(form)
    lines = [f"namespace {unit} {{", "",
             "// Its fields in the tab order: each one's name, kind, caption, what a message calls",
             "// it and one of its items (%1 for the item's number), and the hint it shows empty.",
             f"inline constexpr std::array<TField, {len(fields)}> Fields{{{{"]
    kinds = {"edit": "TFieldKind::Edit", "check": "TFieldKind::Check"}
    lines += [f'    {{"{field.name}", {kinds[field.kind]}, {literal(field.caption)}, '
              f'{literal(field.title)}, {literal(field.item)}, {literal(field.hint)}}},'
              for field in fields]
    lines += ["}};", "", f"}} // namespace {unit}"]
    return lines


def header(forms, dialogs):
    lines = ["// The facts of the windows' forms, ui/Unit1.ui and ui/Unit2.ui, and the fields of",
             "// ui/ReportParameters.ui, for code that shows them without loading the forms.",
             "// Written from the forms by forms/generate_form_facts.py at build time.",
             "#pragma once", "", "#include <array>", "#include <string_view>", "",
             "namespace FormFacts {", "",
             "struct TColour {", "    int red;", "    int green;", "    int blue;", "};",
             "struct TSize {", "    int width;", "    int height;", "};",
             "struct TPlace {", "    int left;", "    int top;", "};",
             "// One colour of a palette; the group and role by the names that Qt gives them.",
             "struct TPaletteColour {", "    std::string_view group;",
             "    std::string_view role;", "    TColour colour;", "};",
             "// A field's accessible name, and the name of the label that captions it.",
             "struct TFieldName {", "    std::string_view field;", "    std::string_view label;",
             "    std::string_view name;", "};",
             "enum class TFieldKind { Edit, Check };",
             "// A dialog's field, as a message about its text names it.",
             "struct TField {", "    std::string_view name;", "    TFieldKind kind;",
             "    std::string_view caption;", "    std::string_view title;",
             "    std::string_view item;", "    std::string_view hint;", "};", ""]
    for unit, form in forms.items():
        lines += form_lines(unit, form) + [""]
    for unit, form in dialogs.items():
        lines += dialog_lines(unit, form) + [""]
    lines += ["} // namespace FormFacts", ""]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    for option in ("unit1", "unit2", "parameters", "output"):
        parser.add_argument("--" + option, required=True)
    arguments = parser.parse_args()
    text = header({"Unit1": form_facts.read_form(arguments.unit1),
                   "Unit2": form_facts.read_form(arguments.unit2)},
                  {"ReportParameters": form_facts.read_form(arguments.parameters)})
    with open(arguments.output, "w", encoding="utf-8") as file:
        file.write(text)


if __name__ == "__main__":
    main()
