// The main window's menu bar: a click on a title opens its menu, pointing at another title
// with one open opens that one instead, a click on an item chooses it, a click elsewhere
// closes. The keys, which the page's keyboard dispatcher (keys.js) asks for: F10 takes the
// keyboard to the menu, where the arrows move through the items and the menus, Enter
// chooses, Escape and Tab leave; the shortcuts that the form gives the items run their
// commands, by the keys' places, so that they work under any keyboard layout, where the
// browser lets a page take them. commands holds each item's command by the item's name.
function createMenus(form1, commands) {
    const menus = Array.from(form1.querySelectorAll(".menu"));
    const shortcutItems = Array.from(form1.querySelectorAll(".menu-item[data-shortcut]"));
    const disabled = (item) => item.getAttribute("aria-disabled") === "true";

    function close() {
        menus.forEach((menu) => menu.classList.remove("open"));
        form1.querySelectorAll(".menu-item.current").forEach(
            (item) => item.classList.remove("current"));
    }

    const openIndex = () => menus.findIndex((menu) => menu.classList.contains("open"));

    function enabledItems(menu) {
        return Array.from(menu.querySelectorAll(".menu-item")).filter((item) => !disabled(item));
    }

    function highlight(items, index) {
        items.forEach((item, at) => item.classList.toggle("current", at === index));
    }

    // Opens a menu from the keyboard, its first item that can be chosen highlighted.
    function openByKeyboard(index) {
        close();
        menus[index].classList.add("open");
        highlight(enabledItems(menus[index]), 0);
    }

    // An item chosen: its menu closes and its command, if it has one, runs.
    function choose(item) {
        close();
        const command = commands[item.id];
        if (command)
            command();
    }

    for (const menu of menus) {
        const titleElement = menu.querySelector(".menu-title");
        titleElement.addEventListener("click", (event) => {
            event.stopPropagation();
            const wasOpen = menu.classList.contains("open");
            close();
            if (!wasOpen)
                menu.classList.add("open");
        });
        titleElement.addEventListener("mouseenter", () => {
            if (menus.some((other) => other !== menu && other.classList.contains("open"))) {
                close();
                menu.classList.add("open");
            }
        });
        for (const item of menu.querySelectorAll(".menu-item")) {
            item.addEventListener("click", (event) => {
                event.stopPropagation();
                if (!disabled(item))
                    choose(item);
            });
        }
    }
    // The menu takes no focus: the field that had it keeps it.
    form1.querySelector(".menubar").addEventListener("mousedown",
                                                     (event) => event.preventDefault());
    document.addEventListener("click", close);

    // The action of a key while a menu is open, or null when the key is not the menu's.
    function openMenuKey(event) {
        const open = openIndex();
        if (open < 0)
            return null;
        const items = enabledItems(menus[open]);
        const at = items.findIndex((item) => item.classList.contains("current"));
        const moves = {
            ArrowDown: () => highlight(items, (at + 1) % items.length),
            ArrowUp: () => highlight(items, (at - 1 + items.length) % items.length),
            ArrowRight: () => openByKeyboard((open + 1) % menus.length),
            ArrowLeft: () => openByKeyboard((open - 1 + menus.length) % menus.length),
            Enter: () => { if (at >= 0) items[at].click(); },
            Escape: close,
            Tab: close,
            F10: close,
        };
        return moves[event.key] || null;
    }

    function pressed(event, shortcut) {
        const keys = shortcut.split("+");
        const key = keys.pop();
        return event.ctrlKey === keys.includes("Ctrl") &&
            event.shiftKey === keys.includes("Shift") &&
            event.altKey === keys.includes("Alt") && event.code === "Key" + key;
    }

    // The action of F10 or of an item's shortcut when no menu takes the key, or null.
    function menuBarKey(event) {
        if (event.key === "F10")
            return () => openByKeyboard(0);
        const item = shortcutItems.find((candidate) => pressed(event, candidate.dataset.shortcut));
        return item && !disabled(item) ? () => choose(item) : null;
    }

    return { openMenuKey, menuBarKey };
}
