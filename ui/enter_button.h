// A push button that Enter presses while it has the focus, as Space does. Outside a dialog
// Qt's push button takes Enter only as an auto-default button, which would also make it look
// and act like a default button; this one stays an ordinary button.
#pragma once

#include <QPushButton>

class TEnterButton : public QPushButton {
    Q_OBJECT

public:
    explicit TEnterButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
