// The behaviour of the strela page: the main window's handlers, its menu, the information
// window, the report's parameters, the two dialogs, the work kept in a file, in a link and
// for the next visit, and the hosted build's offline copy. Every conversion, every run, every
// text shown and every file or link read or written comes from the calculator module; this
// script only moves texts between it and the page.
"use strict";

(function () {
    // The outcome codes of the calculator's C API, from its header.
    const { MESSAGE, ERROR } = StrelaOutcome;

    const title = document.body.dataset.title;
    const desktop = document.getElementById("Desktop");
    const screenArea = document.getElementById("Screen");
    const form1 = document.getElementById("TForm1");
    const client = document.getElementById("ClientArea");
    const field = (number) => document.getElementById("Edit" + number);
    const inputCount = 9;
    const tabStops = Array.from(client.querySelectorAll("[tabindex]"))
        .filter((element) => element.tabIndex > 0)
        .sort((a, b) => a.tabIndex - b.tabIndex);
    const markOverride = new URLSearchParams(location.search).get("mark");

    let strela = null;
    let scale = 1;

    // ---- The calculator module ----

    function withText(text, call) {
        const size = strela.lengthBytesUTF8(text) + 1;
        const address = strela._malloc(size);
        try {
            strela.stringToUTF8(text, address, size);
            return call(address);
        } finally {
            strela._free(address);
        }
    }

    // The decimal mark: the one that ?mark= gives, else the one chosen beside the inputs at
    // an earlier visit, else that of the browser's language. Its sign beside the inputs shows
    // the mark in force, and choosing there changes it and keeps it for the next visit.
    const markChoice = document.getElementById("DecimalMarkChoice");
    const keptMarkKey = "strela.decimalMark";

    function keptMark() {
        try {
            return localStorage.getItem(keptMarkKey);
        } catch (error) {
            return null; // no storage for a page opened this way
        }
    }

    let chosenMark = markOverride !== null ? markOverride : keptMark();

    function loadDecimalMark() {
        // A mark that cannot be one counts as none given: the next one in precedence decides.
        const loaded = [chosenMark, keptMark()].some((mark) => mark !== null &&
            withText(mark, (address) => strela._strela_load_decimal_mark(address)));
        if (!loaded)
            strela._strela_load_decimal_mark(0);
        // A mark that ?mark= gave besides the two offered is shown as a choice of its own.
        const mark = strela.UTF8ToString(strela._strela_decimal_mark());
        if (!Array.from(markChoice.options).some((option) => option.value === mark))
            markChoice.add(new Option(mark, mark));
        markChoice.value = mark;
    }

    function chooseDecimalMark() {
        chosenMark = markChoice.value;
        try {
            localStorage.setItem(keptMarkKey, chosenMark);
        } catch (error) {
            // kept for this visit only
        }
        loadDecimalMark();
    }

    function messageText() {
        return strela.UTF8ToString(strela._strela_message_text());
    }

    // ---- Modal display: the other windows take no input while a dialog is open ----

    const openDialogs = [];

    function showModal(windowElement, focusElement, onClose) {
        const layer = document.createElement("div");
        layer.className = "modal-layer";
        const returnFocus = document.activeElement;
        const beneath = [form1, ...openDialogs.map((dialog) => dialog.layer)];
        beneath.forEach((element) => { element.inert = true; });
        const dialog = { layer: layer, beneath: beneath, returnFocus: returnFocus };
        openDialogs.push(dialog);
        layer.appendChild(windowElement);
        document.body.appendChild(layer);
        focusElement.focus();
        return function close() {
            if (!layer.isConnected)
                return;
            layer.remove();
            openDialogs.splice(openDialogs.indexOf(dialog), 1);
            beneath.forEach((element) => { element.inert = false; });
            // The focus comes back as it was, without selecting the field's text.
            if (returnFocus && returnFocus.isConnected) {
                restoringFocus = true;
                returnFocus.focus();
                restoringFocus = false;
            }
            if (onClose)
                onClose();
        };
    }

    // A dialog window: the caption bar with the title, its close box, and a client area.
    function dialogWindow(caption) {
        const windowElement = document.createElement("div");
        windowElement.className = "window dialog";
        // A dialog's face is the colour of button faces.
        windowElement.style.setProperty("--face", "var(--button-face)");
        const bar = document.createElement("div");
        bar.className = "caption";
        const text = document.createElement("span");
        text.className = "caption-text";
        text.textContent = caption;
        const closeBox = document.createElement("button");
        closeBox.className = "close-box";
        closeBox.type = "button";
        closeBox.tabIndex = -1;
        closeBox.setAttribute("aria-label", "Закрыть");
        bar.append(text, closeBox);
        const body = document.createElement("div");
        body.className = "client dialog-client";
        windowElement.append(bar, body);
        return { windowElement: windowElement, body: body, closeBox: closeBox };
    }

    // The message dialog and the error box: a text and one button "OK", which has the focus
    // and which Enter, Space and Escape press; the close box closes too. A screen reader
    // hears either as an alert dialog named by its caption and described by its text.
    function showTextDialog(text, withErrorIcon, ids, onClose) {
        const parts = dialogWindow(title);
        const caption = parts.windowElement.querySelector(".caption-text");
        caption.id = ids.window + "Caption";
        parts.windowElement.setAttribute("role", "alertdialog");
        parts.windowElement.setAttribute("aria-modal", "true");
        parts.windowElement.setAttribute("aria-labelledby", caption.id);
        parts.windowElement.setAttribute("aria-describedby", ids.text);
        const row = document.createElement("div");
        row.className = "dialog-body";
        if (withErrorIcon) {
            const icon = document.createElementNS("http://www.w3.org/2000/svg", "svg");
            icon.setAttribute("class", "error-icon");
            icon.setAttribute("viewBox", "0 0 32 32");
            icon.innerHTML = '<circle cx="16" cy="16" r="15" fill="#e00000" stroke="#800000"/>' +
                '<path d="M10 10 L22 22 M22 10 L10 22" stroke="#fff" stroke-width="3.5"/>';
            row.appendChild(icon);
        }
        const message = document.createElement("div");
        message.className = "dialog-text";
        message.id = ids.text;
        message.textContent = text;
        // No line wider than half the screen, unless one word is wider.
        message.style.maxWidth = Math.floor(screenWidth() / 2) + "px";
        row.appendChild(message);
        const ok = document.createElement("button");
        ok.className = "button";
        ok.type = "button";
        ok.id = ids.button;
        ok.textContent = "OK";
        parts.body.append(row, ok);
        parts.windowElement.id = ids.window;
        const close = showModal(parts.windowElement, ok, onClose);
        placeDialog(parts.windowElement, parts.windowElement, null);
        ok.addEventListener("click", close);
        parts.closeBox.addEventListener("click", close);
        parts.windowElement.addEventListener("keydown", (event) => {
            if (event.key === "Escape") {
                event.preventDefault();
                close();
            } else if (event.key === "Tab") {
                event.preventDefault();
            }
        });
    }

    // onClose, if given, runs once the dialog is closed and the focus is back.
    function showMessageDialog(text, onClose) {
        showTextDialog(text, false, { window: "MessageForm", text: "Message", button: "OK" },
                       onClose);
    }

    function showErrorBox(text) {
        showTextDialog(text, true, { window: "ErrorBox", text: "ErrorText", button: "ErrorOK" });
    }

    // ---- The main window's handlers ----

    // A field whose text was not stored is drawn in the warning colour until a text of it
    // converts again.
    function inputChanged(number) {
        const message = storeInput(number);
        if (message !== null)
            showErrorBox(message);
    }

    // The change handler without its error box: the error box's text, or null when the text
    // was stored. The inputs as they now stand are kept for the next visit.
    function storeInput(number) {
        const input = field(number);
        const outcome = withText(input.value,
                                 (address) => strela._strela_input_changed(number, address));
        markNotStored(input, outcome === ERROR);
        const message = outcome === ERROR ? messageText() : null;
        keepInputs();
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
        const clipped = edit.scrollWidth > edit.clientWidth;
        if (clipped)
            edit.title = edit.value;
        else
            edit.removeAttribute("title");
    }

    // The items of the last run are disabled until this run has published its last value.
    function button1Click() {
        enableRunItems(false);
        const outcome = strela._strela_run();
        const count = strela._strela_published_count();
        for (let index = 0; index < count; ++index) {
            const result = field(strela._strela_published_field(index));
            result.value = strela.UTF8ToString(strela._strela_published_text(index));
            result.scrollLeft = 0; // a long text shows its first digits
            updateClippedHint(result);
        }
        enableRunItems(strela._strela_run_complete() === 1);
        announceRun(outcome === MESSAGE || outcome === ERROR ? messageText() : null);
        if (outcome === MESSAGE)
            showMessageDialog(messageText());
        else if (outcome === ERROR)
            showErrorBox(messageText());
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

    // A text goes where the browser saves what it downloads, under the name given; a page has
    // no file dialog of its own.
    function download(text, type, name) {
        const link = document.createElement("a");
        link.href = URL.createObjectURL(new Blob([text], { type: type }));
        link.download = name;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    }

    // "Сохранить отчёт…": the report of the last run, as strela-report.html.
    function n7Click() {
        download(strela.UTF8ToString(strela._strela_report_document()), "text/html",
                 strela.UTF8ToString(strela._strela_report_file_name()));
    }

    // Texts on the clipboard by their types: through the copy command, which a page opened
    // from disk may give too; where the browser refuses it, through the clipboard's own
    // interface.
    function copyToClipboard(texts) {
        const copy = (event) => {
            for (const [type, text] of Object.entries(texts))
                event.clipboardData.setData(type, text);
            event.preventDefault();
        };
        document.addEventListener("copy", copy);
        let copied = false;
        try {
            copied = document.execCommand("copy");
        } finally {
            document.removeEventListener("copy", copy);
        }
        if (copied)
            return;
        if (!navigator.clipboard) {
            showErrorBox("Буфер обмена недоступен.");
            return;
        }
        navigator.clipboard.writeText(texts["text/plain"]).catch(
            (error) => showErrorBox("Буфер обмена недоступен: " + error.message));
    }

    // "Копировать результаты": the inputs and results of the last run on the clipboard, as
    // tab-separated lines and as an HTML table.
    function n8Click() {
        copyToClipboard({
            "text/plain": strela.UTF8ToString(strela._strela_results_tab_separated()),
            "text/html": strela.UTF8ToString(strela._strela_results_html()),
        });
    }

    // ---- The work kept and passed on: the inputs file, the link, the last inputs ----

    const keptInputsKey = "strela.inputs";
    const fileExtension = () => strela.UTF8ToString(strela._strela_inputs_file_extension());

    // The texts read from a link or the kept inputs go into the nine fields: each
    // field whose text changes runs its change handler, and the first text that is not
    // stored is told in the error box, the others marked only. No run follows.
    function fillInputs() {
        let message = null;
        for (let number = 1; number <= inputCount; ++number) {
            const input = field(number);
            const text = strela.UTF8ToString(strela._strela_read_input(number));
            if (input.value === text)
                continue;
            input.value = text;
            updateClippedHint(input);
            const refused = storeInput(number);
            message = message === null ? refused : message;
        }
        if (message !== null)
            showErrorBox(message);
    }

    // "Открыть…": a file from the file picker, read as it is, byte for byte, into the work. A
    // file that does not read is refused in the error box, and nothing changes; else the
    // fields show the work's texts, each marked where it was not stored, the message dialog
    // names those, and the report's parameters in force are kept for the next visit too.
    const picker = document.createElement("input");
    picker.type = "file";
    picker.hidden = true;
    picker.id = "InputsFilePicker";

    function n10Click() {
        picker.value = "";
        picker.click();
    }

    function openInputsFile(name, bytes) {
        const address = strela._malloc(bytes.length + 1);
        let outcome;
        try {
            strela.writeArrayToMemory(bytes, address);
            outcome = withText(name, (nameAddress) =>
                strela._strela_open_inputs_file(nameAddress, address, bytes.length));
        } finally {
            strela._free(address);
        }
        if (outcome === ERROR) {
            showErrorBox(messageText());
            return;
        }
        for (let number = 1; number <= inputCount; ++number) {
            const input = field(number);
            input.value = strela.UTF8ToString(strela._strela_input_text(number));
            updateClippedHint(input);
            markNotStored(input, strela._strela_input_stored(number) === 0);
        }
        keepInputs();
        keepReportParameters();
        if (outcome === MESSAGE)
            showMessageDialog(messageText());
    }

    // "Сохранить" and "Сохранить как…": the same download in a page, which cannot write over
    // the file it opened; it bears the name of the file in use, else the program's.
    function n11Click() {
        const text = strela._strela_save_inputs_file();
        if (text === 0) {
            showErrorBox(messageText());
            return;
        }
        download(strela.UTF8ToString(text),
                 strela.UTF8ToString(strela._strela_inputs_file_mime_type()),
                 strela.UTF8ToString(strela._strela_inputs_file_name()));
    }

    // "Копировать ссылку": the page's address with the current inputs as its fragment.
    function n14Click() {
        const base = location.href.split("#")[0];
        copyToClipboard({
            "text/plain": withText(base, (address) =>
                strela.UTF8ToString(strela._strela_inputs_link(address))),
        });
    }

    // The inputs as they stand, for the next visit; where the storage refuses them, no older
    // inputs are left to be offered instead.
    function keepInputs() {
        try {
            localStorage.setItem(keptInputsKey,
                                 strela.UTF8ToString(strela._strela_inputs_link_fragment()));
        } catch (error) {
            try {
                localStorage.removeItem(keptInputsKey);
            } catch (ignored) {
                // no storage for a page opened this way
            }
        }
    }

    // A link's inputs fill the fields under the link's decimal mark, which is in force from
    // then on in this visit.
    function openLink(fragment) {
        withText(fragment, (address) => strela._strela_read_inputs_link(address));
        const mark = strela.UTF8ToString(strela._strela_read_mark());
        if (mark !== strela.UTF8ToString(strela._strela_decimal_mark())) {
            chosenMark = mark;
            loadDecimalMark();
        }
        fillInputs();
    }

    // A page opened with a link takes its inputs; so does an open page given another link.
    // Otherwise the inputs kept at the last visit are offered back, when any was typed.
    function openLinkOrOfferKept() {
        window.addEventListener("hashchange", () => {
            if (location.hash.length > 1)
                openLink(location.hash.slice(1));
        });
        if (location.hash.length > 1) {
            openLink(location.hash.slice(1));
            return;
        }
        let kept = null;
        try {
            kept = localStorage.getItem(keptInputsKey);
        } catch (error) {
            return; // no storage for a page opened this way
        }
        if (kept === null)
            return;
        withText(kept, (address) => strela._strela_read_kept_inputs(address));
        let typed = false;
        for (let number = 1; number <= inputCount; ++number)
            typed = typed || strela.UTF8ToString(strela._strela_read_input(number)) !== "";
        if (!typed)
            return;
        showPrompt("RestorePromptTemplate", {
            RestoreYes: fillInputs,
            RestoreNo: () => {
                try {
                    localStorage.removeItem(keptInputsKey);
                } catch (error) {
                    // nothing kept to forget
                }
            },
        });
    }

    // A prompt of the page from its form: modal, its first button focused. A button closes it
    // and gives its answer; the close box and Escape give the last button's.
    function showPrompt(templateId, answers) {
        const windowElement =
            document.getElementById(templateId).content.firstElementChild.cloneNode(true);
        windowElement.classList.add("prompt");
        const question = windowElement.querySelector(".label");
        windowElement.setAttribute("aria-describedby", question.id);
        const buttons = Array.from(windowElement.querySelectorAll(".client > .button"));
        const close = showModal(windowElement, buttons[0]);
        placeDialog(windowElement, windowElement, null);
        const answer = (button) => {
            close();
            if (answers[button.id])
                answers[button.id]();
        };
        const last = buttons[buttons.length - 1];
        buttons.forEach((button) => button.addEventListener("click", () => answer(button)));
        windowElement.querySelector(".close-box").addEventListener("click", () => answer(last));
        windowElement.addEventListener("keydown", (event) => {
            if (event.key === "Escape") {
                event.preventDefault();
                answer(last);
            }
        });
    }

    // ---- The hosted build: its service worker keeps a copy of the page that opens offline;
    // a new build waits until "Обновить" lets it take over, and the page starts again ----

    let updateOffered = false;

    function connectWorker() {
        const worker = document.body.dataset.worker;
        if (!worker || !/^https?:$/.test(location.protocol) || !("serviceWorker" in navigator))
            return;
        navigator.serviceWorker.register(worker).then((registration) => {
            const offer = () => {
                if (registration.waiting && navigator.serviceWorker.controller && !updateOffered) {
                    updateOffered = true;
                    const waiting = registration.waiting;
                    showPrompt("UpdatePromptTemplate", {
                        UpdateNow: () => {
                            navigator.serviceWorker.addEventListener(
                                "controllerchange", () => location.reload());
                            waiting.postMessage("skipWaiting");
                        },
                    });
                }
            };
            const watch = (installing) => {
                if (installing)
                    installing.addEventListener("statechange", offer);
            };
            offer();
            watch(registration.installing);
            registration.addEventListener("updatefound", () => watch(registration.installing));
        }, () => {
            // without its worker the page works on, with no copy to open offline
        });
    }

    // The shortcuts that the form gives the menu's items, by the keys' places so that they
    // work under any keyboard layout, where the browser lets a page take them.
    function connectShortcuts(commands) {
        const items = Array.from(form1.querySelectorAll(".menu-item[data-shortcut]"));
        const pressed = (event, shortcut) => {
            const keys = shortcut.split("+");
            const key = keys.pop();
            return event.ctrlKey === keys.includes("Ctrl") &&
                event.shiftKey === keys.includes("Shift") &&
                event.altKey === keys.includes("Alt") && event.code === "Key" + key;
        };
        document.addEventListener("keydown", (event) => {
            if (openDialogs.length > 0 || !form1.isConnected)
                return;
            const item = items.find((candidate) => pressed(event, candidate.dataset.shortcut));
            if (!item || item.getAttribute("aria-disabled") === "true")
                return;
            event.preventDefault();
            closeMenus();
            commands[item.id]();
        });
    }

    // "Выход": a page cannot close its own tab, so it shows that the program has ended and
    // offers to start it again.
    function n2Click() {
        closeMenus();
        form1.remove();
        desktop.hidden = true;
        const ended = document.getElementById("Ended");
        ended.hidden = false;
        const restart = document.getElementById("Restart");
        restart.addEventListener("click", () => location.reload());
        restart.focus();
    }

    // "О программе": a fresh information window each time, at its designed place; its
    // components keep their own names inside a shadow root of their own.
    function n4Click() {
        closeMenus();
        const host = document.createElement("div");
        host.id = "Form2";
        host.className = "form2-host";
        const root = host.attachShadow({ mode: "open" });
        root.appendChild(document.getElementById("Form2Template").content.cloneNode(true));
        const windowElement = root.querySelector(".window");
        windowElement.style.left = "0";
        windowElement.style.top = "0";
        const ok = root.getElementById("Button1");
        const close = showModal(host, ok);
        placeDialog(host, windowElement,
                    { left: Number(windowElement.dataset.left),
                      top: Number(windowElement.dataset.top) });
        ok.addEventListener("click", close);
        root.querySelector(".close-box").addEventListener("click", close);
        // Escape does nothing here, and Tab stays on "OK", its only focusable component.
        root.addEventListener("keydown", (event) => {
            if (event.key === "Escape" || event.key === "Tab")
                event.preventDefault();
        });
    }

    // "Параметры отчёта…": the dialog of the form ui/ReportParameters.ui, whose fields carry
    // the names of the fields of the parameters. "OK" hands every field's text to the
    // calculator: texts that read become the parameters in force and are kept in the
    // browser's storage; else its message tells what is wrong and the dialog stays open.
    // Enter presses "OK", Escape "Отмена".
    function n9Click() {
        closeMenus();
        const host = document.createElement("div");
        host.id = "ReportParameters";
        host.className = "parameters-host";
        const root = host.attachShadow({ mode: "open" });
        root.appendChild(document.getElementById("ReportParametersTemplate").content
            .cloneNode(true));
        const windowElement = root.querySelector(".window");
        windowElement.style.position = "relative";
        const fields = Array.from(root.querySelectorAll("input"));
        for (const input of fields) {
            const text = withText(input.id,
                                  (address) => strela.UTF8ToString(strela._strela_report_parameter(address)));
            if (input.type === "checkbox")
                input.checked = text !== "";
            else
                input.value = text;
        }
        const close = showModal(host, fields[0]);
        placeDialog(host, windowElement, null);
        function ok() {
            for (const input of fields) {
                const text = input.type === "checkbox" ? (input.checked ? "1" : "") : input.value;
                withText(input.id, (name) => withText(text,
                    (address) => strela._strela_set_report_draft(name, address)));
            }
            // Refused: once its message is closed, the focus is in the field that the problem
            // lies in, with its text selected to be put right.
            if (strela._strela_apply_report_draft() === ERROR) {
                const refused = root.getElementById(
                    strela.UTF8ToString(strela._strela_message_field()));
                showMessageDialog(messageText(), refused && (() => {
                    refused.focus();
                    refused.select();
                }));
                return;
            }
            keepReportParameters();
            close();
        }
        root.getElementById("OkButton").addEventListener("click", ok);
        root.getElementById("CancelButton").addEventListener("click", close);
        root.querySelector(".close-box").addEventListener("click", close);
        root.addEventListener("keydown", (event) => {
            if (event.key === "Escape") {
                event.preventDefault();
                close();
            } else if (event.key === "Enter" && event.target.tagName !== "BUTTON") {
                event.preventDefault();
                ok();
            }
        });
    }

    // The report's parameters between visits: their text form in the browser's storage,
    // where the browser allows it.
    const keptParametersKey = "strela.reportParameters";

    function keepReportParameters() {
        try {
            localStorage.setItem(keptParametersKey,
                                 strela.UTF8ToString(strela._strela_report_parameters_text()));
        } catch (error) {
            showErrorBox("Параметры отчёта не сохранены: " + error.message);
        }
    }

    function restoreReportParameters() {
        let kept = null;
        try {
            kept = localStorage.getItem(keptParametersKey);
        } catch (error) {
            return; // no storage for a page opened this way
        }
        if (kept !== null)
            withText(kept, (address) => strela._strela_restore_report_parameters(address));
    }

    // ---- The menu ----

    const menus = Array.from(form1.querySelectorAll(".menu"));

    function closeMenus() {
        menus.forEach((menu) => menu.classList.remove("open"));
        form1.querySelectorAll(".menu-item.current").forEach(
            (item) => item.classList.remove("current"));
    }

    function enabledItems(menu) {
        return Array.from(menu.querySelectorAll(".menu-item"))
            .filter((item) => item.getAttribute("aria-disabled") !== "true");
    }

    function highlight(items, index) {
        items.forEach((item, at) => item.classList.toggle("current", at === index));
    }

    // Opens a menu from the keyboard, its first item that can be chosen highlighted.
    function openMenu(index) {
        closeMenus();
        menus[index].classList.add("open");
        highlight(enabledItems(menus[index]), 0);
    }

    function connectMenu(commands) {
        for (const menu of menus) {
            const titleElement = menu.querySelector(".menu-title");
            titleElement.addEventListener("click", (event) => {
                event.stopPropagation();
                const wasOpen = menu.classList.contains("open");
                closeMenus();
                if (!wasOpen)
                    menu.classList.add("open");
            });
            // With one menu open, pointing at another title opens that one instead.
            titleElement.addEventListener("mouseenter", () => {
                if (menus.some((other) => other !== menu && other.classList.contains("open"))) {
                    closeMenus();
                    menu.classList.add("open");
                }
            });
            for (const item of menu.querySelectorAll(".menu-item")) {
                item.addEventListener("click", (event) => {
                    event.stopPropagation();
                    if (item.getAttribute("aria-disabled") === "true")
                        return;
                    closeMenus();
                    const command = commands[item.id];
                    if (command)
                        command();
                });
            }
        }
        // F10 takes the keyboard to the menu: the arrows move through the items and the
        // menus, Enter chooses, Escape leaves.
        document.addEventListener("keydown", (event) => {
            const open = menus.findIndex((menu) => menu.classList.contains("open"));
            if (event.key === "F10" && openDialogs.length === 0 && form1.isConnected) {
                event.preventDefault();
                if (open < 0)
                    openMenu(0);
                else
                    closeMenus();
                return;
            }
            if (open < 0)
                return;
            const items = enabledItems(menus[open]);
            const at = items.findIndex((item) => item.classList.contains("current"));
            const moves = {
                ArrowDown: () => highlight(items, (at + 1) % items.length),
                ArrowUp: () => highlight(items, (at - 1 + items.length) % items.length),
                ArrowRight: () => openMenu((open + 1) % menus.length),
                ArrowLeft: () => openMenu((open - 1 + menus.length) % menus.length),
                Enter: () => { if (at >= 0) items[at].click(); },
                Escape: closeMenus,
                Tab: closeMenus,
            };
            if (moves[event.key]) {
                event.preventDefault();
                event.stopPropagation();
                moves[event.key]();
            }
        }, true);
        // The menu takes no focus: the field that had it keeps it.
        form1.querySelector(".menubar").addEventListener("mousedown", (event) => event.preventDefault());
        document.addEventListener("click", closeMenus);
        document.addEventListener("keydown", (event) => {
            if (event.key === "Escape")
                closeMenus();
        });
    }

    // ---- Focus and keys ----

    // A field selects its whole text when the focus arrives by the keyboard or from the
    // program, not when it is clicked or when the focus comes back after a dialog.
    let pointerFocus = false;
    let restoringFocus = false;

    function connectFocus() {
        client.addEventListener("pointerdown", () => { pointerFocus = true; }, true);
        document.addEventListener("pointerup", () => { pointerFocus = false; }, true);
        // A double click selects the field's whole number, not a part between its marks.
        client.addEventListener("dblclick", (event) => {
            if (event.target.classList.contains("edit"))
                event.target.select();
        });
        client.addEventListener("input", (event) => {
            if (event.target.classList.contains("edit"))
                updateClippedHint(event.target);
        });
        client.addEventListener("focusin", (event) => {
            const target = event.target;
            if (target.classList.contains("edit") && !pointerFocus && !restoringFocus)
                target.select();
        });
        // Tab goes round the window's tab order, from the last stop back to the first.
        form1.addEventListener("keydown", (event) => {
            if (event.key !== "Tab" || event.altKey || event.ctrlKey || event.metaKey)
                return;
            const at = tabStops.indexOf(document.activeElement);
            event.preventDefault();
            const step = event.shiftKey ? -1 : 1;
            const next = at < 0 ? 0 : (at + step + tabStops.length) % tabStops.length;
            tabStops[next].focus();
        });
    }

    // ---- Screen size: on a large screen the window keeps its layout and scales to a
    // screen narrower or lower than it; on a small one the style lays it out as a column ----

    function columnLayout() {
        return getComputedStyle(document.documentElement).getPropertyValue("--layout")
            .trim() === "column";
    }

    function screenWidth() {
        return document.documentElement.clientWidth / scale;
    }

    function fitScreen() {
        if (columnLayout()) {
            scale = 1;
            ["left", "top"].forEach((property) => form1.style.removeProperty(property));
            ["width", "height", "transform"].forEach(
                (property) => screenArea.style.removeProperty(property));
            desktop.style.removeProperty("height");
            return;
        }
        const width = form1.offsetWidth;
        const height = form1.offsetHeight;
        const availableWidth = document.documentElement.clientWidth;
        const availableHeight = document.documentElement.clientHeight;
        // The whole window on the screen, "Выполнить" included, without scrolling.
        scale = Math.min(1, availableWidth / width, availableHeight / height);
        const designWidth = availableWidth / scale;
        // The window's designed place, as far as the screen allows.
        const left = Math.max(0, Math.min(Number(form1.dataset.left), designWidth - width));
        const top = Math.max(0, Math.min(Number(form1.dataset.top),
                                         availableHeight / scale - height));
        form1.style.left = left + "px";
        form1.style.top = top + "px";
        screenArea.style.width = designWidth + "px";
        screenArea.style.height = top + height + "px";
        screenArea.style.transform = scale < 1 ? `scale(${scale})` : "";
        desktop.style.height = Math.ceil((top + height) * scale) + "px";
    }

    // A dialog at its designed place on the screen, if it has one, else in the middle, and
    // never beyond the screen's edges: smaller than designed where the screen is. box is
    // what the modal layer holds, windowElement the dialog's window inside it.
    function placeDialog(box, windowElement, place) {
        box.style.position = "absolute";
        box.style.left = "0";
        box.style.top = "0";
        box.style.margin = "0";
        const width = windowElement.offsetWidth;
        const height = windowElement.offsetHeight;
        const screenWide = document.documentElement.clientWidth;
        const screenHigh = document.documentElement.clientHeight;
        const size = Math.min(scale, screenWide / width, screenHigh / height);
        const designed = place !== null && !columnLayout();
        const left = designed ? place.left * scale : (screenWide - width * size) / 2;
        const top = designed ? place.top * scale : (screenHigh - height * size) / 2;
        box.style.left = Math.max(0, Math.min(left, screenWide - width * size)) + "px";
        box.style.top = Math.max(0, Math.min(top, screenHigh - height * size)) + "px";
        box.style.transformOrigin = "0 0";
        box.style.transform = size < 1 ? `scale(${size})` : "";
    }

    // ---- Start-up ----

    function start(module) {
        strela = module;
        loadDecimalMark();
        window.addEventListener("languagechange", () => {
            if (chosenMark === null)
                loadDecimalMark();
        });
        markChoice.addEventListener("change", chooseDecimalMark);
        // A phone opens its keyboard of digits and the decimal mark for the inputs.
        for (let number = 1; number <= inputCount; ++number) {
            field(number).inputMode = "decimal";
            field(number).addEventListener("input", () => inputChanged(number));
        }
        document.getElementById("Button1").addEventListener("click", button1Click);
        form1.querySelector(".close-box").addEventListener("click", n2Click);
        const commands = { N2: n2Click, N4: n4Click, N7: n7Click, N8: n8Click, N9: n9Click,
                           N10: n10Click, N11: n11Click, N12: n11Click, N14: n14Click };
        connectMenu(commands);
        connectShortcuts(commands);
        picker.accept = fileExtension() + "," +
            strela.UTF8ToString(strela._strela_inputs_file_mime_type());
        picker.addEventListener("change", () => {
            const file = picker.files[0];
            if (file)
                // Beyond the largest inputs file the work refuses it unread.
                file.slice(0, strela._strela_largest_inputs_file() + 1).arrayBuffer().then(
                    (buffer) => openInputsFile(file.name, new Uint8Array(buffer)));
        });
        document.body.appendChild(picker);
        restoreReportParameters();
        connectFocus();
        form1.inert = false;
        field(1).focus();
        openLinkOrOfferKept();
        connectWorker();
        document.body.dataset.ready = performance.now().toFixed(1);
    }

    document.title = form1.querySelector(".caption-text").textContent;
    form1.inert = true;
    fitScreen();
    window.addEventListener("resize", fitScreen);
    createStrela().then(start);
})();
