// The information window: what the program is for and how numbers are typed.
#pragma once

#include "ui_Unit2.h"

#include <QDialog>

class QKeyEvent;

class TForm2 : public QDialog, public Ui::TForm2 {
public:
    // Loads the declared labels and button; the window stays hidden until shown.
    explicit TForm2(QWidget* owner);

    void Button1Click(QObject* Sender);

protected:
    // Escape does nothing here: "OK" is no cancel button.
    void keyPressEvent(QKeyEvent* event) override;
};

// The open information window, from its creation by the main window's menu until it is
// destroyed.
extern TForm2* Form2;
