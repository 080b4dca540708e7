#!/usr/bin/env python3
"""Writes the web page of strela as one self-contained HTML file.

The two windows are built from their Qt Designer forms, ui/Unit1.ui and ui/Unit2.ui: every
component becomes an element whose id is the component's name, placed at the form's left,
top, width and height, with the form's captions, colours, tab order and menu. The page's
template, style and script, and the compiled calculator module, are put inline around them,
so the file needs nothing else to work.

    generate_page.py --unit1 ui/Unit1.ui --unit2 ui/Unit2.ui --template web/page.html
        --palette ui/classic_palette.h --style web/page.css --script web/page.js
        --module strela-page.js --title strela --output index.html
"""

import argparse
import html
import re
import xml.etree.ElementTree as ElementTree

# Components as the page draws them: element, class.
EDIT_CLASSES = {"QLineEdit", "TAutoSelectEdit"}
BUTTON_CLASSES = {"QPushButton", "TEnterButton"}
BEVEL_CLASSES = {"TBevel"}


def rect_of(widget):
    rect = widget.find("./property[@name='geometry']/rect")
    return {key: int(rect.find(key).text) for key in ("x", "y", "width", "height")}


def text_property(widget, name):
    node = widget.find(f"./property[@name='{name}']/string")
    return node.text or "" if node is not None else ""


def palette_colour(widget, role):
    """The widget's own colour for a role, as CSS, or None when the form gives none."""
    colour = widget.find(f"./property[@name='palette']/palette/active/colorrole[@role='{role}']"
                         "/brush/color")
    if colour is None:
        return None
    red, green, blue = (int(colour.find(part).text) for part in ("red", "green", "blue"))
    return f"#{red:02x}{green:02x}{blue:02x}"


def tab_order(form):
    return [stop.text for stop in form.findall("./tabstops/tabstop")]


def component_html(widget, tab_index):
    """One component of a window's client area, or None for what the page does not draw."""
    kind = widget.get("class")
    name = widget.get("name")
    rect = rect_of(widget)
    place = f"left:{rect['x']}px;top:{rect['y']}px"
    size = f"width:{rect['width']}px;height:{rect['height']}px"
    tab = f' tabindex="{tab_index[name]}"' if name in tab_index else ""
    if kind in EDIT_CLASSES:
        return (f'<input id="{name}" class="edit" type="text" spellcheck="false" '
                f'autocomplete="off" autocapitalize="off" style="{place};{size}"{tab}>')
    if kind in BUTTON_CLASSES:
        caption = html.escape(text_property(widget, "text"))
        return (f'<button id="{name}" class="button" type="button" '
                f'style="{place};{size}"{tab}>{caption}</button>')
    if kind in BEVEL_CLASSES:
        return f'<div id="{name}" class="bevel" style="{place};{size}"></div>'
    if kind == "QLabel":
        # A label is as wide as its text; the form's width is only the designer's box.
        colour = palette_colour(widget, "WindowText")
        paint = f";color:{colour}" if colour else ""
        caption = html.escape(text_property(widget, "text"))
        return (f'<div id="{name}" class="label" style="{place};height:{rect["height"]}px'
                f'{paint}">{caption}</div>')
    return None


def client_html(container, tab_index):
    parts = []
    for widget in container.findall("./widget"):
        part = component_html(widget, tab_index)
        if part is not None:
            parts.append(part)
    return "\n".join(parts)


def menu_html(window):
    """The menu bar: each submenu's title, then its items and separators, from the form's
    actions; an action that the form disables starts disabled."""
    bar = window.find("./widget[@class='QMenuBar']")
    if bar is None:
        return ""
    actions = {action.get("name"): action for action in window.findall("./action")}
    menus = {menu.get("name"): menu for menu in bar.findall("./widget[@class='QMenu']")}
    parts = [f'<div id="{bar.get("name")}" class="menubar" role="menubar">']
    for entry in bar.findall("./addaction"):
        menu = menus[entry.get("name")]
        name = menu.get("name")
        parts.append(f'<div class="menu"><div id="{name}" class="menu-title" role="menuitem" '
                     f'aria-haspopup="true">{html.escape(text_property(menu, "title"))}</div>'
                     f'<div class="popup" role="menu">')
        for item in menu.findall("./addaction"):
            item_name = item.get("name")
            if item_name == "separator":
                parts.append('<div class="menu-separator" role="separator"></div>')
                continue
            action = actions[item_name]
            enabled = action.find("./property[@name='enabled']/bool")
            disabled = ' aria-disabled="true"' if enabled is not None and enabled.text == "false" \
                else ""
            parts.append(f'<div id="{item_name}" class="menu-item" role="menuitem"{disabled}>'
                         f'{html.escape(text_property(action, "text"))}</div>')
        parts.append("</div></div>")
    parts.append("</div>")
    return "".join(parts)


