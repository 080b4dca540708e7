// A field narrower than its text cuts the text off; the pointer resting on it then shows the
// whole text as a tool tip, and nothing while the text fits.
#pragma once

#include <QObject>

class QEvent;
class QLineEdit;

class ClippedTextHint : public QObject {
    Q_OBJECT

public:
    // Watches the field, and lives as long as it does.
    explicit ClippedTextHint(QLineEdit* field);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* field_;
};

// Whether the field shows its whole text at once.
bool TextFits(const QLineEdit& field);
