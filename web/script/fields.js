// The main window's fields and its run: each input's change handler, "Выполнить" and the
// fields it writes, a field's text selected as the focus arrives, a clipped text's tool tip,
// and the window's tab order. onInputsChanged runs after each change of the stored inputs.
function createFields(calculator, modal, form1, onInputsChanged) {
    const { api } = calculator;
    // The outcome codes of the calculator's C API, from its header.
    const { MESSAGE, ERROR } = StrelaOutcome;
    const client = document.getElementById("ClientArea");
    const field = (number) => document.getElementById("Edit" + number);
    const inputCount = 9;
    const tabStops = Array.from(client.querySelectorAll("[tabindex]"))
        .filter((element) => element.tabIndex > 0)
        .sort((a, b) => a.tabIndex - b.tabIndex);

    // Edit1Change to Edit9Change: a text that is not stored shows the error box.
    function inputChanged(number) {
        const message = storeInput(number);
        if (message !== null)
            modal.showErrorBox(message);
    }

    // The change handler without its error box: the error box's text, or null when the text
    // was stored. A field whose text was not stored is drawn in the warning colour until a
    // text of it converts again.
    function storeInput(number) {
        const input = field(number);
        const outcome = calculator.withText(
            input.value, (address) => api._strela_input_changed(number, address));
        markNotStored(input, outcome === ERROR);
        const message = outcome === ERROR ? calculator.message() : null;
        onInputsChanged();
        return message;
    }

    function markNotStored(input, notStored) {
        input.classList.toggle("not-stored", notStored);
        // A screen reader hears the mark as the field's invalid state and its description.
        if (notStored) {
            input.setAttribute("aria-invalid", "true");
            input.setAttribute("aria-describedby", "NotStoredDescription");
        } else {
            input.removeAttribute("aria-invalid");
            input.removeAttribute("aria-describedby");
        }
    }

    // A field narrower than its text shows the whole text as its tool tip.
    function updateClippedHint(edit) {
        if (edit.scrollWidth > edit.clientWidth)
            edit.title = edit.value;
        else
            edit.removeAttribute("title");
    }

    // The items of the last run are disabled until this run has published its last value.
    function button1Click() {
        enableRunItems(false);
        const outcome = api._strela_run();
        const count = api._strela_published_count();
        for (let index = 0; index < count; ++index) {
            const result = field(api._strela_published_field(index));
            result.value = calculator.text(api._strela_published_text(index));
            result.scrollLeft = 0; // a long text shows its first digits
            updateClippedHint(result);
        }
        enableRunItems(api._strela_run_complete() === 1);
        announceRun(outcome === MESSAGE || outcome === ERROR ? calculator.message() : null);
        if (outcome === MESSAGE)
            modal.showMessageDialog(calculator.message());
        else if (outcome === ERROR)
            modal.showErrorBox(calculator.message());
    }

    // Each run is told once to a screen reader, politely: that it is done, or its message.
    function announceRun(message) {
        const region = document.getElementById("RunAnnouncement");
        region.textContent = "";
        region.textContent = message === null ? region.dataset.done : message;
    }

    function enableRunItems(enabled) {
        for (const name of ["N7", "N8"]) {
            const item = document.getElementById(name);
            if (item)
                item.setAttribute("aria-disabled", enabled ? "false" : "true");
        }
    }

    // A field selects its whole text when the focus arrives by the keyboard or from the
    // program, not when it is clicked or when the focus comes back after a dialog.
    let pointerFocus = false;
    client.addEventListener("pointerdown", () => { pointerFocus = true; }, true);
    document.addEventListener("pointerup", () => { pointerFocus = false; }, true);
    client.addEventListener("focusin", (event) => {
        const target = event.target;
        if (target.classList.contains("edit") && !pointerFocus && !modal.returningFocus())
            target.select();
    });
    // A double click selects the field's whole number, not a part between its marks.
    client.addEventListener("dblclick", (event) => {
        if (event.target.classList.contains("edit"))
            event.target.select();
    });
    client.addEventListener("input", (event) => {
        if (event.target.classList.contains("edit"))
            updateClippedHint(event.target);
    });
    // A phone opens its keyboard of digits and the decimal mark for the inputs.
    for (let number = 1; number <= inputCount; ++number) {
        field(number).inputMode = "decimal";
        field(number).addEventListener("input", () => inputChanged(number));
    }
    document.getElementById("Button1").addEventListener("click", button1Click);

    // The action of Tab in the main window, or null for another key: it goes round the
    // window's tab order, from the last stop back to the first.
    function tabKey(event) {
        if (event.key !== "Tab" || event.altKey || event.ctrlKey || event.metaKey ||
            !form1.contains(event.target))
            return null;
        return () => {
            const at = tabStops.indexOf(document.activeElement);
            const step = event.shiftKey ? -1 : 1;
            const next = at < 0 ? 0 : (at + step + tabStops.length) % tabStops.length;
            tabStops[next].focus();
        };
    }

    // The action of the button's key (F9, from the form) in the main window, or null for
    // another key: it presses "Выполнить" wherever the focus is.
    const runButton = document.getElementById("Button1");
    function runKey(event) {
        if (event.key !== runButton.dataset.shortcut || event.altKey || event.ctrlKey ||
            event.metaKey || event.shiftKey)
            return null;
        return () => runButton.click();
    }

    return {
        field,
        inputCount,
        storeInput,
        markNotStored,
        updateClippedHint,
        tabKey,
        runKey,
    };
}
