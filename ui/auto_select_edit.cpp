#include "ui/auto_select_edit.h"

#include <QFocusEvent>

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
    default:
        break;
    }
}
