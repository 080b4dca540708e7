#include "ui/classic_palette.h"

namespace {

// The classic system colours.
const QColor ButtonFace(212, 208, 200); // also the border of an active window
const QColor FieldFace(255, 255, 255);  // the face of edit fields
const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor ButtonShadow(128, 128, 128);
const QColor DarkShadow(64, 64, 64);
const QColor Highlight(10, 36, 106);
const QColor InfoBackground(255, 255, 225);
const QColor GrayText(128, 128, 128);

} // namespace

QPalette ClassicPalette() {
    QPalette palette;
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const QColor text = disabled ? GrayText : Black;
        palette.setColor(group, QPalette::Window, ButtonFace);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, FieldFace);
        palette.setColor(group, QPalette::AlternateBase, FieldFace);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::PlaceholderText, GrayText);
        palette.setColor(group, QPalette::Button, ButtonFace);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::BrightText, White);
        palette.setColor(group, QPalette::Light, White);
        palette.setColor(group, QPalette::Midlight, ButtonFace);
        palette.setColor(group, QPalette::Mid, ButtonShadow);
        palette.setColor(group, QPalette::Dark, ButtonShadow);
        palette.setColor(group, QPalette::Shadow, DarkShadow);
        palette.setColor(group, QPalette::Highlight, disabled ? ButtonFace : Highlight);
        palette.setColor(group, QPalette::HighlightedText, disabled ? GrayText : White);
        palette.setColor(group, QPalette::ToolTipBase, InfoBackground);
        palette.setColor(group, QPalette::ToolTipText, Black);
        palette.setColor(group, QPalette::Link, QColor(0, 0, 255));
        palette.setColor(group, QPalette::LinkVisited, QColor(128, 0, 128));
    }
    return palette;
}

QPalette ClassicPaletteWith(const QPalette& declared) {
    QPalette palette = ClassicPalette();
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colourGroup = static_cast<QPalette::ColorGroup>(group);
            const auto colourRole = static_cast<QPalette::ColorRole>(role);
            if (declared.isBrushSet(colourGroup, colourRole))
                palette.setBrush(colourGroup, colourRole, declared.brush(colourGroup, colourRole));
        }
    return palette;
}
