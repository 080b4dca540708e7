// A field narrower than its text cuts the text off; the whole text is then its tool tip and
// its accessible description (the not-stored mark's, while the field carries it), and
// neither is set while the text fits.
#pragma once

#include <QObject>

class QEvent;
class QLineEdit;

class ClippedTextHint : public QObject {
    Q_OBJECT

public:
    // Watches the field's text, size and font, and lives as long as the field does.
    explicit ClippedTextHint(QLineEdit* field);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // For a text set while the field's signals were blocked.
    void Update();

private:
    QLineEdit* field_;
};

// Whether the field shows its whole text at once.
bool TextFits(const QLineEdit& field);
