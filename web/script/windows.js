// The windows that the menu opens besides the dialogs of modal.js: the information window,
// the report's parameters, and the end of the program. The first two are forms whose
// components keep their own names, inside a shadow root of their own.
function createWindows(calculator, modal, layouts, work, form1) {
    const { api, text } = calculator;
    const { ERROR } = StrelaOutcome;

    // A form's window from its template, as a dialog in the shadow root of a host element
    // named hostId.
    function formWindow(templateId, hostId) {
        const host = document.createElement("div");
        host.id = hostId;
        const root = host.attachShadow({ mode: "open" });
        root.appendChild(document.getElementById(templateId).content.cloneNode(true));
        return { host, root, dialog: root.querySelector("dialog") };
    }

    // "О программе": a fresh information window each time, at its designed place, its
    // examples and its sentence about the mark written for the mark in force. "OK" and the
    // close box close it; Escape does nothing, and Tab stays on "OK", its only focusable
    // component.
    function n4Click() {
        const form = formWindow("Form2Template", "Form2");
        if (text(api._strela_decimal_mark()) === ".")
            form.root.querySelectorAll("[data-under-point]").forEach(
                (label) => { label.textContent = label.dataset.underPoint; });
        const ok = form.root.getElementById("Button1");
        const close = modal.show(form.host, form.dialog, ok,
                                 { keepFocus: true, closeBox: () => close() });
        layouts.placeDialog(form.dialog, { left: Number(form.dialog.dataset.left),
                                           top: Number(form.dialog.dataset.top) });
        ok.addEventListener("click", close);
    }

    // "Параметры отчёта…": the dialog of the form ui/ReportParameters.ui, whose fields carry
    // the names of the fields of the parameters. "OK" hands every field's text to the
    // calculator: texts that read become the parameters in force and are kept in the
    // browser's storage; else its message tells what is wrong and the dialog stays open.
    // Enter presses "OK", Escape "Отмена".
    function showReportParameters() {
        const form = formWindow("ReportParametersTemplate", "ReportParameters");
        const fields = Array.from(form.root.querySelectorAll("input"));
        for (const input of fields) {
            const value = calculator.withText(
                input.id, (address) => text(api._strela_report_parameter(address)));
            if (input.type === "checkbox")
                input.checked = value !== "";
            else
                input.value = value;
        }
        function ok() {
            for (const input of fields) {
                const value = input.type === "checkbox" ? (input.checked ? "1" : "") : input.value;
                calculator.withText(input.id, (name) => calculator.withText(
                    value, (address) => api._strela_set_report_draft(name, address)));
            }
            // Refused: once its message is closed, the focus is in the field that the problem
            // lies in, with its text selected to be put right.
            if (api._strela_apply_report_draft() === ERROR) {
                const refused = form.root.getElementById(text(api._strela_message_field()));
                modal.showMessageDialog(calculator.message(), refused && (() => {
                    refused.focus();
                    refused.select();
                }));
                return;
            }
            work.keepReportParameters();
            close();
        }
        const close = modal.show(form.host, form.dialog, fields[0],
                                 { escape: () => close(), enter: ok, closeBox: () => close() });
        layouts.placeDialog(form.dialog, null);
        form.root.getElementById("OkButton").addEventListener("click", ok);
        form.root.getElementById("CancelButton").addEventListener("click", () => close());
    }

    // "Выход": a page cannot close its own tab, so it shows that the program has ended and
    // offers to start it again.
    function n2Click() {
        form1.remove();
        document.getElementById("Desktop").hidden = true;
        const ended = document.getElementById("Ended");
        ended.hidden = false;
        const restart = document.getElementById("Restart");
        restart.addEventListener("click", () => location.reload());
        restart.focus();
    }

    return { n2Click, n4Click, showReportParameters };
}
