/*
 * Paints a one-pixel outline just inside the widget's edges, in its palette's colours.
 */
#include "ui/bevel.h"

#include <QPainter>

TBevel::TBevel(QWidget* parent) : QWidget(parent) {}

void TBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outline = rect();
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(outline.topLeft(), outline.topRight());
    painter.drawLine(outline.topLeft(), outline.bottomLeft());
    // Drawn last, the light lines take the top right and bottom left corners.
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(outline.bottomLeft(), outline.bottomRight());
    painter.drawLine(outline.topRight(), outline.bottomRight());
}
