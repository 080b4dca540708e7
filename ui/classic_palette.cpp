/*
 * Builds the palettes from the form's colour facts, turning group and role names into Qt's enum
 * values; an unknown name ends the program.
 */
#include "ui/classic_palette.h"

#include "forms/form_facts.h"

#include <QMetaEnum>

namespace {

QColor ColourOf(FormFacts::TColour colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

// A group's or a role's value by the name that Qt gives it; the form's names are Qt's own.
template <typename TEnum>
TEnum Named(std::string_view name) {
    // keyToValue needs a zero-terminated string, which a view does not promise; the copy has one.
    const QByteArray key(name.data(), static_cast<qsizetype>(name.size()));
    bool found = false;
    const int value = QMetaEnum::fromType<TEnum>().keyToValue(key.constData(), &found);
    if (!found)
        qFatal("The classic palette names no colour group or role %s", key.constData());
    return static_cast<TEnum>(value);
}

} // namespace

QPalette ClassicPalette() {
    QPalette palette;
    for (const FormFacts::TPaletteColour& entry : FormFacts::Unit1::Palette)
        palette.setColor(Named<QPalette::ColorGroup>(entry.group),
                         Named<QPalette::ColorRole>(entry.role), ColourOf(entry.colour));
    return palette;
}

QColor NotStoredText() {
    return ColourOf(FormFacts::Unit1::NotStoredText);
}

QPalette ButtonFacePalette() {
    QPalette face = ClassicPalette();
    // Without a group, setBrush covers all three: the current group's button brush becomes the
    // face of active, inactive and disabled windows alike.
    face.setBrush(QPalette::Window, face.button());
    return face;
}
