// Reads the decimal mark again when the regional settings change while the program runs.
#pragma once

#include <QObject>
#include <functional>

class QEvent;

// Installed on the application object, it re-runs LoadDecimalMark when the application
// receives QEvent::LocaleChange and hands the mark to its user. That event comes from platforms
// that report a change of the regional settings to running programs; on Linux none does, since a
// process takes its locale from the environment it was started with, so there it comes only from
// the program itself (and from its tests). Texts already in fields are not converted again.
class DecimalMarkRefresh : public QObject {
public:
    DecimalMarkRefresh(QObject* parent, std::function<void(char)> useMark)
        : QObject(parent), useMark_(std::move(useMark)) {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(char)> useMark_;
};
