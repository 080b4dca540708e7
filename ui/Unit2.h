// The information window: what the program is for and how numbers are typed.
#pragma once

#include <QDialog>
#include <memory>

class QKeyEvent;

namespace Ui {
class TForm2;
}

// Its content is the form ui/Unit2.ui.
class TForm2 : public QDialog {
public:
    // Loads the declared labels and button, the examples and the sentence about the decimal
    // mark written for the mark in force; the window stays hidden until shown.
    explicit TForm2(QWidget* owner, char decimalMark = ',');
    ~TForm2() override;

    void Button1Click(QObject* Sender);

protected:
    // Escape does nothing here: "OK" is no cancel button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui::TForm2> ui;
};

// The open information window, from its creation by the main window's menu until it is
// destroyed.
extern TForm2* Form2;
