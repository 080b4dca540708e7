// Lets the window tests' failure messages show lists of texts and geometry; a single text
// prints by the PrintTo of the GUI test support.
#pragma once

#include "tests/ui/gui_test_support.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '{';
    for (const QString& text : texts)
        *out << " \"" << text.toStdString() << '"';
    *out << " }";
}

inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height();
}

inline void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << 'x' << size.height();
}

inline void PrintTo(const QPoint& point, std::ostream* out) {
    *out << point.x() << ',' << point.y();
}
