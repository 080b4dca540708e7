// The window of the message dialog: the text in the label Message, the button OK below it.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class TMessageForm : public QDialog {
public:
    // Lays the text out in the system's message font, in lines no wider than half the
    // primary screen; the dialog is just large enough for it and the button. It stays in
    // front of its owner, whose taskbar entry it shares.
    TMessageForm(const QString& text, QWidget* owner);

    QLabel* Message;
    QPushButton* OK;
};
