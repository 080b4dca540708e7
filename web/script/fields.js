// The main window's fields and its run: each input's change handler, "Выполнить" and the
// fields it writes, a field's text selected as the focus arrives, a clipped text's tool tip,
// and the window's tab order. onInputsChanged runs after each change of the stored inputs.
// A text that is not stored is told in the error box, or, in the column layout and where the
// user has chosen so, under its field, which keeps the focus (and a phone its keyboard).
// The fields take input before the calculator has started: what is typed meanwhile is
// stored, and a press of "Выполнить" runs, once start() hands the calculator over.
function createFields(modal, layouts, form1, onInputsChanged) {
    let calculator = null;
    let api = null;
    const typedBefore = new Set();
    let runPressedBefore = false;
    // The outcome codes of the calculator's C API, from its header.
    const { MESSAGE, ERROR } = StrelaOutcome;
    const client = document.getElementById("ClientArea");
    const field = (number) => document.getElementById("Edit" + number);
    const inputCount = 9;
    const tabStops = Array.from(client.querySelectorAll("[tabindex]"))
        .filter((element) => element.tabIndex > 0)
        .sort((a, b) => a.tabIndex - b.tabIndex);

    const inlineChoiceKey = "strela.inlineErrors";
    let inlineChosen = false;
    try {
        inlineChosen = localStorage.getItem(inlineChoiceKey) === "1";
    } catch (error) {
        // no storage for a page opened this way: the error box
    }
    const inlineErrors = () => inlineChosen || layouts.columnLayout();

    // The choice between the error box and the message under the field, kept for the next
    // visit; the column layout always tells under the field.
    function chooseInlineErrors(chosen) {
        inlineChosen = chosen;
        try {
            localStorage.setItem(inlineChoiceKey, chosen ? "1" : "0");
        } catch (error) {
            // kept for this visit only
        }
        document.documentElement.classList.toggle("inline-errors", chosen);
        layouts.fitScreen();
    }
    document.documentElement.classList.toggle("inline-errors", inlineChosen);

    // Each input's message under it: the error box's text and what it means, read out as it
    // changes; empty and not shown while the field's text is stored.
    const notStoredText = document.getElementById("NotStoredDescription").textContent;
    const messages = [];
    for (let number = 1; number <= inputCount; ++number) {
        const input = field(number);
        const message = document.createElement("div");
        message.id = input.id + "Message";
        message.className = "field-message";
        message.setAttribute("role", "alert");
        message.hidden = true;
        // Under the field in the designed layout too, in room that the layout makes for it.
        message.style.left = input.style.left;
        message.style.minWidth = input.style.width;
        message.style.setProperty("--stack", "1000");
        input.after(message);
        messages[number] = message;
    }

    // The run's note of the inputs it did not take, at the head of the results.
    const runNote = document.createElement("div");
    runNote.id = "RunNote";
    runNote.className = "run-note";
    runNote.hidden = true;
    document.getElementById("Label28").before(runNote);

    function showMessage(number, text) {
        const message = messages[number];
        const shown = text === null ? "" : text + "\n" + notStoredText;
        // Each keystroke comes here: the designed window makes room again only for a message
        // that changed.
        const changed = message.textContent !== shown || message.hidden !== (text === null);
        if (message.textContent !== shown)
            message.textContent = shown;
        message.hidden = text === null;
        if (changed && !layouts.columnLayout())
            layouts.fitScreen();
        if (text === null)
            return;
        field(number).setAttribute("aria-describedby", message.id);
        // The message of the field being typed stands above "Выполнить" with the field.
        if (document.activeElement === field(number))
            layouts.keepAboveCommand(message);
    }

    // Edit1Change to Edit9Change: a text that is not stored shows the error box, or its
    // message under the field.
    function inputChanged(number) {
        if (calculator === null) {
            typedBefore.add(number);
            return;
        }
        const message = storeInput(number);
        if (message !== null && !inlineErrors())
            modal.showErrorBox(message);
    }

    // The fields whose texts are not stored, by number.
    function notStored() {
        const numbers = [];
        for (let number = 1; number <= inputCount; ++number)
            if (field(number).classList.contains("not-stored"))
                numbers.push(number);
        return numbers;
    }

    // The change handler without its error box: the error box's text, or null when the text
    // was stored. A field whose text was not stored is drawn in the warning colour until a
    // text of it converts again.
    function storeInput(number) {
        const input = field(number);
        const outcome = calculator.withText(
            input.value, (address) => api._strela_input_changed(number, address));
        const message = outcome === ERROR ? calculator.message() : null;
        markNotStored(input, outcome === ERROR);
        showMessage(number, message);
        markOutdated();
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
            const number = Number(input.id.slice(4));
            if (messages[number])
                showMessage(number, null);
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
        if (calculator === null) {
            runPressedBefore = true;
            return;
        }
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
        resultsFrom = count > 0 ? inputTexts() : resultsFrom;
        markOutdated();
        announceRun(outcome === MESSAGE || outcome === ERROR ? calculator.message() : null);
        showResults();
        if (outcome === MESSAGE)
            modal.showMessageDialog(calculator.message());
        else if (outcome === ERROR)
            modal.showErrorBox(calculator.message());
    }

    // The input texts that the shown results come from, or null before any: printed, results
    // that other texts have outdated say so (on the screen nothing marks them).
    let resultsFrom = null;
    const inputTexts = () => Array.from({ length: inputCount }, (_, at) => field(at + 1).value);
    function markOutdated() {
        const outdated = resultsFrom !== null &&
            inputTexts().some((text, at) => text !== resultsFrom[at]);
        document.body.classList.toggle("results-outdated", outdated);
    }

    // In the column layout the results begin far below the inputs: after a run they are
    // scrolled into view, under the message of each input whose text the run did not take.
    function showResults() {
        if (!layouts.columnLayout())
            return;
        const note = runNote;
        note.replaceChildren();
        for (const number of notStored()) {
            if (messages[number].hidden)
                continue;
            const line = document.createElement("a");
            line.href = "#";
            line.className = "run-note-line";
            line.textContent =
                messages[number].textContent.split("\n")[0] + " — " + inputName(number);
            line.addEventListener("click", (event) => {
                event.preventDefault();
                field(number).focus();
            });
            note.append(line);
        }
        note.hidden = note.childElementCount === 0;
        (note.hidden ? document.getElementById("Label28") : note).scrollIntoView(
            { block: "start" });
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

    // The window's tab order, and the links of the run's note while it is shown after
    // "Выполнить", which it follows on the screen.
    function tabOrder() {
        const links = runNote.getClientRects().length === 0 ? [] :
            Array.from(runNote.querySelectorAll("a"));
        const after = tabStops.indexOf(document.getElementById("Button1")) + 1;
        return [...tabStops.slice(0, after), ...links, ...tabStops.slice(after)];
    }

    // The action of Tab in the main window, or null for another key: it goes round the
    // window's tab order, from the last stop back to the first.
    function tabKey(event) {
        if (event.key !== "Tab" || event.altKey || event.ctrlKey || event.metaKey ||
            !form1.contains(event.target))
            return null;
        return () => {
            const stops = tabOrder();
            const at = stops.indexOf(document.activeElement);
            const step = event.shiftKey ? -1 : 1;
            const next = at < 0 ? 0 : (at + step + stops.length) % stops.length;
            stops[next].focus();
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

    // The calculator has started: the texts typed before are stored, in the fields' order, the
    // first that is not told in the error box as the change handler would have told it, which
    // would have kept "Выполнить" from being pressed; else a press before is run now. Gives
    // whether anything was typed.
    function start(started) {
        calculator = started;
        api = started.api;
        let message = null;
        for (let number = 1; number <= inputCount; ++number) {
            if (typedBefore.has(number)) {
                const refused = storeInput(number);
                message = message === null ? refused : message;
            }
        }
        if (message !== null && !inlineErrors())
            modal.showErrorBox(message);
        else if (runPressedBefore)
            button1Click();
        return typedBefore.size > 0;
    }

    // An input's name: the caption that labels it.
    const inputName = (number) =>
        document.getElementById(field(number).getAttribute("aria-labelledby")).textContent;

    return {
        start,
        field,
        inputCount,
        inputName,
        markOutdated,
        storeInput,
        markNotStored,
        updateClippedHint,
        tabKey,
        runKey,
        inlineErrors,
        inlineChosen: () => inlineChosen,
        chooseInlineErrors,
    };
}
