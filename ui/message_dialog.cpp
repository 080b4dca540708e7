// First cut, to be replaced by the message form.
#include "ui/message_dialog.h"

#include "ui/application.h"

#include <QMessageBox>

void ShowMessageDialog(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, Application()->Title(), QString::fromStdString(text),
                    QMessageBox::Ok);
    box.exec();
}
