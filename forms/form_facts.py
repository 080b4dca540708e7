"""The facts of strela's windows, read from their Qt Designer forms ui/Unit1.ui, ui/Unit2.ui
and ui/ReportParameters.ui, and the page's prompts ui/RestorePrompt.ui and ui/UpdatePrompt.ui:
the one reader of the forms for everything built from them besides uic.

A form holds the window's caption, size, palette and components; what Qt Designer has no
property for is a dynamic property of the top widget (stdset="0"):

    designedPlace      point       the window's left and top on the screen; a dialog without
                                   one is centred
    fontFamilies       stringlist  the window's font, the designed family first, then its
                                   replacements where it is missing
    fontPixelSize      number      the font's height in pixels
    fontGenericFamily  string      the generic family after the list: "sans-serif"
    any colour         color       a colour of the classic look that no palette role holds
    notStoredDescription  string   what a screen reader tells of a field whose text was
                                   not stored
    runDoneAnnouncement   string   what a screen reader is told after a run that ended
                                   without a message or an error

A label that heads a group of fields, such as a design case's block, names the group in its
dynamic property accessibleGroup; every field from that label's top down to the next such
label belongs to it. A field without a caption of its own holds its name in the standard
accessibleName property. A field that holds several items, such as the spans of a section,
names one of them in its dynamic property itemCaption, with %1 for the item's number.
A label whose text is written for the decimal mark "," holds its text for "." in its dynamic
property textUnderPoint.
"""

import dataclasses
import re
import xml.etree.ElementTree as ElementTree

# Components as the forms name their classes.
EDIT_CLASSES = {"QLineEdit", "TAutoSelectEdit"}
BUTTON_CLASSES = {"QPushButton", "TEnterButton"}
CHECK_CLASSES = {"QCheckBox"}
BEVEL_CLASSES = {"TBevel"}
LABEL_CLASSES = {"QLabel"}

PALETTE_GROUPS = ("active", "inactive", "disabled")


@dataclasses.dataclass(frozen=True)
class Colour:
    red: int
    green: int
    blue: int

    @property
    def css(self):
        return f"#{self.red:02x}{self.green:02x}{self.blue:02x}"


@dataclasses.dataclass(frozen=True)
class Rect:
    x: int
    y: int
    width: int
    height: int


@dataclasses.dataclass(frozen=True)
class Component:
    """One component of a client area: kind is "edit", "button", "check", "bevel" or
    "label"."""
    kind: str
    name: str
    rect: Rect
    text: str
    colour: Colour | None  # the label's own text colour
    buddy: str | None = None  # the field that a label captions
    placeholder: str = ""  # the text that an empty edit shows greyed
    default: bool = False  # the button that Enter presses
    accessible_name: str = ""  # a field's own name, where no caption labels it
    group: str = ""  # the group that a label heads
    item_caption: str = ""  # what one item of a field of several items is called
    shortcut: str = ""  # the button's key, as Qt names the keys: "F9"
    text_under_point: str = ""  # the label's text under the decimal mark "."


@dataclasses.dataclass(frozen=True)
class FieldName:
    """What a screen reader calls a field: label is the caption that labels it, if any, and
    by_label whether that caption's text alone is the name."""
    field: str
    label: str | None
    name: str
    by_label: bool


@dataclasses.dataclass(frozen=True)
class Field:
    """A field of a dialog as a message about its text names it: kind is "edit" or "check",
    caption the text that labels it (the label on its row, or a check box's own text), title
    the caption up to its unit or colon, item what one of its items is called where it holds
    several ("Пролёт %1 анкерного участка"), hint the text that it shows greyed when empty."""
    name: str
    kind: str
    caption: str
    title: str
    item: str
    hint: str


@dataclasses.dataclass(frozen=True)
class MenuItem:
    name: str  # "separator" for a separator
    text: str
    enabled: bool
    shortcut: str = ""  # as Qt names the keys: "Ctrl+Shift+S"
    only_in: str = ""  # "desktop" or "page" for an item that only one front end shows
    submenu: bool = False  # a menu that the program fills, such as the recent files


@dataclasses.dataclass(frozen=True)
class Menu:
    name: str
    title: str
    items: list[MenuItem]


@dataclasses.dataclass(frozen=True)
class Font:
    families: list[str]
    pixel_size: int
    generic_family: str


