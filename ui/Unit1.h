// The main window: the nine input fields, stored into the input record as the user types;
// the command "Выполнить", which runs the calculation into the 39 result fields; the menu,
// whose "Файл" opens and saves the inputs with the report's parameters in an inputs file,
// sets the report's parameters, saves the report of the last complete run or copies its
// results. The caption names the file in use, with a star while the work differs from it.
// Its content is the form ui/Unit1.ui. The work (session/work.h) holds the inputs, the runs,
// the report's parameters, the decimal mark and the file in use: the window hands each change,
// the command and each file to it and shows what it says, with no arithmetic of its own.
#pragma once

#include "session/work.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>

class QCloseEvent;
class QLineEdit;
class TRunAnnouncement;

namespace Ui {
class TForm1;
}

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The values of the last texts of Edit1 to Edit9 that converted and fitted in a double.
    const TLineInputs& LineInputs() const { return Work.Session().Inputs(); }

    // The decimal mark of the regional settings, as LoadDecimalMark gives it: taken when the
    // window is made and again on a change of the settings. Texts already in the fields stay;
    // the file in use records its mark, so the caption's star follows the change at once.
    void SetDecimalMark(char mark);
    char DecimalMark() const { return Work.Session().DecimalMark(); }

    // The inputs file that the program's command line names (its first argument after the
    // program's own; any others are left aside), opened once the event loop runs.
    void OpenFromCommandLine(const QStringList& arguments);

protected:
    // The user's close (the close box, Alt+F4, "Выход") asks first when the work differs from
    // its file; a quit request closes without a question.
    void closeEvent(QCloseEvent* event) override;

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

    // The items of "Файл" beside "Выход".
    void SaveReport();
    void CopyResults();
    void EditReportParameters();
    void OpenInputs();
    void SaveInputs();
    void SaveInputsAs();

    void ApplyWindowFont();
    void ConnectHandlers();
    // Hands the text of the input field Edit<number>, 1 to 9, to the session; a text that it
    // did not store is marked until one is.
    void StoreInput(int number);
    // The message in the message dialog, an error in the error box.
    void Show(const TOutcome& outcome);
    QLineEdit* Field(int number) const;

    // Hands the file's bytes to the work and shows the nine texts it then holds, each marked
    // when it was not stored, and what the work told. A file that cannot be read raises its
    // error; one that the work refuses shows its error; both change nothing and give false.
    bool OpenFile(const QString& path);
    // Writes the work to the file, which becomes the file in use; raises the error if not.
    void SaveFile(const QString& path);
    // The file in use, or none, in the caption and as the latest of the recent files.
    void ShowFileInUse();
    QString FileInUse() const;
    // Whether the work may be closed or replaced: it is the file's, or the user has saved it
    // or let it go; false for Отмена or a failed save.
    bool MayLeaveWork();
    void ShowFileInCaption();
    void FillRecentFiles();

    std::unique_ptr<Ui::TForm1> ui;
    TWork Work;
    QString legacyCaption_;
    TRunAnnouncement* runAnnouncement_ = nullptr;
};

// The main window of the program, once created.
extern TForm1* Form1;
