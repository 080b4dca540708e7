#include "ui/application.h"

#include "platform/errors.h"
#include "platform/fpu.h"
#include "ui/modal_display.h"
#include "ui/texts/error_text.h"

#include <QMessageBox>
#include <QWidget>
#include <exception>

namespace {

// A button held down or a drag in progress must not outlive the error: the box takes the
// input from here on.
void CancelMouseModes() {
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv), title_(TitleFromExecutablePath(applicationFilePath())) {}

void TApplication::ShowErrorBox(const Exception& error) {
    // A fault can leave flags and registers behind; the next calculation starts clean.
    if (dynamic_cast<const EMathError*>(&error) != nullptr)
        ResetFloatingPointUnit();
    CancelMouseModes();
    QMessageBox box(QMessageBox::Critical, title_,
                    QString::fromStdString(ErrorBoxText(error.Message())), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    ShowModal(box);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const Exception& error) {
        ShowErrorBox(error);
        return true;
    } catch (...) {
        // Not ours to swallow; the terminate handler reports the error's type and text.
        std::terminate();
    }
}

TApplication* Application() {
    return static_cast<TApplication*>(QCoreApplication::instance());
}

QString TitleFromExecutablePath(const QString& path) {
    const QString name = path.mid(path.lastIndexOf('/') + 1).section('.', 0, 0);
    return name.left(1) + name.mid(1).toLower();
}
