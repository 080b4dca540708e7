// The page's one listener of keys. A key's action is found by the first of these rules that
// has one; the action replaces what the browser would do with the key, and a key without an
// action is the focused control's own:
//   1. While a dialog is open, only the top dialog's rules (modal.js): Escape does what it
//      says, or nothing, and never lets the browser close it; Enter where the focus is not
//      on a button does what it says; Tab stays where it says so.
//   2. Once the program has ended, no key is the program's.
//   3. With a menu open, the menu's keys: the arrows, Enter, Escape, Tab and F10.
//   4. F10, Alt and the menu items' shortcuts, then F9, which runs, and Tab, which goes
//      round the main window's tab order.
// Alt pressed and let go alone is the menu bar's too (menus.js), by the same rules.
function connectKeys(modal, menus, fields, form1) {
    function dialogKey(event, rules) {
        if (event.key === "Escape")
            return rules.escape || (() => {});
        const target = event.composedPath()[0];
        if (event.key === "Enter" && rules.enter && target.tagName !== "BUTTON")
            return rules.enter;
        if (event.key === "Tab" && rules.keepFocus)
            return () => {};
        return null;
    }

    function action(event) {
        const rules = modal.topRules();
        if (rules !== null)
            return dialogKey(event, rules);
        if (!form1.isConnected)
            return null;
        return menus.openMenuKey(event) || menus.menuBarKey(event) || fields.runKey(event) ||
            fields.tabKey(event);
    }

    document.addEventListener("keydown", (event) => {
        menus.noteKeyDown(event);
        const run = action(event);
        if (run === null)
            return;
        event.preventDefault();
        run();
    });
    document.addEventListener("keyup", (event) => {
        if (modal.topRules() !== null || !form1.isConnected)
            return;
        const run = menus.altReleased(event);
        if (run === null)
            return;
        event.preventDefault();
        run();
    });
}
