#include "ui/not_stored_mark.h"

#include "ui/classic_palette.h"

#include <QLineEdit>
#include <QPalette>

void MarkNotStored(QLineEdit& field, bool notStored) {
    // Only the text colour is the field's own; every other colour stays the window's.
    QPalette palette;
    if (notStored)
        palette.setColor(QPalette::Text, NotStoredText());
    field.setPalette(palette);
}

bool IsMarkedNotStored(const QLineEdit& field) {
    return field.palette().color(QPalette::Text) == NotStoredText();
}
