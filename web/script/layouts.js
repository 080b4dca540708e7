// The two layouts of the main window: its designed layout, scaled down to a screen narrower
// or lower than it, and one column, which the style lays out. The column is in force where
// the designed window would show smaller than designed (its text below its designed size,
// as on a laptop's screen) and on a phone's or a zoomed screen, unless the user has chosen
// a layout, which is kept for the next visit. The dialogs stand on the screen by the same
// scale.
function createLayouts(form1) {
    const desktop = document.getElementById("Desktop");
    const screenArea = document.getElementById("Screen");
    const root = document.documentElement;
    let scale = 1;

    // The small screen of the style's dialogs.
    const smallScreen = window.matchMedia("(max-width: 599px), (max-height: 499px)");
    const layoutKey = "strela.layout";
    let chosen = null; // "column", "classic", or none chosen
    try {
        chosen = localStorage.getItem(layoutKey);
    } catch (error) {
        // no storage for a page opened this way
    }

    // The designed place of each part of the window, which a message under a field moves.
    const client = document.getElementById("ClientArea");
    const designed = new Map([form1, client, ...client.children].map((part) => [part, {
        top: parseFloat(part.style.top), height: parseFloat(part.style.height),
    }]));

    // The screen with its scroll bars, so that a scroll bar of the column changes nothing.
    function columnWanted() {
        if (chosen === "column" || chosen === "classic")
            return chosen === "column";
        return smallScreen.matches || window.innerWidth < parseFloat(form1.style.width) ||
            window.innerHeight < designed.get(form1).height;
    }

    // In the designed window a message shown under its field takes room of its own, so that
    // it hides nothing: what stands at or below the field's foot moves down by the message's
    // height, what reaches past the foot grows by it, and so does the window. With no message
    // shown, and in the column, which has a line for it, every part has its designed place.
    function makeRoomForMessages() {
        const rooms = columnLayout() ? [] : Array.from(
            client.querySelectorAll(".field-message"), (message) => {
                const field = designed.get(message.previousElementSibling);
                return { message, foot: field.top + field.height, height: message.offsetHeight };
            }).filter((room) => room.height > 0);
        // The room made at the feet that the test takes.
        const roomAt = (takes) => rooms.reduce(
            (sum, room) => sum + (takes(room.foot) ? room.height : 0), 0);
        for (const room of rooms)
            room.message.style.top = room.foot + roomAt((foot) => foot < room.foot) + "px";
        // The window and its client area have no top of their own: they reach from 0.
        for (const [part, place] of designed) {
            const top = Number.isNaN(place.top) ? 0 : place.top;
            const moved = roomAt((foot) => foot <= top);
            if (!Number.isNaN(place.top))
                part.style.top = top + moved + "px";
            if (!Number.isNaN(place.height))
                part.style.height =
                    place.height + roomAt((foot) => foot < top + place.height) - moved + "px";
        }
    }

    const columnLayout = () => root.classList.contains("column-layout");

    // The screen's width in the window's own pixels.
    function screenWidth() {
        return document.documentElement.clientWidth / scale;
    }

    function fitScreen() {
        root.classList.toggle("column-layout", columnWanted());
        makeRoomForMessages();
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

    // The layout that the user chooses, from now on and at the next visit.
    function chooseColumn(column) {
        chosen = column ? "column" : "classic";
        try {
            localStorage.setItem(layoutKey, chosen);
        } catch (error) {
            // kept for this visit only
        }
        fitScreen();
        keepAboveCommand(document.activeElement);
    }

    return {
        fitScreen, screenWidth, placeDialog, columnLayout, chooseColumn, keepAboveCommand,
    };
}
