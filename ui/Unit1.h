// The main window: the nine input fields, stored into the input record as the user types;
// the command "Выполнить", which runs the calculation into the 39 result fields; the menu,
// whose "Файл" sets the report's parameters, saves the report of the last complete run or
// copies its results.
// Its content is the form ui/Unit1.ui. It holds no state and no arithmetic of its own: it
// hands each change and the command to the session and shows what the session says.
#pragma once

#include "session/session.h"

#include <QMainWindow>
#include <memory>
#include <string>

class QLineEdit;

namespace Ui {
class TForm1;
}

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The values of the last texts of Edit1 to Edit9 that converted and fitted in a double.
    const TLineInputs& LineInputs() const { return Session.Inputs(); }

private:
    void Edit1Change(QObject* Sender);
    void Edit2Change(QObject* Sender);
    void Edit3Change(QObject* Sender);
    void Edit4Change(QObject* Sender);
    void Edit5Change(QObject* Sender);
    void Edit6Change(QObject* Sender);
    void Edit7Change(QObject* Sender);
    void Edit8Change(QObject* Sender);
    void Edit9Change(QObject* Sender);
    void Button1Click(QObject* Sender);
    void N2Click(QObject* Sender);
    void N4Click(QObject* Sender);
    void N7Click(QObject* Sender);
    void N8Click(QObject* Sender);
    void N9Click(QObject* Sender);

    void ApplyWindowFont();
    void ConnectHandlers();
    // Hands the text of the input field Edit<number>, 1 to 9, to the session; a text that
    // it did not store is marked until one is.
    void StoreInput(int number);
    // The validity message in the message dialog, an error in the error box.
    void Show(const TOutcome& outcome);
    QLineEdit* Field(int number) const;

    std::unique_ptr<Ui::TForm1> ui;
    TSession Session;
};

// The main window of the program, once created.
extern TForm1* Form1;
