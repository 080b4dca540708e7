// The classic palette of every window and dialog: the classic system colours in every colour
// group, and grey text where a component is disabled.
#include "ui/classic_palette.h"

#include <gtest/gtest.h>

namespace {

// Disabled text is grey. The disabled highlight has the colour of the face, so a selection in a
// disabled field doesn't stand out from its surroundings.
TEST(ClassicPaletteTest, HoldsTheClassicColoursInEveryGroup) {
    const QColor face(212, 208, 200), black(0, 0, 0), white(255, 255, 255), grey(128, 128, 128);
    const struct {
        QPalette::ColorRole role;
        // The first colour serves both the active and the inactive group, so a window must not
        // change its colours when it loses the focus.
        QColor enabled, disabled;
    } colours[] = {
        {QPalette::Window, face, face},
        {QPalette::WindowText, black, grey},
        {QPalette::Base, white, white},
        {QPalette::Text, black, grey},
        {QPalette::Button, face, face},
        {QPalette::ButtonText, black, grey},
        {QPalette::Light, white, white},
        {QPalette::Midlight, face, face},
        {QPalette::Mid, grey, grey},
        {QPalette::Dark, grey, grey},
        {QPalette::Shadow, QColor(64, 64, 64), QColor(64, 64, 64)},
        {QPalette::Highlight, QColor(10, 36, 106), face},
        {QPalette::HighlightedText, white, grey},
        {QPalette::ToolTipBase, QColor(255, 255, 225), QColor(255, 255, 225)},
        {QPalette::ToolTipText, black, black},
    };
    const QPalette palette = ClassicPalette();
    for (const auto& colour : colours) {
        // Names the role in a failure message, since the three comparisons below look the same for
        // all rows.
        SCOPED_TRACE(colour.role);
        EXPECT_EQ(palette.color(QPalette::Active, colour.role), colour.enabled);
        EXPECT_EQ(palette.color(QPalette::Inactive, colour.role), colour.enabled);
        // Looked up apart from the other two groups, because Qt keeps a separate colour for each
        // pair of group and role.
        EXPECT_EQ(palette.color(QPalette::Disabled, colour.role), colour.disabled);
    }
}

} // namespace
