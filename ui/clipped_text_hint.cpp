#include "ui/clipped_text_hint.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

namespace {

// The blank that a line edit keeps between its contents rectangle and its text, each side.
constexpr int LineEditTextMargin = 2;

// The width a line edit has for its text: the style's contents rectangle, as the field
// itself lays it out when it paints, less its text margins.
int TextRoom(const QLineEdit& field) {
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.lineWidth =
        field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field)
                         : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents =
        field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
    return contents.marginsRemoved(field.textMargins()).width() - 2 * LineEditTextMargin;
}

} // namespace

bool TextFits(const QLineEdit& field) {
    // The field scrolls its text once the text and a pixel for the cursor need more room.
    const qreal textWidth = QFontMetricsF(field.font()).horizontalAdvance(field.displayText());
    return qRound(textWidth) + 1 <= TextRoom(field);
}

ClippedTextHint::ClippedTextHint(QLineEdit* field) : QObject(field), field_(field) {
    field->installEventFilter(this);
}

// The tip is shown on request rather than held as the field's tool tip: a screen reader
// takes a tool tip for the field's description and would read the value twice.
bool ClippedTextHint::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return false;
    if (TextFits(*field_))
        QToolTip::hideText();
    else
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), field_->text(), field_);
    return true;
}
