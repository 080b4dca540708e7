// First cut, to be completed with the exact error box and title rules.
#include "ui/application.h"

#include "platform/errors.h"

#include <QFileInfo>
#include <QMessageBox>

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv), title_(TitleFromExecutablePath(applicationFilePath())) {}

void TApplication::ShowErrorBox(const Exception& error) {
    QMessageBox::critical(activeWindow(), title_, QString::fromStdString(error.Message()));
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const Exception& error) {
        ShowErrorBox(error);
        return true;
    }
}

TApplication* Application() {
    return static_cast<TApplication*>(QCoreApplication::instance());
}

QString TitleFromExecutablePath(const QString& path) {
    QString name = QFileInfo(path).fileName().section('.', 0, 0);
    return name.left(1) + name.mid(1).toLower();
}
