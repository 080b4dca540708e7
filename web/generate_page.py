#!/usr/bin/env python3
"""Writes the web page of strela as one self-contained HTML file.

The windows are built from the facts of their Qt Designer forms, ui/Unit1.ui, ui/Unit2.ui,
ui/ReportParameters.ui and the page's own prompts ui/RestorePrompt.ui and ui/UpdatePrompt.ui
(forms/form_facts.py): every component becomes an element whose
id is the component's name, placed at the form's left, top, width and height, with the
form's captions, colours, tab order and menu; a label captions its buddy field; each window
carries its designed place, if it has one, and the style takes the forms' classic colours
and font. The outcome codes of the calculator's C API
come from its header. The page's template, style and script, and the compiled calculator
module with its WebAssembly, are put inline around them, so the file needs nothing else to
work. The script is the page's modules (web/script/) joined in the order given, in one scope
of their own, the last one the start; a page opened from disk could load no module of its
own. The hosted build's page (--hosted) downloads the WebAssembly from beside it instead and
names its web app manifest and its service worker, which web/generate_hosted.py writes
beside it.

    generate_page.py --unit1 ui/Unit1.ui --unit2 ui/Unit2.ui
        --parameters ui/ReportParameters.ui --restore ui/RestorePrompt.ui
        --update ui/UpdatePrompt.ui --api web/strela_api.h
        --template web/page.html --style web/page.css
        --script web/script/calculator.js ... --script web/script/start.js
        --module strela-page.js --calculator strela-page.wasm --title strela
        --output index.html
        [--hosted | --published-address https://example.org/strela/]
"""

import argparse
import base64
import gzip
import html
import json
import os
import re
import sys

# The source tree stays as it is: no compiled module beside the reader of the forms.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "forms"))
import form_facts  # noqa: E402

# The style's names for the colours of the forms: the main window's palette roles (its
# active group) and its colours that no role holds.
PALETTE_VARIABLES = {"--window-face": "Window", "--button-face": "Button",
                     "--window-text": "WindowText", "--button-text": "ButtonText",
                     "--edit-face": "Base", "--light": "Light", "--dark": "Dark",
                     "--highlight": "Highlight", "--highlighted-text": "HighlightedText",
                     "--tool-tip-face": "ToolTipBase"}
COLOUR_VARIABLES = {"--not-stored": "notStoredText", "--caption-from": "activeCaption",
                    "--caption-to": "gradientActiveCaption", "--caption-text": "captionText"}


# The hosted build's files that its page names; web/generate_hosted.py writes them beside it.
HOSTED_MANIFEST = "manifest.webmanifest"
HOSTED_WORKER = "sw.js"
MENU_BAR_NAME = "Меню"  # what a screen reader calls the main window's menu bar
HOSTED_ICON = "icon-{}.png"  # by its size in pixels, or "maskable"
# The page's calculator, its WebAssembly compiled while the rest of the page is read: as it
# arrives where the browser can (a server that names the type wrongly, once it has arrived).
# The start of the page's script takes the compiled module from window.strelaCalculator.
COMPILED_CALCULATOR = """<script>
window.strelaCalculator = {response}.then((response) =>
    WebAssembly.compileStreaming(response.clone()).catch(
        () => response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes))));
</script>"""
# The hosted page's calculator is a file of its own beside the page, which the page's head
# starts to download before anything else.
HOSTED_CALCULATOR = "strela-page.wasm"
# The one-file page carries it compressed, in base64 after everything else: a third of its
# size, which the browser reads the sooner, and unpacks as it compiles.
INLINE_CALCULATOR = """new Promise((resolve) => {{
    const text = "{text}";
    const bytes = Uint8Array.fromBase64 ? Uint8Array.fromBase64(text) :
        Uint8Array.from(atob(text), (character) => character.charCodeAt(0));
    const unpacked = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip"));
    resolve(new Response(unpacked, {{ headers: {{ "Content-Type": "application/wasm" }} }}));
}})"""


def calculator_script(path, hosted):
    """The script that compiles the calculator: downloaded beside the hosted page, or from
    the WebAssembly at path inside the one-file page."""
    if hosted:
        return COMPILED_CALCULATOR.format(response=f'fetch("{HOSTED_CALCULATOR}")')
    with open(path, "rb") as file:
        packed = gzip.compress(file.read(), compresslevel=9, mtime=0)
    text = base64.b64encode(packed).decode("ascii")
    return COMPILED_CALCULATOR.format(response=INLINE_CALCULATOR.format(text=text))


