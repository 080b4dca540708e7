// The page's start, in two steps. First, as soon as the main window has been read: the window
// scaled to the screen, its fields taking input with the focus in the first, and
// "Выполнить" taking its press; the rest of the window (its menu, the decimal mark's sign,
// the close box) inert. Then, once the page has been read and its calculator compiled: each
// part of the page made from the modules above it in the page, the menu's items given their
// commands, the texts typed so far stored and a press of "Выполнить" run, and a link's inputs
// taken or, where nothing was typed yet, the last visit's offered. body's data-takes-input holds the moment of the first
// step, data-ready that of the second, each in milliseconds from the start of loading.
const title = document.body.dataset.title;
const form1 = document.getElementById("TForm1");
const layouts = createLayouts(form1);
document.title = form1.querySelector(".caption-text").textContent;
const waiting = form1.querySelectorAll(".menubar, .mark-sign, .close-box");
waiting.forEach((part) => { part.inert = true; });
layouts.fitScreen();
window.addEventListener("resize", layouts.fitScreen);
const modal = createModal(layouts, title);
// The inputs are kept for the next visit at each change that the fields store.
let work = null;
const fields = createFields(modal, layouts, form1, () => work.keepInputs());
fields.field(1).focus();
document.body.dataset.takesInput = performance.now().toFixed(1);

// The calculator, compiled while the page was read (COMPILED_CALCULATOR of the page's
// generator), is made an instance of here.
const instantiateWasm = (imports, receive) => {
    window.strelaCalculator.then((compiled) => WebAssembly.instantiate(compiled, imports))
        .then(receive);
    return {};
};

function start(module) {
    const calculator = createCalculator(module);
    const decimalMark = createDecimalMark(calculator);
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
    waiting.forEach((part) => { part.inert = false; });
    const typed = fields.start(calculator);
    work.openLinkOrOfferKept(!typed);
    connectUpdates(modal);
    document.body.dataset.ready = performance.now().toFixed(1);
}

document.addEventListener("DOMContentLoaded", () => createStrela({ instantiateWasm }).then(start));
