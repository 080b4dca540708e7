/*
 * Holds back Qt's messages while the guard object lives. HoldOrReport queues the non-fatal ones
 * and notes a refused display; a fatal one then either ends the process with a single line or goes
 * to the earlier handler after the queue. The destructor restores that handler and replays the
 * queue. The state is global because Qt's handler is a plain function, so only one guard may live
 * at a time.
 */
#include "ui/no_display_report.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    // A copy, since the context's pointer need not outlive the handler's call.
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;
// Qt's report that the display does not answer, among the messages before its fatal one.
bool displayRefused = false;

std::string VariableText(const char* name, const char* value) {
    if (value == nullptr || *value == '\0')
        return std::string(name) + " is not set";
    return std::string(name) + "=" + value;
}

void PassOnHeldMessages() {
    for (const HeldMessage& held : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        previousHandler(held.type, context, held.text);
    }
    heldMessages.clear();
}

void HoldOrReport(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        if (text.contains("could not connect to display") ||
            text.contains("Failed to create wl_display"))
            displayRefused = true;
        heldMessages.push_back({type, context.category, text});
        return;
    }
    const char* display = std::getenv("DISPLAY");
    const char* waylandDisplay = std::getenv("WAYLAND_DISPLAY");
    // An empty variable counts as unset, as in VariableText. With DISPLAY=:5 and no refusal noted,
    // the fatal message is passed on.
    const bool noVariable = (display == nullptr || *display == '\0') &&
                            (waylandDisplay == nullptr || *waylandDisplay == '\0');
    if (!displayRefused && !noVariable) {
        // Some other reason: Qt's own report says more than ours would.
        PassOnHeldMessages();
        previousHandler(type, context, text);
        return;
    }
    std::cerr << NoDisplayMessage(display, waylandDisplay) << std::endl;
    // Ends the process here, without destructors or exit handlers: returning from a fatal message
    // would let Qt abort.
    std::_Exit(EXIT_FAILURE);
}

} // namespace

NoDisplayReport::NoDisplayReport() {
    displayRefused = false;
    previousHandler = qInstallMessageHandler(HoldOrReport);
}

NoDisplayReport::~NoDisplayReport() {
    qInstallMessageHandler(previousHandler);
    PassOnHeldMessages();
}

std::string NoDisplayMessage(const char* display, const char* waylandDisplay) {
    return "strela: no display to show the window on (" + VariableText("DISPLAY", display) + ", " +
           VariableText("WAYLAND_DISPLAY", waylandDisplay) + ")";
}
