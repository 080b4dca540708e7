/*
 * Finds widgets by the object names in the facts, so the form's content must be built before
 * NameFields runs.
 */
#include "ui/accessible_names.h"

#include <QLabel>
#include <QLineEdit>

namespace {

QString FromView(std::string_view text) {
    // The view need not end in a zero, so its length goes along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void NameFields(QWidget& client, std::span<const FormFacts::TFieldName> names) {
    for (const FormFacts::TFieldName& name : names) {
        auto* const field = client.findChild<QLineEdit*>(FromView(name.field));
        Q_ASSERT(field != nullptr);
        field->setAccessibleName(FromView(name.name));
        // Without a label the field keeps just its accessible name.
        if (name.label.empty())
            continue;
        auto* const label = client.findChild<QLabel*>(FromView(name.label));
        Q_ASSERT(label != nullptr);
        label->setBuddy(field);
    }
}