@dataclasses.dataclass(frozen=True)
class Form:
    class_name: str
    caption: str
    size: Rect  # the outer size, frame included
    place: tuple[int, int] | None  # left, top; None for a dialog that is centred
    palette: dict[str, dict[str, Colour]]  # group, role: colour
    colours: dict[str, Colour]  # the top widget's own colour properties by name
    font: Font | None
    client_name: str | None  # the widget that holds the components, None for the window
    client_rect: Rect | None
    components: list[Component]
    tab_order: list[str]
    menu_bar_name: str | None
    menus: list[Menu]
    not_stored_description: str = ""
    run_done_announcement: str = ""

    def texts(self):
        """Every caption that the window shows: its own, its components', its menu's."""
        found = [self.caption]
        found += [component.text for component in self.components if component.text]
        for menu in self.menus:
            found.append(menu.title)
            found += [item.text for item in menu.items if item.text]
        return found


def _rect(node):
    return Rect(*(int(node.find(key).text) for key in ("x", "y", "width", "height")))


def _colour(node):
    return Colour(*(int(node.find(part).text) for part in ("red", "green", "blue")))


def _text_property(widget, name):
    node = widget.find(f"./property[@name='{name}']/string")
    return (node.text or "") if node is not None else ""


def _palette(widget):
    palette = {}
    for group in PALETTE_GROUPS:
        roles = widget.findall(f"./property[@name='palette']/palette/{group}/colorrole")
        palette[group] = {role.get("role"): _colour(role.find("./brush/color")) for role in roles}
    return palette


def _dynamic(widget, name):
    return widget.find(f"./property[@name='{name}'][@stdset='0']")


def _dynamic_text(widget, name):
    node = _dynamic(widget, name)
    return (node.find("./string").text or "") if node is not None else ""


def _place(widget):
    node = _dynamic(widget, "designedPlace")
    if node is None:
        return None
    return int(node.find("./point/x").text), int(node.find("./point/y").text)


def _font(widget):
    families = _dynamic(widget, "fontFamilies")
    if families is None:
        return None
    return Font([string.text for string in families.findall("./stringlist/string")],
                int(_dynamic(widget, "fontPixelSize").find("./number").text),
                _dynamic(widget, "fontGenericFamily").find("./string").text)


def _colours(widget):
    colours = {}
    for node in widget.findall("./property[@stdset='0']"):
        colour = node.find("./color")
        if colour is not None:
            colours[node.get("name")] = _colour(colour)
    return colours


def _component(widget):
    kind = widget.get("class")
    name = widget.get("name")
    rect = _rect(widget.find("./property[@name='geometry']/rect"))
    if kind in EDIT_CLASSES:
        return Component("edit", name, rect, "", None,
                         placeholder=_text_property(widget, "placeholderText"),
                         accessible_name=_text_property(widget, "accessibleName"),
                         item_caption=_dynamic_text(widget, "itemCaption"))
    if kind in BUTTON_CLASSES:
        default = widget.find("./property[@name='default']/bool")
        return Component("button", name, rect, _text_property(widget, "text"), None,
                         default=default is not None and default.text == "true",
                         shortcut=_text_property(widget, "shortcut"))
    if kind in CHECK_CLASSES:
        return Component("check", name, rect, _text_property(widget, "text"), None)
    if kind in BEVEL_CLASSES:
        return Component("bevel", name, rect, "", None)
    if kind in LABEL_CLASSES:
        role = widget.find("./property[@name='palette']/palette/active/"
                           "colorrole[@role='WindowText']/brush/color")
        colour = _colour(role) if role is not None else None
        buddy = widget.find("./property[@name='buddy']/cstring")
        group = _dynamic(widget, "accessibleGroup")
        return Component("label", name, rect, _text_property(widget, "text"), colour,
                         buddy=buddy.text if buddy is not None else None,
                         group=group.find("./string").text if group is not None else "",
                         text_under_point=_dynamic_text(widget, "textUnderPoint"))
    return None


def _menus(window):
    bar = window.find("./widget[@class='QMenuBar']")
    if bar is None:
        return None, []
    actions = {action.get("name"): action for action in window.findall("./action")}
    menus = {menu.get("name"): menu for menu in bar.findall("./widget[@class='QMenu']")}
    result = []
    for entry in bar.findall("./addaction"):
        menu = menus[entry.get("name")]
        submenus = {sub.get("name"): sub for sub in menu.findall("./widget[@class='QMenu']")}
        items = []
        for item in menu.findall("./addaction"):
            name = item.get("name")
            if name == "separator":
                items.append(MenuItem(name, "", True))
                continue
            if name in submenus:
                items.append(MenuItem(name, _text_property(submenus[name], "title"), True,
                                      only_in=_dynamic_text(submenus[name], "onlyIn") or "",
                                      submenu=True))
                continue
            action = actions[name]
            enabled = action.find("./property[@name='enabled']/bool")
            items.append(MenuItem(name, _text_property(action, "text"),
                                  enabled is None or enabled.text != "false",
                                  shortcut=_text_property(action, "shortcut") or "",
                                  only_in=_dynamic_text(action, "onlyIn") or ""))
        result.append(Menu(menu.get("name"), _text_property(menu, "title"), items))
    return bar.get("name"), result


