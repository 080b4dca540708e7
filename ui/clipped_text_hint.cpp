#include "ui/clipped_text_hint.h"

#include "ui/not_stored_mark.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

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
    connect(field, &QLineEdit::textChanged, this, [this] { Update(); });
    Update();
}

bool ClippedTextHint::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        Update();
        break;
    default:
        break;
    }
    return false;
}

void ClippedTextHint::Update() {
    const QString hint = TextFits(*field_) ? QString() : field_->text();
    field_->setToolTip(hint);
    // The not-stored mark's description stays until the mark goes.
    if (!IsMarkedNotStored(*field_))
        field_->setAccessibleDescription(hint);
}
