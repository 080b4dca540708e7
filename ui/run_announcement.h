// How a run ended ("Расчёт выполнен", or its message or error), told to a screen reader. Qt
// has no event that announces a text; a screen reader speaks an alert as it appears. So this
// is an alert that takes no room and draws nothing, shown anew with the text after each run.
#pragma once

#include <QString>
#include <QWidget>

class TRunAnnouncement : public QWidget {
    Q_OBJECT

public:
    explicit TRunAnnouncement(QWidget* parent);

    void Announce(const QString& text);
};
