/*
 * Turns Return and the keypad's Enter into a click and leaves other keys to QPushButton.
 */
#include "ui/enter_button.h"

#include <QKeyEvent>

TEnterButton::TEnterButton(QWidget* parent) : QPushButton(parent) {}

void TEnterButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