def window_html(window, window_id, face, colours, menu, client_id, client_size, body):
    """A window: its caption bar with the close box, its menu and its client area."""
    rect = rect_of(window)
    not_stored = f";--not-stored:{colours['not-stored']}" if "not-stored" in colours else ""
    identity = f' id="{window_id}"' if window_id else ""
    client_identity = f' id="{client_id}"' if client_id else ""
    return (f'<div{identity} class="window" style="width:{rect["width"]}px;'
            f'height:{rect["height"]}px;--face:{face};--light:{colours["light"]};'
            f'--dark:{colours["dark"]};--button-face:{colours["button"]}{not_stored}">'
            f'<div class="caption"><span class="caption-text">'
            f'{html.escape(text_property(window, "windowTitle"))}</span>'
            f'<button class="close-box" type="button" tabindex="-1" aria-label="Закрыть">'
            f'</button></div>{menu}'
            f'<div{client_identity} class="client" style="{client_size}">{body}</div></div>')


def not_stored_colour(path):
    """The text colour of an input field whose text is not the value it holds, from the
    desktop program's classic palette."""
    with open(path, encoding="utf-8") as file:
        found = re.search(r"NotStoredText\((\d+),\s*(\d+),\s*(\d+)\)", file.read())
    if found is None:
        raise SystemExit(f"{path}: no NotStoredText colour")
    return "#" + "".join(f"{int(part):02x}" for part in found.groups())


def main_window(path, not_stored):
    form = ElementTree.parse(path).getroot()
    window = form.find("./widget")
    tab_index = {name: index + 1 for index, name in enumerate(tab_order(form))}
    client = window.find(".//widget[@name='ClientArea']")
    colours = {"face": palette_colour(window, "Window"), "light": palette_colour(window, "Light"),
               "dark": palette_colour(window, "Dark"), "button": palette_colour(window, "Button"),
               "not-stored": not_stored}
    client_rect = rect_of(client)
    page = window_html(window, window.get("name"), colours["face"], colours, menu_html(window),
                       client.get("name"),
                       f"width:{client_rect['width']}px;height:{client_rect['height']}px",
                       client_html(client, tab_index))
    return page, text_property(window, "windowTitle"), colours


def information_window(path, colours):
    """The information window's content, for a shadow root of its own: its components keep
    their names, which the main window uses too. Its face is the colour of button faces."""
    form = ElementTree.parse(path).getroot()
    window = form.find("./widget")
    tab_index = {name: index + 1 for index, name in enumerate(tab_order(form))}
    return window_html(window, None, colours["button"], colours, "", None, "",
                       client_html(window, tab_index))


def inline_script(text):
    # Nothing in a script may close the script element early.
    return re.sub(r"</(script)", r"<\\/\1", text, flags=re.IGNORECASE)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    for option in ("unit1", "unit2", "palette", "template", "style", "script", "module",
                   "title", "output"):
        parser.add_argument("--" + option, required=True)
    arguments = parser.parse_args()

    def read(path):
        with open(path, encoding="utf-8") as file:
            return file.read()

    form1, caption, colours = main_window(arguments.unit1, not_stored_colour(arguments.palette))
    style = read(arguments.style)
    values = {
        "caption": html.escape(caption),
        "title": html.escape(arguments.title),
        "style": style,
        "form1": form1,
        "form2": information_window(arguments.unit2, colours),
        "module": inline_script(read(arguments.module)),
        "script": inline_script(read(arguments.script)),
    }
    page = re.sub(r"\{\{(\w+)\}\}", lambda match: values[match.group(1)],
                  read(arguments.template))
    with open(arguments.output, "w", encoding="utf-8") as file:
        file.write(page)


if __name__ == "__main__":
    main()