# A caption at most this wide in the form stands beside its field in the one-column layout;
# a wider one stands above it.
SHORT_CAPTION_WIDTH = 60


def field_label(name):
    """A field's accessible name: the caption that labels it where that alone names it,
    otherwise the name itself."""
    if name is None:
        return ""
    if name.by_label:
        return f' aria-labelledby="{name.label}"'
    return f' aria-label="{html.escape(name.name)}"'


def component_html(component, tab_index, names, column, stack=None):
    """One component of a window's client area; names holds the fields' accessible names,
    column is its place in the window laid out as one column, where the page's style lays it
    out so on a small screen, and stack, if given, its place in the form's stacking order,
    which the large screen keeps."""
    name = component.name
    rect = component.rect
    place = f"left:{rect.x}px;top:{rect.y}px"
    if stack is not None:
        place += f";--stack:{stack}"
    extra = f' tabindex="{tab_index[name]}"' if name in tab_index else ""
    extra += f' data-row="{column.part}"' + (" data-first" if column.first else "")
    if column.part == "caption" and rect.width <= SHORT_CAPTION_WIDTH:
        extra += " data-short"
    size = f"width:{rect.width}px;height:{rect.height}px"
    if component.kind == "edit":
        hint = (f' placeholder="{html.escape(component.placeholder)}"'
                if component.placeholder else "")
        return (f'<input id="{name}" class="edit" type="text" spellcheck="false" '
                f'autocomplete="off" autocapitalize="off" style="{place};{size}"{hint}{extra}'
                f'{field_label(names.get(name))}>')
    if component.kind == "button":
        default = " default" if component.default else ""
        if component.shortcut:
            keys = html.escape(component.shortcut)
            extra += f' title="{keys}" data-shortcut="{keys}" aria-keyshortcuts="{keys}"'
        return (f'<button id="{name}" class="button{default}" type="button" '
                f'style="{place};{size}"{extra}>{html.escape(component.text)}</button>')
    if component.kind == "check":
        return (f'<label class="check" style="{place};{size}"><input id="{name}" '
                f'type="checkbox"{extra}>{html.escape(component.text)}</label>')
    if component.kind == "bevel":
        return f'<div id="{name}" class="bevel" style="{place};{size}"{extra}></div>'
    # A label is as wide as its text; the form's width is only the designer's box.
    paint = f";color:{component.colour.css}" if component.colour else ""
    if component.text_under_point:
        extra += f' data-under-point="{html.escape(component.text_under_point)}"'
    if component.buddy:
        return (f'<label id="{name}" class="label" for="{component.buddy}" style="{place};'
                f'height:{rect.height}px{paint}"{extra}>{html.escape(component.text)}</label>')
    # A section's caption is a heading to a screen reader.
    if column.part == "heading":
        extra += ' role="heading" aria-level="2"'
    return (f'<div id="{name}" class="label" style="{place};height:{rect.height}px'
            f'{paint}"{extra}>{html.escape(component.text)}</div>')


def mark_choice_html(heading, tab_index, stack):
    """The sign of the decimal mark in force, which also changes it: beside the heading that
    opens the window's first section, after it in the column, over the form's components;
    the last stop of the tab order, so that Shift+Tab from the first field reaches it."""
    place = (f"left:{heading.rect.x + heading.rect.width + 12}px;top:{heading.rect.y - 4}px;"
             f"--stack:{stack}")
    return (f'<label id="DecimalMarkSign" class="mark-sign" style="{place}" data-row="mark">'
            f'Десятичный знак <select id="DecimalMarkChoice" tabindex="{len(tab_index) + 1}">'
            f'<option value=",">,</option><option value=".">.</option></select></label>')


def client_html(form):
    """The components of a client area in the order of the window laid out as one column: the
    main window's rows and sections, another window's components in the order of their rows.
    That order is the page's own, the one a screen reader reads in and the small screen's
    column shows; the large screen places each component where the form does, and Tab keeps
    the form's tab order (tabindex). After the main window's first heading stands the decimal
    mark's sign. Some of the main window's components overlap (a label's box over a bevel,
    a field over a label), and they stack as in the form."""
    tab_index = {name: index + 1 for index, name in enumerate(form.tab_order)}
    stack = {part.name: index for index, part in enumerate(form.components)
             if form.menu_bar_name}
    names = {name.field: name for name in form_facts.field_names(form)}
    columns = (form_facts.column_layout(form) if form.menu_bar_name else
               form_facts.reading_order(form))
    components = sorted(form.components, key=lambda part: columns[part.name].position)
    if form.menu_bar_name:
        components = command_after_first_section(components, columns)
    parts = [component_html(component, tab_index, names, columns[component.name],
                            stack.get(component.name)) for component in components]
    if form.menu_bar_name:
        parts.insert(1, mark_choice_html(components[0], tab_index, len(stack)))
    return "\n".join(parts)


