// The work kept and passed on: the inputs file opened and saved, the link that carries the
// inputs, the last inputs and the report's parameters kept in the browser's storage for the
// next visit, and what leaves the page by a download or the clipboard (the report, the
// results). The texts of every file and link come from the calculator; a page has no file
// dialog of its own, so what it saves goes where the browser saves what it downloads.
function createWork(calculator, modal, fields, decimalMark) {
    const { api, text } = calculator;
    const { MESSAGE, ERROR } = StrelaOutcome;
    const keptInputsKey = "strela.inputs";
    const keptParametersKey = "strela.reportParameters";
    const fileExtension = () => text(api._strela_inputs_file_extension());
    const fileType = () => text(api._strela_inputs_file_mime_type());

    // A text goes where the browser saves what it downloads, under the name given.
    function download(content, type, name) {
        const link = document.createElement("a");
        link.href = URL.createObjectURL(new Blob([content], { type }));
        link.download = name;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    }

    // Texts on the clipboard by their types: through the copy command, which a page opened
    // from disk may give too; where the browser refuses it, through the clipboard's own
    // interface.
    // done is the confirmation shown once they are there.
    function copyToClipboard(texts, done) {
        const copy = (event) => {
            for (const [type, content] of Object.entries(texts))
                event.clipboardData.setData(type, content);
            event.preventDefault();
        };
        document.addEventListener("copy", copy);
        let copied = false;
        try {
            copied = document.execCommand("copy");
        } finally {
            document.removeEventListener("copy", copy);
        }
        if (copied) {
            confirm(done);
            return;
        }
        if (!navigator.clipboard) {
            modal.showErrorBox("Буфер обмена недоступен.");
            return;
        }
        navigator.clipboard.writeText(texts["text/plain"]).then(
            () => confirm(done),
            (error) => modal.showErrorBox("Буфер обмена недоступен: " + error.message));
    }

    // A short confirmation of what was copied, seen for a few seconds and heard politely.
    const confirmation = document.getElementById("Confirmation");
    let confirmationTimer = 0;
    function confirm(text) {
        confirmation.textContent = text;
        confirmation.hidden = false;
        clearTimeout(confirmationTimer);
        confirmationTimer = setTimeout(() => {
            confirmation.hidden = true;
        }, 4000);
    }

    // "Сохранить отчёт…": the report of the last run.
    function saveReport() {
        download(text(api._strela_report_document()), "text/html",
                 text(api._strela_report_file_name()));
    }

    // "Копировать результаты": the inputs and results of the last run on the clipboard, as
    // tab-separated lines and as an HTML table.
    function copyResults() {
        copyToClipboard({
            "text/plain": text(api._strela_results_tab_separated()),
            "text/html": text(api._strela_results_html()),
        }, "Результаты скопированы");
    }

    // The texts read from a link or the kept inputs go into the nine fields: each
    // field whose text changes runs its change handler, and the first text that is not
    // stored is told in the error box, the others marked only. No run follows.
    function fillInputs() {
        let message = null;
        for (let number = 1; number <= fields.inputCount; ++number) {
            const input = fields.field(number);
            const read = text(api._strela_read_input(number));
            if (input.value === read)
                continue;
            input.value = read;
            fields.updateClippedHint(input);
            const refused = fields.storeInput(number);
            message = message === null ? refused : message;
        }
        if (message !== null && !fields.inlineErrors())
            modal.showErrorBox(message);
    }

    // "Открыть…": a file from the file picker, read as it is, byte for byte, into the work. A
    // file that does not read is refused in the error box, and nothing changes; else the
    // fields show the work's texts, each marked where it was not stored, the message dialog
    // names those, and the report's parameters in force are kept for the next visit too.
    const picker = document.createElement("input");
    picker.type = "file";
    picker.hidden = true;
    picker.id = "InputsFilePicker";
    picker.accept = fileExtension() + "," + fileType();
    picker.addEventListener("change", () => {
        const file = picker.files[0];
        // Beyond the largest inputs file the work refuses it unread.
        if (file)
            file.slice(0, api._strela_largest_inputs_file() + 1).arrayBuffer().then(
                (buffer) => openInputsFile(file.name, new Uint8Array(buffer)));
    });
    document.body.appendChild(picker);

    function chooseInputsFile() {
        picker.value = "";
        picker.click();
    }

    function openInputsFile(name, bytes) {
        const outcome = calculator.withText(name, (nameAddress) => calculator.withBytes(
            bytes, (address, length) => api._strela_open_inputs_file(nameAddress, address,
                                                                     length)));
        if (outcome === ERROR) {
            modal.showErrorBox(calculator.message());
            return;
        }
        for (let number = 1; number <= fields.inputCount; ++number) {
            const input = fields.field(number);
            input.value = text(api._strela_input_text(number));
            fields.updateClippedHint(input);
            fields.markNotStored(input, api._strela_input_stored(number) === 0);
        }
        fields.markOutdated();
        keepInputs();
        keepReportParameters();
        if (outcome === MESSAGE)
            modal.showMessageDialog(calculator.message());
    }

    // "Сохранить" and "Сохранить как…": the same download in a page, which cannot write over
    // the file it opened; it bears the name of the file in use, else the program's.
    function saveInputsFile() {
        const content = api._strela_save_inputs_file();
        if (content === 0) {
            modal.showErrorBox(calculator.message());
            return;
        }
        download(text(content), fileType(), text(api._strela_inputs_file_name()));
    }

    // "Копировать ссылку": the page's address with the current inputs as its fragment. A
    // page opened from disk gives the address of the published page, where its build knows
    // one; else its file's link, which opens only on this computer, and says so.
    function copyLink() {
        const published = document.body.dataset.publishedAddress;
        const fromDisk = location.protocol === "file:";
        const base = fromDisk && published ? published : location.href.split("#")[0];
        copyToClipboard({
            "text/plain": calculator.withText(base,
                                              (address) => text(api._strela_inputs_link(address))),
        }, fromDisk && !published ?
            "Ссылка скопирована. Это ссылка на файл: она откроется только на этом компьютере." :
            "Ссылка скопирована");
    }

    // The inputs as they stand, for the next visit; where the storage refuses them, no older
    // inputs are left to be offered instead.
    function keepInputs() {
        try {
            localStorage.setItem(keptInputsKey, text(api._strela_inputs_link_fragment()));
        } catch (error) {
            try {
                localStorage.removeItem(keptInputsKey);
            } catch (ignored) {
                // no storage for a page opened this way
            }
        }
    }

    // The longest link text that is read: a link of every input in full is a few hundred
    // characters, and a longer one is no link of this page.
    const longestLink = 4096;

    // A link's inputs fill the fields under the link's decimal mark, which is in force from
    // then on in this visit. A link longer than the longest is refused unread, and one whose
    // text for a field holds a line break, which a field cannot show, is refused by its
    // field's name; neither changes a field or what is kept.
    function openLink(fragment) {
        if (fragment.length > longestLink) {
            modal.showErrorBox(`Ссылка не открыта: она длиннее ${longestLink} знаков.`);
            return;
        }
        // The inputs looked at first as the kept ones are read, which takes nothing else.
        calculator.withText(fragment, (address) => api._strela_read_kept_inputs(address));
        for (let number = 1; number <= fields.inputCount; ++number) {
            if (/[\r\n]/.test(text(api._strela_read_input(number)))) {
                modal.showErrorBox("Ссылка не открыта: текст поля «" + fields.inputName(number) +
                                   "» разбит на строки.");
                return;
            }
        }
        if (calculator.withText(fragment, (address) => api._strela_read_inputs_link(address)))
            keepReportParameters(); // the link gave fields of the report's title block
        decimalMark.take(text(api._strela_read_mark()));
        fillInputs();
    }

    // A page opened with a link takes its inputs; so does an open page given another link.
    // Otherwise the inputs kept at the last visit are offered back, when any was typed then,
    // unless offerKept is false: something has been typed in this visit already.
    function openLinkOrOfferKept(offerKept) {
        window.addEventListener("hashchange", () => {
            if (location.hash.length > 1)
                openLink(location.hash.slice(1));
        });
        if (location.hash.length > 1) {
            openLink(location.hash.slice(1));
            return;
        }
        if (!offerKept)
            return;
        let kept = null;
        try {
            kept = localStorage.getItem(keptInputsKey);
        } catch (error) {
            return; // no storage for a page opened this way
        }
        if (kept === null || kept.length > longestLink)
            return;
        calculator.withText(kept, (address) => api._strela_read_kept_inputs(address));
        let typed = false;
        for (let number = 1; number <= fields.inputCount; ++number)
            typed = typed || text(api._strela_read_input(number)) !== "";
        if (!typed)
            return;
        modal.showPrompt("RestorePromptTemplate", {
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

    // The report's parameters between visits: their text form in the browser's storage,
    // where the browser allows it.
    function keepReportParameters() {
        try {
            localStorage.setItem(keptParametersKey, text(api._strela_report_parameters_text()));
        } catch (error) {
            modal.showErrorBox("Параметры отчёта не сохранены: " + error.message);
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
            calculator.withText(kept, (address) => api._strela_restore_report_parameters(address));
    }

    return {
        saveReport,
        copyResults,
        chooseInputsFile,
        saveInputsFile,
        copyLink,
        keepInputs,
        openLinkOrOfferKept,
        keepReportParameters,
        restoreReportParameters,
    };
}
