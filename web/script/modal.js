// Modal display. Every dialog is the browser's own <dialog>, shown by showModal(): it stands
// over everything, keeps the focus inside it and makes the rest of the page inert, so the
// other windows take no input while it is open. Each dialog gives its rules for the keys,
// which the page's one keyboard dispatcher (keys.js) follows while it is the top one:
//   escape    what Escape does; none: nothing
//   enter     what Enter does where the focus is not on a button; none: the control's own
//   keepFocus Tab leaves the focus where it is, on the dialog's only button
//   closeBox  what the close box does
// The browser closes no dialog by itself: Escape never reaches it (after an Escape whose
// close the page refused, the browser would let the next one close the dialog), and another
// request to close, such as a phone's back gesture, does what Escape does.
function createModal(layouts, title) {
    const shown = []; // the dialogs open, the top one last
    let returningFocus = false;

    // Shows the dialog, which stands in host (the dialog itself, or the element whose shadow
    // root holds it), with the focus on focusElement; gives the function that closes it.
    function show(host, dialog, focusElement, rules) {
        const returnFocus = focusedElement();
        const selection = textSelection(returnFocus);
        const entry = { rules };
        document.body.appendChild(host);
        dialog.showModal();
        focusElement.focus();
        shown.push(entry);
        dialog.addEventListener("cancel", (event) => {
            event.preventDefault();
            if (rules.escape)
                rules.escape();
        });
        // One that the browser closes all the same is closed as by its close box.
        dialog.addEventListener("close", () => {
            if (shown.includes(entry))
                rules.closeBox();
        });
        dialog.querySelector(".close-box").addEventListener("click", () => rules.closeBox());

        function close() {
            const at = shown.indexOf(entry);
            if (at < 0)
                return;
            shown.splice(at, 1);
            // The focus comes back where it was, without selecting the field's text. The
            // browser gives it back with the caret at the start of a field's text, so the
            // field's own selection comes back too.
            returningFocus = true;
            try {
                dialog.close();
                host.remove();
                if (returnFocus && returnFocus.isConnected) {
                    returnFocus.focus();
                    if (selection)
                        returnFocus.setSelectionRange(...selection);
                }
            } finally {
                returningFocus = false;
            }
            if (rules.onClose)
                rules.onClose();
        }
        return close;
    }

    // The element that has the focus, inside the shadow root of a dialog's host too.
    function focusedElement() {
        let element = document.activeElement;
        while (element && element.shadowRoot && element.shadowRoot.activeElement)
            element = element.shadowRoot.activeElement;
        return element;
    }

    // A text field's selection, or null for another element.
    function textSelection(element) {
        if (!element || typeof element.selectionStart !== "number")
            return null;
        return [element.selectionStart, element.selectionEnd, element.selectionDirection];
    }

    // A dialog window made here: the caption bar with the title and its close box, and a
    // client area.
    function dialogWindow(caption) {
        const dialog = document.createElement("dialog");
        dialog.className = "window dialog";
        // A dialog's face is the colour of button faces.
        dialog.style.setProperty("--face", "var(--button-face)");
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
        dialog.append(bar, body);
        return { dialog, caption: text, body };
    }

    // The message dialog and the error box: a text and one button "OK", which has the focus
    // and which Enter, Space and Escape press; the close box closes too. A screen reader
    // hears either as an alert dialog named by its caption and described by its text.
    function showTextDialog(text, withErrorIcon, ids, onClose) {
        const parts = dialogWindow(title);
        const dialog = parts.dialog;
        dialog.id = ids.window;
        parts.caption.id = ids.window + "Caption";
        dialog.setAttribute("role", "alertdialog");
        dialog.setAttribute("aria-labelledby", parts.caption.id);
        dialog.setAttribute("aria-describedby", ids.text);
        const row = document.createElement("div");
        row.className = "dialog-body";
        if (withErrorIcon) {
            const icon = document.createElementNS("http://www.w3.org/2000/svg", "svg");
            icon.setAttribute("class", "error-icon");
            icon.setAttribute("viewBox", "0 0 32 32");
            icon.setAttribute("role", "img");
            icon.setAttribute("aria-label", "Ошибка");
            icon.innerHTML = '<circle cx="16" cy="16" r="15" fill="#e00000" stroke="#800000"/>' +
                '<path d="M10 10 L22 22 M22 10 L10 22" stroke="#fff" stroke-width="3.5"/>';
            row.appendChild(icon);
        }
        const message = document.createElement("div");
        message.className = "dialog-text";
        message.id = ids.text;
        message.textContent = text;
        // No line wider than half the screen, unless one word is wider.
        message.style.maxWidth = Math.floor(layouts.screenWidth() / 2) + "px";
        row.appendChild(message);
        const ok = document.createElement("button");
        ok.className = "button";
        ok.type = "button";
        ok.id = ids.button;
        ok.textContent = "OK";
        parts.body.append(row, ok);
        const close = show(dialog, dialog, ok, {
            escape: () => close(), enter: () => close(), keepFocus: true,
            closeBox: () => close(), onClose,
        });
        layouts.placeDialog(dialog, null);
        ok.addEventListener("click", close);
    }

    // onClose, if given, runs once the dialog is closed and the focus is back.
    function showMessageDialog(text, onClose) {
        showTextDialog(text, false, { window: "MessageForm", text: "Message", button: "OK" },
                       onClose);
    }

    function showErrorBox(text) {
        showTextDialog(text, true, { window: "ErrorBox", text: "ErrorText", button: "ErrorOK" });
    }

    // A prompt of the page from its form: its first button focused. A button closes it and
    // gives its answer; the close box and Escape give the last button's.
    function showPrompt(templateId, answers) {
        const dialog = document.getElementById(templateId).content.firstElementChild
            .cloneNode(true);
        dialog.classList.add("prompt");
        dialog.setAttribute("aria-describedby", dialog.querySelector(".label").id);
        const buttons = Array.from(dialog.querySelectorAll(".client > .button"));
        const last = buttons[buttons.length - 1];
        const answer = (button) => {
            close();
            if (answers[button.id])
                answers[button.id]();
        };
        const close = show(dialog, dialog, buttons[0], {
            escape: () => answer(last), closeBox: () => answer(last),
        });
        layouts.placeDialog(dialog, null);
        buttons.forEach((button) => button.addEventListener("click", () => answer(button)));
    }

    return {
        show,
        // The rules of the dialog on top, or null when none is open.
        topRules: () => (shown.length > 0 ? shown[shown.length - 1].rules : null),
        // Whether the focus is coming back from a dialog that closes.
        returningFocus: () => returningFocus,
        showMessageDialog,
        showErrorBox,
        showPrompt,
    };
}