def command_after_first_section(components, columns):
    """The main window's order with its command right after its first section, the inputs:
    a screen reader reaches the button, which the column keeps at the foot of the screen,
    as soon as the inputs are typed, not after every result."""
    commands = [part for part in components if columns[part.name].part == "command"]
    rest = [part for part in components if part not in commands]
    starts = [index for index, part in enumerate(rest) if columns[part.name].first]
    at = starts[1] if len(starts) > 1 else len(rest)
    return rest[:at] + commands + rest[at:]


def menu_html(form):
    """The menu bar: each submenu's title, then its items and separators; an item that the
    form disables starts disabled, and one with a shortcut shows its keys after its text."""
    if form.menu_bar_name is None:
        return ""
    parts = [f'<div id="{form.menu_bar_name}" class="menubar" role="menubar" '
             f'aria-label="{MENU_BAR_NAME}">']
    for menu in form.menus:
        # Each title and item takes the focus from the keyboard (menus.js), each menu is
        # named by its title.
        parts.append(f'<div class="menu"><div id="{menu.name}" class="menu-title" '
                     f'role="menuitem" aria-haspopup="menu" aria-expanded="false" '
                     f'tabindex="-1">{html.escape(menu.title)}</div>'
                     f'<div class="popup" role="menu" aria-labelledby="{menu.name}">')
        for item in menu.items:
            if item.only_in == "desktop":
                continue
            if item.name == "separator":
                parts.append('<div class="menu-separator" role="separator"></div>')
                continue
            disabled = "" if item.enabled else ' aria-disabled="true"'
            shortcut = ""
            if item.shortcut:
                keys = html.escape(item.shortcut)
                # A screen reader names the keys as ARIA does: Control, not Ctrl.
                disabled += (f' data-shortcut="{keys}" aria-keyshortcuts="'
                             f'{keys.replace("Ctrl", "Control")}"')
                shortcut = f'<span class="menu-shortcut" aria-hidden="true">{keys}</span>'
            parts.append(f'<div id="{item.name}" class="menu-item" role="menuitem" '
                         f'tabindex="-1"{disabled}>{html.escape(item.text)}{shortcut}</div>')
        parts.append("</div></div>")
    parts.append("</div>")
    return "".join(parts)


def window_html(form, window_id, face, dialog=False):
    """A window at its designed place: its caption bar with the close box, its menu and its
    client area; face is the style's name of the colour of its face. A form without a place
    is a dialog, whose size is that of its client area. A dialog is the browser's own, which
    the script shows modally, named by its caption."""
    identity = f' id="{window_id}"' if window_id else ""
    caption_id = f"{form.class_name}Caption"
    tag = "dialog" if dialog or form.place is None else "div"
    if tag == "dialog":
        identity += f' aria-labelledby="{caption_id}"'
    caption = (f'<div class="caption"><span id="{caption_id}" class="caption-text">'
               f'{html.escape(form.caption)}</span><button class="close-box" type="button" '
               f'tabindex="-1" aria-label="Закрыть"></button></div>')
    if form.place is None:
        return (f'<dialog{identity} class="window dialog" style="--face:var({face})">'
                f'{caption}<div class="client" style="'
                f'width:{form.size.width}px;height:{form.size.height}px">'
                f'{client_html(form)}</div></dialog>')
    if form.client_name is not None:
        client = (f'<div id="{form.client_name}" class="client" style="'
                  f'width:{form.client_rect.width}px;height:{form.client_rect.height}px">')
    else:
        client = '<div class="client" style="">'
    return (f'<{tag}{identity} class="window" data-left="{form.place[0]}" '
            f'data-top="{form.place[1]}" style="width:{form.size.width}px;'
            f'height:{form.size.height}px;--face:var({face})">{caption}{menu_html(form)}'
            f'{client}{client_html(form)}</div></{tag}>')


def font_css(font):
    families = [f'"{family}"' for family in font.families] + [font.generic_family]
    return f"{font.pixel_size}px " + ", ".join(families)


