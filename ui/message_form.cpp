#include "ui/message_form.h"

#include "ui/application.h"
#include "ui/classic_palette.h"
#include "ui/modal_display.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace {

// The dialog's measures scale with its font: horizontal ones in quarters of the average
// character width, vertical ones in eighths of the character height.
struct DialogUnits {
    explicit DialogUnits(const QFontMetrics& metrics)
        : averageWidth(
              metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") /
              52.0),
          height(metrics.height()) {}

    int X(int quarters) const { return qRound(quarters * averageWidth / 4); }
    int Y(int eighths) const { return qRound(eighths * height / 8.0); }

    double averageWidth;
    int height;
};

constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs;

} // namespace

TMessageForm::TMessageForm(const QString& text, QWidget* owner)
    : QDialog(owner, DialogFrame), Message(new QLabel(this)), OK(new QPushButton("OK", this)) {
    setWindowTitle(Application()->Title());
    setPalette(ClassicPalette());
    setFont(QApplication::font("QMessageBox"));
    Message->setObjectName("Message");
    OK->setObjectName("OK");

    const QFontMetrics metrics(font());
    const DialogUnits units(metrics);
    const int margin = units.X(8);
    const int topMargin = units.Y(8);
    const int gap = units.Y(10);

    // Broken at word boundaries; a word wider than the limit keeps its width.
    const int widest = QGuiApplication::primaryScreen()->geometry().width() / 2;
    const QSize textSize = metrics.boundingRect(QRect(0, 0, widest, 0), TextFlags, text).size();
    Message->setTextFormat(Qt::PlainText);
    Message->setWordWrap(true);
    Message->setText(text);
    Message->setGeometry(QRect(QPoint(margin, topMargin), textSize));

    const QSize buttonSize(
        std::max(units.X(50), metrics.horizontalAdvance(OK->text()) + units.X(8)), units.Y(14));
    const int width = std::max(textSize.width(), buttonSize.width()) + 2 * margin;
    OK->setGeometry(QRect(
        QPoint((width - buttonSize.width()) / 2, topMargin + textSize.height() + gap), buttonSize));
    OK->setDefault(true);
    OK->setFocus();
    // Enter, Space and the button close the dialog; Esc and the close box reject it.
    connect(OK, &QPushButton::clicked, this, &QDialog::accept);

    setFixedSize(width, OK->geometry().bottom() + 1 + topMargin);
}
