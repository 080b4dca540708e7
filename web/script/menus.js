// The main window's menu bar, as a desktop's menu bar behaves and as a screen reader follows
// it: the title or item that the keyboard is on has the focus, a title tells whether its
// menu is open (aria-expanded). A click on a title opens its menu, pointing at another title
// with one open opens that one instead, a click on an item chooses it, a click elsewhere
// closes. The keys, which the page's keyboard dispatcher (keys.js) asks for: F10, or Alt
// pressed and let go alone, puts the keyboard on "Файл" on the menu bar, where Left and
// Right go along the bar and Down or Enter opens the menu; Alt+Ф or Alt+F (the letter in the
// Russian or the Latin layout) opens "Файл" at once. In an open menu Up and Down move
// through its items, Left and Right to the next menu, Enter chooses, Escape goes back to
// the bar; Escape, F10 or Alt there, or Tab anywhere, leave the menu bar, and the focus goes
// back where it was. The shortcuts that the form gives the items run their commands, by the
// keys' places, so that they work under any keyboard layout, where the browser lets a page
// take them. commands holds each item's command by the item's name.
function createMenus(form1, commands) {
    const menus = Array.from(form1.querySelectorAll(".menu"));
    const titles = menus.map((menu) => menu.querySelector(".menu-title"));
    const shortcutItems = Array.from(form1.querySelectorAll(".menu-item[data-shortcut]"));
    const disabled = (item) => item.getAttribute("aria-disabled") === "true";
    // Where the focus goes back to when the keyboard leaves the menu bar; null while the
    // keyboard is not on it.
    let returnFocus = null;

    function closeMenus() {
        menus.forEach((menu) => menu.classList.remove("open"));
        titles.forEach((title) => title.setAttribute("aria-expanded", "false"));
        form1.querySelectorAll(".menu-item.current").forEach(
            (item) => item.classList.remove("current"));
    }

    // Every menu closed and the keyboard off the bar, the focus where it was.
    function close() {
        closeMenus();
        titles.forEach((title) => title.classList.remove("current"));
        const back = returnFocus;
        returnFocus = null;
        if (back !== null && back.isConnected && form1.contains(document.activeElement))
            back.focus();
    }

    const openIndex = () => menus.findIndex((menu) => menu.classList.contains("open"));
    const selectedIndex = () => titles.findIndex((title) => title.classList.contains("current"));

    function enabledItems(menu) {
        return Array.from(menu.querySelectorAll(".menu-item")).filter((item) => !disabled(item));
    }

    function holdKeyboard() {
        if (returnFocus === null)
            returnFocus = document.activeElement;
    }

    function highlight(items, index) {
        items.forEach((item, at) => item.classList.toggle("current", at === index));
        if (index >= 0 && index < items.length)
            items[index].focus();
    }

    function open(index) {
        closeMenus();
        menus[index].classList.add("open");
        titles[index].setAttribute("aria-expanded", "true");
    }

    // The keyboard on a title of the bar, its menu closed.
    function select(index) {
        holdKeyboard();
        closeMenus();
        titles.forEach((title, at) => title.classList.toggle("current", at === index));
        titles[index].focus();
    }

    // Opens a menu from the keyboard, its first item that can be chosen focused.
    function openByKeyboard(index) {
        holdKeyboard();
        titles.forEach((title, at) => title.classList.toggle("current", at === index));
        open(index);
        const items = enabledItems(menus[index]);
        if (items.length > 0)
            highlight(items, 0);
        else
            titles[index].focus();
    }

    // An item chosen: its menu closes and its command, if it has one, runs.
    function choose(item) {
        close();
        const command = commands[item.id];
        if (command)
            command();
    }

    menus.forEach((menu, index) => {
        const titleElement = titles[index];
        titleElement.addEventListener("click", (event) => {
            event.stopPropagation();
            if (menu.classList.contains("open"))
                close();
            else
                open(index);
        });
        titleElement.addEventListener("mouseenter", () => {
            if (menus.some((other) => other !== menu && other.classList.contains("open")))
                open(index);
        });
        for (const item of menu.querySelectorAll(".menu-item")) {
            item.addEventListener("click", (event) => {
                event.stopPropagation();
                if (!disabled(item))
                    choose(item);
            });
        }
    });
    // A click takes no focus to the menu: the field that had it keeps it.
    form1.querySelector(".menubar").addEventListener("mousedown",
                                                     (event) => event.preventDefault());
    document.addEventListener("click", close);

    // The action of a key while a menu is open or the keyboard is on the bar, or null when
    // the key is not the menu's.
    function openMenuKey(event) {
        const opened = openIndex();
        if (opened < 0) {
            const selected = selectedIndex();
            if (selected < 0)
                return null;
            const onBar = {
                ArrowDown: () => openByKeyboard(selected),
                Enter: () => openByKeyboard(selected),
                ArrowRight: () => select((selected + 1) % menus.length),
                ArrowLeft: () => select((selected - 1 + menus.length) % menus.length),
                Escape: close,
                Tab: close,
                F10: close,
            };
            return onBar[event.key] || (event.key.length === 1 ? () => {} : null);
        }
        const items = enabledItems(menus[opened]);
        const at = items.findIndex((item) => item.classList.contains("current"));
        const moves = {
            ArrowDown: () => highlight(items, (at + 1) % items.length),
            ArrowUp: () => highlight(items, (at - 1 + items.length) % items.length),
            ArrowRight: () => openByKeyboard((opened + 1) % menus.length),
            ArrowLeft: () => openByKeyboard((opened - 1 + menus.length) % menus.length),
            Enter: () => { if (at >= 0) items[at].click(); },
            // Back to the bar when the keyboard brought it there, else out of the menu.
            Escape: () => (returnFocus !== null ? select(opened) : close()),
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

    // Alt with the letter of "Файл" in either layout: by the letter, not the key's place,
    // since Ф and F lie on different keys.
    const fileMenuLetters = ["ф", "f"];

    // The action of F10, Alt with a letter or an item's shortcut when no menu takes the key,
    // or null.
    function menuBarKey(event) {
        if (event.key === "F10" && !event.altKey && !event.ctrlKey && !event.shiftKey)
            return () => select(0);
        if (event.altKey && !event.ctrlKey && !event.metaKey && event.key.length === 1)
            return fileMenuLetters.includes(event.key.toLowerCase()) ? () => openByKeyboard(0)
                                                                      : () => {};
        const item = shortcutItems.find((candidate) => pressed(event, candidate.dataset.shortcut));
        return item && !disabled(item) ? () => choose(item) : null;
    }

    // Alt let go with no other key pressed since it went down puts the keyboard on the bar,
    // or takes it off.
    let altAlone = false;
    function noteKeyDown(event) {
        altAlone = event.key === "Alt" && !event.ctrlKey && !event.shiftKey && !event.metaKey;
    }
    function altReleased(event) {
        if (event.key !== "Alt" || !altAlone)
            return null;
        altAlone = false;
        return () => (returnFocus !== null || openIndex() >= 0 ? close() : select(0));
    }

    return { openMenuKey, menuBarKey, noteKeyDown, altReleased };
}
