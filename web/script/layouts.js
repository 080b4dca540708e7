// The two layouts of the main window. On a screen at least as large as the style's limit the
// window keeps its designed layout, scaled down to a screen narrower or lower than it; on a
// smaller screen the style lays it out as one column. The dialogs stand on the screen by the
// same scale.
function createLayouts(form1) {
    const desktop = document.getElementById("Desktop");
    const screenArea = document.getElementById("Screen");
    let scale = 1;

    // The style says which layout is in force: --layout is "column" on a small screen.
    function columnLayout() {
        return getComputedStyle(document.documentElement).getPropertyValue("--layout")
            .trim() === "column";
    }

    // The screen's width in the window's own pixels.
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
        // Never taller than the screen: a fraction of a pixel more would scroll.
        desktop.style.height =
            Math.min(Math.ceil((top + height) * scale), availableHeight) + "px";
    }

    // In the column layout "Выполнить" stands fixed at the foot of the screen, over the
    // column: whatever takes the focus (a key, a tap, the script) is scrolled to stand wholly
    // between the top of what the screen shows and the button, a phone's keyboard left out.
    const command = document.getElementById("Button1");
    const gap = 8;
    function keepAboveCommand(element) {
        if (!columnLayout() || element === command || !form1.contains(element))
            return;
        const view = window.visualViewport;
        const viewTop = view ? view.offsetTop : 0;
        const viewBottom = view ? view.offsetTop + view.height : window.innerHeight;
        const bottom = Math.min(command.getBoundingClientRect().top, viewBottom) - gap;
        const box = element.getBoundingClientRect();
        if (box.bottom > bottom)
            window.scrollBy(0, Math.min(box.bottom - bottom, box.top - viewTop - gap));
        else if (box.top < viewTop)
            window.scrollBy(0, box.top - viewTop - gap);
    }
    form1.addEventListener("focusin", (event) => keepAboveCommand(event.target));
    // A phone's keyboard that opens makes the screen lower under the field it types into.
    if (window.visualViewport)
        window.visualViewport.addEventListener(
            "resize", () => keepAboveCommand(document.activeElement));

    // A dialog shown at its designed place on the screen, if it has one, else in the middle,
    // and never beyond the screen's edges: smaller than designed where the screen is.
    function placeDialog(dialog, place) {
        dialog.style.left = "0";
        dialog.style.top = "0";
        const width = dialog.offsetWidth;
        const height = dialog.offsetHeight;
        const screenWide = document.documentElement.clientWidth;
        const screenHigh = document.documentElement.clientHeight;
        const size = Math.min(scale, screenWide / width, screenHigh / height);
        const designed = place !== null && !columnLayout();
        const left = designed ? place.left * scale : (screenWide - width * size) / 2;
        const top = designed ? place.top * scale : (screenHigh - height * size) / 2;
        dialog.style.left = Math.max(0, Math.min(left, screenWide - width * size)) + "px";
        dialog.style.top = Math.max(0, Math.min(top, screenHigh - height * size)) + "px";
        dialog.style.transform = size < 1 ? `scale(${size})` : "";
    }

    return { fitScreen, screenWidth, placeDialog, columnLayout };
}
