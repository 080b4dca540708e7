#include "ui/decimal_mark_refresh.h"

#include "numbers/decimal_mark.h"

#include <QCoreApplication>
#include <QEvent>

bool DecimalMarkRefresh::eventFilter(QObject* watched, QEvent* event) {
    // Qt passes the change on to every window as well; the application's own event is the
    // one to act on.
    if (event->type() == QEvent::LocaleChange && watched == QCoreApplication::instance())
        useMark_(LoadDecimalMark());
    return false;
}
