// The main window: the nine input fields, stored into the input record as the user types;
// the command "Выполнить", which runs the calculation into the 39 result fields; the menu,
// whose "Файл" saves the report of the last complete run or copies its results.
// Its content is the form ui/Unit1.ui. It holds no arithmetic: it converts texts, stores
// them, starts the run and writes what the run publishes.
#pragma once

#include "calc/line_calculation.h"

#include <QMainWindow>
#include <memory>
#include <string>

class QLineEdit;

namespace Ui {
class TForm1;
}

class TForm1 : public QMainWindow, private TCalculationSink {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The values of the last texts of Edit1 to Edit9 that converted and fitted in a double.
    const TLineInputs& LineInputs() const { return Inputs; }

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

    // The window as the receiver of a calculation run.
    void Publish(TValueId id, double value) override;
    void ShowValidityMessage(const std::string& message) override;

    void ApplyWindowFont();
    void ConnectHandlers();
    // Stores the text of the input field Edit<number>, 1 to 9, into its member of Inputs.
    void StoreInput(int number);
    QLineEdit* Field(int number) const;

    // "Сохранить отчёт…" and "Копировать результаты" serve the last run, once it is complete.
    void EnableRunItems(bool enabled);

    std::unique_ptr<Ui::TForm1> ui;
    TLineInputs Inputs;
    // The inputs and results of the last run, for its report and its copied results.
    TLineInputs RunInputs;
    TRunResults Run;
};

// The main window of the program, once created.
extern TForm1* Form1;
