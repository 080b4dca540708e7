// The page's start: the main window scaled to the screen at once, inert until the calculator
// module has loaded; then each part of the page made from the modules above it in the page,
// the menu's items given their commands, the fields their focus, and a link's inputs taken or
// the last visit's offered. The page is ready once body's data-ready holds the moment, in
// milliseconds from the start of loading, when its fields took input.
const title = document.body.dataset.title;
const form1 = document.getElementById("TForm1");
const layouts = createLayouts(form1);
document.title = form1.querySelector(".caption-text").textContent;
form1.inert = true;
layouts.fitScreen();
window.addEventListener("resize", layouts.fitScreen);

// The hosted page's calculator, compiled while the page was read, is made an instance of
// here; the one-file page's is inside its module.
const early = window.strelaCalculator;
const instantiateWasm = (imports, receive) => {
    early.then((compiled) => WebAssembly.instantiate(compiled, imports)).then(receive);
    return {};
};

createStrela(early ? { instantiateWasm } : {}).then((module) => {
    const calculator = createCalculator(module);
    const modal = createModal(layouts, title);
    const decimalMark = createDecimalMark(calculator);
    // The inputs are kept for the next visit at each change that the fields store.
    let work = null;
    const fields = createFields(calculator, modal, layouts, form1, () => work.keepInputs());
    work = createWork(calculator, modal, fields, decimalMark);
    const windows = createWindows(calculator, modal, layouts, work, form1);
    form1.querySelector(".close-box").addEventListener("click", windows.n2Click);
    const menus = createMenus(form1, {
        N2: windows.n2Click, N4: windows.n4Click, N7: work.saveReport,
        N8: work.copyResults, N9: windows.showReportParameters, N10: work.chooseInputsFile,
        N11: work.saveInputsFile, N12: work.saveInputsFile, N14: work.copyLink,
        N15: () => {
            fields.chooseInlineErrors(!fields.inlineChosen());
            showChoices();
        },
        N16: () => {
            layouts.chooseColumn(!layouts.columnLayout());
            showChoices();
        },
    });
    // "Ошибки под полем" and "Одна колонка" are choices that stay checked while they hold.
    const choices = { N15: fields.inlineChosen, N16: layouts.columnLayout };
    function showChoices() {
        for (const [name, holds] of Object.entries(choices)) {
            const item = document.getElementById(name);
            item.setAttribute("role", "menuitemcheckbox");
            item.setAttribute("aria-checked", String(holds()));
        }
    }
    showChoices();
    window.addEventListener("resize", showChoices);
    connectKeys(modal, menus, fields, form1);
    work.restoreReportParameters();
    form1.inert = false;
    fields.field(1).focus();
    work.openLinkOrOfferKept();
    connectUpdates(modal);
    document.body.dataset.ready = performance.now().toFixed(1);
});
