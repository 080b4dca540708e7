#include "ui/application.h"

#include "platform/guarded_call.h"
#include "ui/classic_palette.h"
#include "ui/modal_display.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolTip>
#include <QWidget>
#include <cstring>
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

// Qt takes its own options out of argv while the application object is made: the window
// geometry request is noted before.
bool geometryRequestedAtStart = false;

int& NoteStartRequests(int& argc, char** argv) {
    geometryRequestedAtStart = GeometryRequestedIn(argc, argv);
    return argc;
}

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(NoteStartRequests(argc, argv), argv),
      title_(TitleFromExecutablePath(applicationFilePath())),
      geometryRequested_(geometryRequestedAtStart) {
    // Menus, tool tips and Qt's own dialogs in the windows' colours, whatever the theme.
    setPalette(ClassicPalette());
    QToolTip::setPalette(ClassicPalette());
    // The windows speak Russian, and so do Qt's own texts in them (a field's context menu)
    // and what Qt writes by the locale (a file's type). The number texts follow the regional
    // settings all the same: they are the program's own.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    if (qtTexts_.load(QLocale(QLocale::Russian), "qtbase", "_",
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtTexts_);
}

void TApplication::ShowErrorBox(const Exception& error) {
    ShowErrorBox(FaultOf(error).boxText);
}

void TApplication::ShowErrorBox(const std::string& boxText) {
    CancelMouseModes();
    QMessageBox box(QMessageBox::Critical, title_, QString::fromStdString(boxText),
                    QMessageBox::NoButton, DialogOwner(), DialogFrame);
    box.setPalette(ClassicPalette());
    box.setTextFormat(Qt::PlainText);
    // A plain "OK" as in the message dialog: a standard button would carry the theme's icon.
    QPushButton* ok = box.addButton("OK", QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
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

// The quit request closes every window before the event loop ends.
bool TApplication::event(QEvent* event) {
    if (event->type() != QEvent::Quit)
        return QApplication::event(event);
    const QScopedValueRollback quitting(quitting_, true);
    return QApplication::event(event);
}

TApplication* Application() {
    return static_cast<TApplication*>(QCoreApplication::instance());
}

QString TitleFromExecutablePath(const QString& path) {
    const QString name = path.mid(path.lastIndexOf('/') + 1).section('.', 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

bool GeometryRequestedIn(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        // Qt reads its options with one dash or two.
        const char* option = argv[i][0] == '-' && argv[i][1] == '-' ? argv[i] + 1 : argv[i];
        if (std::strcmp(option, "-geometry") == 0 || std::strcmp(option, "-qwindowgeometry") == 0)
            return true;
    }
    return false;
}
