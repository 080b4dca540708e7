// The hosted build: its service worker keeps a copy of the page that opens offline; a new
// build waits until "Обновить" lets it take over, and the page starts again. The one-file
// page names no worker and has none.
function connectUpdates(modal) {
    const worker = document.body.dataset.worker;
    if (!worker || !/^https?:$/.test(location.protocol) || !("serviceWorker" in navigator))
        return;
    let offered = false;
    navigator.serviceWorker.register(worker).then((registration) => {
        const offer = () => {
            if (registration.waiting && navigator.serviceWorker.controller && !offered) {
                offered = true;
                const waiting = registration.waiting;
                modal.showPrompt("UpdatePromptTemplate", {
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