def read_form(path):
    root = ElementTree.parse(path).getroot()
    window = root.find("./widget")
    client = window.find(".//widget[@name='ClientArea']")
    container = client if client is not None else window
    components = [part for part in map(_component, container.findall("./widget"))
                  if part is not None]
    bar_name, menus = _menus(window)
    return Form(
        class_name=window.get("name"),
        caption=_text_property(window, "windowTitle"),
        size=_rect(window.find("./property[@name='geometry']/rect")),
        place=_place(window),
        palette=_palette(window),
        colours=_colours(window),
        font=_font(window),
        client_name=client.get("name") if client is not None else None,
        client_rect=_rect(client.find("./property[@name='geometry']/rect"))
        if client is not None else None,
        components=components,
        tab_order=[stop.text for stop in root.findall("./tabstops/tabstop")],
        menu_bar_name=bar_name,
        menus=menus,
        not_stored_description=_dynamic_text(window, "notStoredDescription"),
        run_done_announcement=_dynamic_text(window, "runDoneAnnouncement"),
    )


def _on_row(label, field):
    """Whether the label stands on the field's row: its middle lies within the field's
    height."""
    middle = label.rect.y + label.rect.height / 2
    return field.rect.y <= middle < field.rect.y + field.rect.height


@dataclasses.dataclass(frozen=True)
class ColumnPlace:
    """A component's place in the window laid out as one column: its position in the column
    (the same for no two components) and its part in a row. part is "heading" (a label over
    the fields below it), "caption" (the label beside a field), "field", "suffix" (a label
    after a field on its row), "note" (a label of no field), "command" (a button) or
    "separator" (a bevel), or "row" in a window of a few rows; first says that it opens a
    section."""
    position: int
    part: str
    first: bool


def _sections(form):
    """The client area cut into sections by the bevels, each a list of its components: the
    long bevels cut it into bands (a band without fields joins the band below it), and a
    tall bevel cuts the bands it crosses into a left and a right column."""
    bevels = [part for part in form.components if part.kind == "bevel"]
    others = [part for part in form.components if part.kind != "bevel"]
    cuts = sorted(bevel.rect.y for bevel in bevels if bevel.rect.width > bevel.rect.height)
    bands = {}
    for part in others:
        band = sum(1 for cut in cuts if cut <= part.rect.y)
        bands.setdefault(band, []).append(part)
    merged = []
    carried = []
    for band in sorted(bands):
        carried += bands[band]
        if any(part.kind != "label" for part in carried):
            merged.append(carried)
            carried = []
    if carried:
        merged.append(carried)
    sections = []
    for band in merged:
        top = min(part.rect.y for part in band)
        bottom = max(part.rect.y + part.rect.height for part in band)
        walls = [bevel.rect.x for bevel in bevels if bevel.rect.height > bevel.rect.width and
                 bevel.rect.y < bottom and top < bevel.rect.y + bevel.rect.height]
        columns = {}
        for part in band:
            columns.setdefault(sum(1 for wall in walls if wall <= part.rect.x), []).append(part)
        sections += [columns[column] for column in sorted(columns)]
    return sections


