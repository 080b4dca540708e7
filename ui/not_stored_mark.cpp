#include "ui/not_stored_mark.h"

#include "forms/form_facts.h"
#include "ui/classic_palette.h"

#include <QLineEdit>
#include <QPalette>

void MarkNotStored(QLineEdit& field, bool notStored) {
    // Only the text colour is the field's own; every other colour stays the window's.
    QPalette palette;
    if (notStored)
        palette.setColor(QPalette::Text, NotStoredText());
    field.setPalette(palette);
    // A screen reader hears the mark as the field's description; unmarked, the field has none.
    const std::string_view description = FormFacts::Unit1::NotStoredDescription;
    field.setAccessibleDescription(
        notStored
            ? QString::fromUtf8(description.data(), static_cast<qsizetype>(description.size()))
            : QString());
}

bool IsMarkedNotStored(const QLineEdit& field) {
    return field.palette().color(QPalette::Text) == NotStoredText();
}
