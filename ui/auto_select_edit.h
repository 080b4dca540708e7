// A single-line edit field that selects its whole text when the focus arrives by the
// keyboard or from the program (Tab, Shift+Tab, the initial focus), so that typing replaces
// the old value. A mouse click places the cursor instead, and the focus coming back with its
// window after a dialog leaves the text as it was. A field holds one number: a double-click
// selects all of it, not the word between a minus sign, the decimal mark or the E.
#pragma once

#include <QLineEdit>

class TAutoSelectEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TAutoSelectEdit(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    // Left for another field or the button, it shows the start of its text again: a long
    // number scrolled to its end would hide its leading digits.
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