def column_layout(form):
    """The window as one column of labelled rows, derived from the form: its sections in
    reading order, and in each section the fields and buttons in the tab order, each with the
    labels of its row around it: the label nearest to its left is its caption, labels
    further right on its row that caption no field follow it. A label on no field's row
    heads the first field below it in the tab order that stands right of its left edge, or,
    with none, is a note at the end of its section. Returns {component name: ColumnPlace}."""
    tab = {name: index for index, name in enumerate(form.tab_order)}
    places = {}
    position = 0

    def put(part, role, first=False):
        nonlocal position
        places[part.name] = ColumnPlace(position, role, first)
        position += 1

    for section in _sections(form):
        labels = [part for part in section if part.kind == "label"]
        stops = sorted((part for part in section if part.name in tab),
                       key=lambda part: tab[part.name])
        fields = [part for part in stops if part.kind == "edit"]
        captions = {}
        for field in fields:
            row = [label for label in labels if _on_row_left_of(label, field)]
            if row:
                captions[field.name] = max(row, key=lambda label: label.rect.x)
        captioning = {label.name for label in captions.values()}
        suffixes = {}
        headings = {}
        notes = []
        for label in labels:
            if label.name in captioning:
                continue
            row = [field for field in fields
                   if _on_row(label, field) and field.rect.x < label.rect.x]
            if row:
                owner = max(row, key=lambda field: field.rect.x)
                suffixes.setdefault(owner.name, []).append(label)
                continue
            below = [stop for stop in stops if stop.rect.y > label.rect.y and
                     stop.rect.x >= label.rect.x]
            if below:
                headings.setdefault(below[0].name, []).append(label)
            else:
                notes.append(label)
        first = True
        for stop in stops:
            for label in sorted(headings.get(stop.name, []), key=lambda label: label.rect.y):
                put(label, "heading", first)
                first = False
            if stop.name in captions:
                put(captions[stop.name], "caption", first)
                first = False
            put(stop, "field" if stop.kind == "edit" else "command", first)
            first = False
            for label in sorted(suffixes.get(stop.name, []), key=lambda label: label.rect.x):
                put(label, "suffix")
        for label in sorted(notes, key=lambda label: (label.rect.y, label.rect.x)):
            put(label, "note", first)
            first = False
    for part in form.components:
        if part.kind == "bevel":
            put(part, "separator")
    return places


def reading_order(form):
    """A window of a few rows as one column: its components in the order of their rows, each
    a "row" of its own; a row by the middle of its components' height, so that a caption
    stands before the taller field on its row. Returns {component name: ColumnPlace}."""
    rows = sorted(form.components,
                  key=lambda part: (part.rect.y + part.rect.height / 2, part.rect.x))
    return {part.name: ColumnPlace(position, "row", False) for position, part in enumerate(rows)}

def _on_row_left_of(label, field):
    """Whether the label stands on the field's row, to its left."""
    return _on_row(label, field) and label.rect.x < field.rect.x


def field_names(form):
    """Every field's accessible name, by one rule: its caption is the label nearest to its
    left on its row, or its own accessibleName where the form gives one; inside a group the
    name is the group's and the caption's symbol, "Случай 2: H2". A buddy that the form
    declares must be that caption."""
    labels = [part for part in form.components if part.kind == "label"]
    heads = sorted((label for label in labels if label.group), key=lambda label: label.rect.y)
    names = []
    for field in (part for part in form.components if part.kind == "edit"):
        row = [label for label in labels if _on_row_left_of(label, field)]
        label = max(row, key=lambda label: label.rect.x) if row else None
        buddies = [other.name for other in labels if other.buddy == field.name]
        if buddies and (label is None or buddies != [label.name]):
            raise SystemExit(f"{form.class_name}: {field.name} is the buddy of "
                             f"{', '.join(buddies)}, not of the caption on its row")
        caption = field.accessible_name or (label.text if label else "")
        if not caption.strip():
            raise SystemExit(f"{form.class_name}: {field.name} has no caption on its row "
                             "and no accessibleName")
        group = [head.group for head in heads if head.rect.y <= field.rect.y]
        name = f"{group[-1]}: {caption.strip(' ,=')}" if group else caption
        by_label = not field.accessible_name and not group
        names.append(FieldName(field.name, None if field.accessible_name else label.name,
                               name, by_label))
    return names


def caption_title(caption):
    """What a message calls a field: its caption up to the comma before its unit or up to its
    colon, "Высота подвеса провода, м:" -> "Высота подвеса провода"."""
    return re.split(r"[,:]", caption, maxsplit=1)[0].strip()


def fields(form):
    """The text fields and check boxes of a dialog in its tab order (those outside it after
    them), each named as field_names names it, or a check box by its own text."""
    tab = {name: index for index, name in enumerate(form.tab_order)}
    names = {name.field: name.name for name in field_names(form)}
    parts = sorted((part for part in form.components if part.kind in ("edit", "check")),
                   key=lambda part: tab.get(part.name, len(tab)))
    found = []
    for part in parts:
        caption = names[part.name] if part.kind == "edit" else part.text
        found.append(Field(part.name, part.kind, caption, caption_title(caption),
                           part.item_caption, part.placeholder))
    return found
