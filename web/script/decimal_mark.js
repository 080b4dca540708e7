// The decimal mark: the one that ?mark= gives, else the one chosen beside the inputs at an
// earlier visit, else that of the browser's language. Its sign beside the inputs shows the
// mark in force, and choosing there changes it and keeps it for the next visit; a link's
// own mark is in force from then on in the visit that opens it.
function createDecimalMark(calculator) {
    const { api } = calculator;
    const choice = document.getElementById("DecimalMarkChoice");
    const keptKey = "strela.decimalMark";

    function kept() {
        try {
            return localStorage.getItem(keptKey);
        } catch (error) {
            return null; // no storage for a page opened this way
        }
    }

    let chosen = new URLSearchParams(location.search).get("mark");
    if (chosen === null)
        chosen = kept();

    function load() {
        // A mark that cannot be one counts as none given: the next one in precedence decides.
        const loaded = [chosen, kept()].some((mark) => mark !== null &&
            calculator.withText(mark, (address) => api._strela_load_decimal_mark(address)));
        if (!loaded)
            api._strela_load_decimal_mark(0);
        // A mark that ?mark= gave besides the two offered is shown as a choice of its own.
        const mark = inForce();
        if (!Array.from(choice.options).some((option) => option.value === mark))
            choice.add(new Option(mark, mark));
        choice.value = mark;
    }

    const inForce = () => calculator.text(api._strela_decimal_mark());

    // The mark of a link, in force from now on in this visit.
    function take(mark) {
        if (mark !== inForce()) {
            chosen = mark;
            load();
        }
    }

    load();
    choice.addEventListener("change", () => {
        chosen = choice.value;
        try {
            localStorage.setItem(keptKey, chosen);
        } catch (error) {
            // kept for this visit only
        }
        load();
    });
    // Without a mark chosen, that of the browser's language follows a change of it.
    window.addEventListener("languagechange", () => {
        if (chosen === null)
            load();
    });

    return { take };
}
