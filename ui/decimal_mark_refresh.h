// Reads the decimal mark again when the regional settings change while the program runs.
#pragma once

#include <QObject>

class QEvent;

// Installed on the application object, it re-runs LoadDecimalMark when the application
// receives QEvent::LocaleChange. Texts already in fields are not converted again.
class DecimalMarkRefresh : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