def facts_style(form):
    """The style's variables from the main window's form: its classic colours and font."""
    palette = form.palette["active"]
    lines = [f"    {name}: {palette[role].css};" for name, role in PALETTE_VARIABLES.items()]
    lines += [f"    {name}: {form.colours[colour].css};"
              for name, colour in COLOUR_VARIABLES.items()]
    lines.append(f"    --window-font: {font_css(form.font)};")
    return ("/* The classic colours and the font of the forms. */\n:root, :host {\n" +
            "\n".join(lines) + "\n}\n")


def outcome_codes(path):
    """The outcome codes of the calculator's C API: enum StrelaOutcome in its header, as a
    script constant that names each code without its STRELA_ prefix."""
    with open(path, encoding="utf-8") as file:
        found = re.search(r"enum StrelaOutcome \{(.*?)\};", file.read(), re.DOTALL)
    codes = dict(re.findall(r"STRELA_(\w+) = (\d+)", found.group(1))) if found else {}
    if not codes:
        raise SystemExit(f"{path}: no enum StrelaOutcome")
    values = {name: int(value) for name, value in codes.items()}
    return f"const StrelaOutcome = Object.freeze({json.dumps(values)});\n"


def page_script(codes, modules):
    """The page's script: the outcome codes and the modules in one strict scope, so that
    each module's names are the page's alone and the modules see each other's."""
    return ('(function () {\n"use strict";\n\n' + codes + "\n" + "\n".join(modules) +
            "})();\n")


def inline_script(text):
    # Nothing in a script may close the script element early.
    return re.sub(r"</(script)", r"<\\/\1", text, flags=re.IGNORECASE)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    for option in ("unit1", "unit2", "parameters", "restore", "update", "api", "template",
                   "style", "module", "calculator", "title", "output"):
        parser.add_argument("--" + option, required=True)
    parser.add_argument("--script", action="append", required=True,
                        help="a module of the page's script, in the order of the page")
    parser.add_argument("--hosted", action="store_true",
                        help="the page of the hosted build, with its manifest and worker")
    parser.add_argument("--published-address", default="",
                        help="the address of the published hosted page, which the page "
                             "opened from disk gives in its links")
    arguments = parser.parse_args()

    def read(path):
        with open(path, encoding="utf-8") as file:
            return file.read()

    form1 = form_facts.read_form(arguments.unit1)
    form2 = form_facts.read_form(arguments.unit2)
    parameters = form_facts.read_form(arguments.parameters)
    prompts = [form_facts.read_form(path) for path in (arguments.restore, arguments.update)]
    style = facts_style(form1) + read(arguments.style)
    values = {
        "caption": html.escape(form1.caption),
        "title": html.escape(arguments.title),
        "notStoredDescription": html.escape(form1.not_stored_description),
        "runDone": html.escape(form1.run_done_announcement),
        "style": style,
        "form1": window_html(form1, form1.class_name, "--window-face"),
        # The information window's face is the colour of button faces.
        "form2": window_html(form2, form2.class_name, "--button-face", dialog=True),
        # So is the face of every dialog.
        "parameters": window_html(parameters, "ReportParametersForm", "--button-face"),
        # The prompts' components have names of their own: they stand in the page itself.
        "restorePrompt": window_html(prompts[0], prompts[0].class_name, "--button-face"),
        "updatePrompt": window_html(prompts[1], prompts[1].class_name, "--button-face"),
        "hostedHead": (f'<link rel="manifest" href="{HOSTED_MANIFEST}">\n'
                       f'<link rel="icon" href="{HOSTED_ICON.format(192)}">\n'
                       f'{calculator_script(arguments.calculator, True)}'
                       if arguments.hosted else ""),
        "calculator": ("" if arguments.hosted else
                       calculator_script(arguments.calculator, False)),
        "worker": f' data-worker="{HOSTED_WORKER}"' if arguments.hosted else "",
        "publishedAddress": (f' data-published-address="{html.escape(arguments.published_address)}"'
                             if arguments.published_address else ""),
        "module": inline_script(read(arguments.module)),
        "script": inline_script(page_script(outcome_codes(arguments.api),
                                            [read(path) for path in arguments.script])),
    }
    page = re.sub(r"\{\{(\w+)\}\}", lambda match: values[match.group(1)],
                  read(arguments.template))
    with open(arguments.output, "w", encoding="utf-8") as file:
        file.write(page)


if __name__ == "__main__":
    main()
