#include "ui/auto_select_edit.h"

#include <QFocusEvent>
#include <QMouseEvent>

TAutoSelectEdit::TAutoSelectEdit(QWidget* parent) : QLineEdit(parent) {}

void TAutoSelectEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        selectAll();
        break;
    // A mouse click or a window's return lands here and keeps the cursor.
    default:
        break;
    }
}

void TAutoSelectEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A dialog or a menu over the window takes the focus only for a while: the cursor stays.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        setCursorPosition(0);
}

void TAutoSelectEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        selectAll();
}
