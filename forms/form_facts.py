"""The facts of strela's two windows, read from their Qt Designer forms ui/Unit1.ui and
ui/Unit2.ui: the one reader of the forms for everything built from them besides uic.

A form holds the window's caption, size, palette and components; what Qt Designer has no
property for is a dynamic property of the top widget (stdset="0"):

    designedPlace      point       the window's left and top on the screen
    fontFamilies       stringlist  the window's font, the designed family first, then its
                                   replacements where it is missing
    fontPixelSize      number      the font's height in pixels
    fontGenericFamily  string      the generic family after the list: "sans-serif"
    any colour         color       a colour of the classic look that no palette role holds
"""

import dataclasses
import xml.etree.ElementTree as ElementTree

# Components as the forms name their classes.
EDIT_CLASSES = {"QLineEdit", "TAutoSelectEdit"}
BUTTON_CLASSES = {"QPushButton", "TEnterButton"}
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
    """One component of a client area: kind is "edit", "button", "bevel" or "label"."""
    kind: str
    name: str
    rect: Rect
    text: str
    colour: Colour | None  # the label's own text colour


@dataclasses.dataclass(frozen=True)
class MenuItem:
    name: str  # "separator" for a separator
    text: str
    enabled: bool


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
    place: tuple[int, int]  # left, top
    palette: dict[str, dict[str, Colour]]  # group, role: colour
    colours: dict[str, Colour]  # the top widget's own colour properties by name
    font: Font | None
    client_name: str | None  # the widget that holds the components, None for the window
    client_rect: Rect | None
    components: list[Component]
    tab_order: list[str]
    menu_bar_name: str | None
    menus: list[Menu]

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


def _place(path, widget):
    node = _dynamic(widget, "designedPlace")
    if node is None:
        raise SystemExit(f"{path}: the top widget has no designedPlace")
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
        return Component("edit", name, rect, "", None)
    if kind in BUTTON_CLASSES:
        return Component("button", name, rect, _text_property(widget, "text"), None)
    if kind in BEVEL_CLASSES:
        return Component("bevel", name, rect, "", None)
    if kind in LABEL_CLASSES:
        role = widget.find("./property[@name='palette']/palette/active/"
                           "colorrole[@role='WindowText']/brush/color")
        colour = _colour(role) if role is not None else None
        return Component("label", name, rect, _text_property(widget, "text"), colour)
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
        items = []
        for item in menu.findall("./addaction"):
            name = item.get("name")
            if name == "separator":
                items.append(MenuItem(name, "", True))
                continue
            action = actions[name]
            enabled = action.find("./property[@name='enabled']/bool")
            items.append(MenuItem(name, _text_property(action, "text"),
                                  enabled is None or enabled.text != "false"))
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
        place=_place(path, window),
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
    )
