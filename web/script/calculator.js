// The calculator module, compiled from the C API of web/strela_api.h: texts into its memory
// and out of it. Every conversion, run and text that the page shows comes from it; the
// page's script only moves texts between it and the page.
function createCalculator(api) {
    // A text in the module's memory for the length of one call, which gets its address.
    function withText(text, call) {
        const size = api.lengthBytesUTF8(text) + 1;
        const address = api._malloc(size);
        try {
            api.stringToUTF8(text, address, size);
            return call(address);
        } finally {
            api._free(address);
        }
    }

    // Bytes in the module's memory for the length of one call, which gets their address and
    // their count.
    function withBytes(bytes, call) {
        const address = api._malloc(bytes.length + 1);
        try {
            api.writeArrayToMemory(bytes, address);
            return call(address, bytes.length);
        } finally {
            api._free(address);
        }
    }

    const text = (address) => api.UTF8ToString(address);

    return {
        api,
        withText,
        withBytes,
        text,
        // The text of the last message or error that a call reported.
        message: () => text(api._strela_message_text()),
    };
}
