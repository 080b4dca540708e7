#include "ui/Unit1.h"

#include "forms/form_facts.h"
#include "numbers/decimal_mark.h"
#include "platform/guarded_call.h"
#include "session/inputs_file.h"
#include "ui/Unit2.h"
#include "ui/accessible_names.h"
#include "ui/application.h"
#include "ui/clipped_text_hint.h"
#include "ui/decimal_mark_refresh.h"
#include "ui/error_guard.h"
#include "ui/file_dialog.h"
#include "ui/kept_report_parameters.h"
#include "ui/menu_keys.h"
#include "ui/message_dialog.h"
#include "ui/modal_display.h"
#include "ui/not_stored_mark.h"
#include "ui/outer_size_fit.h"
#include "ui/recent_files.h"
#include "ui/report_parameters_dialog.h"
#include "ui/run_announcement.h"
#include "ui/unsaved_changes_question.h"
#include "ui_Unit1.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QSaveFile>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <cmath>
#include <iterator>

TForm1* Form1 = nullptr;

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The dialog of the inputs file, proposing that name or path to save to, or starting in that
// folder to open from.
TFileKind InputsFileKind(const QString& caption, const QString& proposed) {
    const QString extension = FromUtf8(InputsFileExtension);
    return {caption, "Исходные данные strela (*" + extension + ")", extension.mid(1), proposed};
}

// Writes the whole text, replacing the file only once all of it is written; else raises the
// failure followed by the file's name and the reason.
void WriteWholeFile(const QString& path, const std::string& text, const std::string& failure) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.commit())
        throw Exception(failure + file.fileName().toStdString() + ": " +
                        file.errorString().toStdString());
}

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()) {
    SetDecimalMark(LoadDecimalMark());
    QCoreApplication::instance()->installEventFilter(
        new DecimalMarkRefresh(this, [this](char mark) { SetDecimalMark(mark); }));
    ui->setupUi(this);
    legacyCaption_ = windowTitle();
    // The form declares the whole classic palette, so that no desktop theme puts its own
    // text colours on the window's face.
    ApplyWindowFont();
    // Its designed size includes the frame, its designed place is the frame's corner.
    move(FormFacts::Unit1::Place.left, FormFacts::Unit1::Place.top);
    new OuterSizeFit(this, Application()->WindowGeometryRequested(),
                     style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    NameFields(*ui->ClientArea, FormFacts::Unit1::FieldNames);
    for (QLineEdit* field : ui->ClientArea->findChildren<QLineEdit*>())
        new ClippedTextHint(field);
    ConnectHandlers();
    FillRecentFiles();
    // The parameters that the last run of the program kept; texts that no longer read (with
    // another decimal mark, say) leave the parameters empty.
    Work.Session().SetReportParameters(KeptReportParameters());
    // F10 takes the keyboard to the menu bar, as in other desktop programs.
    connect(new QShortcut(Qt::Key_F10, this), &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(ui->N1->menuAction()); });
    new TMenuKeys(this, ui->N1);
    // The button's key (F9, from the form) is its tool tip.
    ui->Button1->setToolTip(ui->Button1->shortcut().toString(QKeySequence::NativeText));
    runAnnouncement_ = new TRunAnnouncement(ui->ClientArea);
    ui->Edit1->setFocus();
}

TForm1::~TForm1() = default;

// The form's font, its designed family first. Where that is missing, Liberation Sans (or
// Arial, of the same widths) comes closest in width and look and keeps every caption clear of
// its field; DejaVu Sans is only the last resort: wider, its "H2=" in the last block reaches
// into the field after it. The form holds the list and the pixel size as properties of its
// own, which the font of a form file cannot hold.
void TForm1::ApplyWindowFont() {
    QFont windowFont = font();
    QStringList families;
    for (const std::string_view family : FormFacts::Unit1::FontFamilies)
        families.append(QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())));
    windowFont.setFamilies(families);
    windowFont.setStyleHint(FormFacts::Unit1::FontGenericFamily == "sans-serif" ? QFont::SansSerif
                                                                                : QFont::AnyStyle);
    windowFont.setPixelSize(FormFacts::Unit1::FontPixelSize);
    setFont(windowFont);
    // Every label is as wide as its text at the font in use, to the next whole pixel.
    for (QLabel* label : ui->ClientArea->findChildren<QLabel*>()) {
        const qreal textWidth = QFontMetricsF(label->font()).horizontalAdvance(label->text());
        label->resize(static_cast<int>(std::ceil(textWidth)), label->height());
    }
}

void TForm1::ConnectHandlers() {
    using TInputHandler = void (TForm1::*)(QObject*);
    constexpr TInputHandler inputHandlers[] = {
        &TForm1::Edit1Change, &TForm1::Edit2Change, &TForm1::Edit3Change,
        &TForm1::Edit4Change, &TForm1::Edit5Change, &TForm1::Edit6Change,
        &TForm1::Edit7Change, &TForm1::Edit8Change, &TForm1::Edit9Change,
    };
    static_assert(std::size(inputHandlers) == InputFields.size());
    for (int number = 1; number <= static_cast<int>(InputFields.size()); ++number) {
        QLineEdit* const field = Field(number);
        const TInputHandler handler = inputHandlers[number - 1];
        connect(field, &QLineEdit::textChanged, this,
                Guarded([this, field, handler] { (this->*handler)(field); }));
    }
    connect(ui->Button1, &QPushButton::clicked, this,
            Guarded([this] { Button1Click(ui->Button1); }));
    connect(ui->N2, &QAction::triggered, this, Guarded([this] { N2Click(ui->N2); }));
    connect(ui->N4, &QAction::triggered, this, Guarded([this] { N4Click(ui->N4); }));
    connect(ui->N7, &QAction::triggered, this, Guarded([this] { SaveReport(); }));
    connect(ui->N8, &QAction::triggered, this, Guarded([this] { CopyResults(); }));
    connect(ui->N9, &QAction::triggered, this, Guarded([this] { EditReportParameters(); }));
    connect(ui->N10, &QAction::triggered, this, Guarded([this] { OpenInputs(); }));
    connect(ui->N11, &QAction::triggered, this, Guarded([this] { SaveInputs(); }));
    connect(ui->N12, &QAction::triggered, this, Guarded([this] { SaveInputsAs(); }));
    // Another run of the program may have opened or saved a file meanwhile.
    connect(ui->N1, &QMenu::aboutToShow, this, Guarded([this] { FillRecentFiles(); }));
    // The form holds the items of both front ends; the page's own ones stay out of the
    // window, and out of what a screen reader finds in its menus.
    for (QAction* const action : findChildren<QAction*>())
        if (action->property("onlyIn").toString() == "page")
            for (QObject* const holder : action->associatedObjects())
                if (auto* const widget = qobject_cast<QWidget*>(holder))
                    widget->removeAction(action);
}

void TForm1::Edit1Change(QObject*) {
    StoreInput(1);
}
void TForm1::Edit2Change(QObject*) {
    StoreInput(2);
}
void TForm1::Edit3Change(QObject*) {
    StoreInput(3);
}
void TForm1::Edit4Change(QObject*) {
    StoreInput(4);
}
void TForm1::Edit5Change(QObject*) {
    StoreInput(5);
}
void TForm1::Edit6Change(QObject*) {
    StoreInput(6);
}
void TForm1::Edit7Change(QObject*) {
    StoreInput(7);
}
void TForm1::Edit8Change(QObject*) {
    StoreInput(8);
}
void TForm1::Edit9Change(QObject*) {
    StoreInput(9);
}

void TForm1::SetDecimalMark(char mark) {
    Work.Session().SetDecimalMark(mark);
    ShowFileInCaption();
}

void TForm1::StoreInput(int number) {
    QLineEdit& field = *Field(number);
    const TOutcome outcome = Work.Session().ChangeInput(number, field.text().toStdString());
    MarkNotStored(field, !Work.Session().TextStored(number));
    Show(outcome);
    ShowFileInCaption();
}

// Writes what the run published, each text showing its first digits; "Сохранить отчёт…" and
// "Копировать результаты" serve only a run that published all its values.
void TForm1::Button1Click(QObject*) {
    TSession& session = Work.Session();
    const TOutcome outcome = session.Run();
    for (const TPublishedText& published : session.Published()) {
        QLineEdit* field = Field(published.field);
        field->setText(QString::fromStdString(published.text));
        field->setCursorPosition(0);
    }
    ui->N7->setEnabled(session.LastCompleteRun().has_value());
    ui->N8->setEnabled(session.LastCompleteRun().has_value());
    runAnnouncement_->Announce(outcome.ending == TEnding::Done
                                   ? FromUtf8(FormFacts::Unit1::RunDoneAnnouncement)
                                   : QString::fromStdString(outcome.text));
    Show(outcome);
}

void TForm1::N2Click(QObject*) {
    close();
}

// Opens a fresh information window, modal and owned by this window, and destroys it once it
// has closed; so every opening starts at the window's designed place and size.
void TForm1::N4Click(QObject*) {
    const std::unique_ptr<TForm2> window = std::make_unique<TForm2>(this, DecimalMark());
    Form2 = window.get();
    ShowModalInPlace(*Form2);
    Form2 = nullptr;
}

// "Сохранить отчёт…": the report of the last run where the user chooses, strela-report.html
// by default.
void TForm1::SaveReport() {
    const QString path = ChosenFileToSave(
        this, {"Сохранить отчёт", "Документ HTML (*.html)", "html", FromUtf8(ReportFileName)});
    if (!path.isEmpty())
        WriteWholeFile(path, Work.Session().ReportDocument(), "Отчёт не сохранён в ");
}

// "Копировать результаты": the inputs and results of the last run on the clipboard, as
// tab-separated lines for a spreadsheet and as an HTML table for a word processor.
void TForm1::CopyResults() {
    const TCopiedResults copied = Work.Session().CopiedResults();
    auto* mimeData = new QMimeData;
    mimeData->setText(QString::fromStdString(copied.tabSeparated));
    mimeData->setHtml(QString::fromStdString(copied.html));
    QGuiApplication::clipboard()->setMimeData(mimeData);
}

// "Параметры отчёта…": the dialog's texts become the parameters in force when they read,
// and are kept for the next run of the program.
void TForm1::EditReportParameters() {
    TSession& session = Work.Session();
    TReportParametersDialog dialog(this, session.ReportParameterTexts(),
                                   [&session](const TReportParameterTexts& texts) {
                                       return session.SetReportParameters(texts);
                                   });
    ShowModal(dialog);
    ShowFileInCaption();
    if (dialog.result() == QDialog::Accepted)
        KeepReportParameters(session.ReportParameterTexts());
}

// "Открыть…": an inputs file in place of the work, once the work's own file has its changes
// or the user lets them go.
void TForm1::OpenInputs() {
    if (!MayLeaveWork())
        return;
    const QString file = FileInUse();
    const QString folder = file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
    const QString path = ChosenFileToOpen(this, InputsFileKind("Открыть исходные данные", folder));
    if (!path.isEmpty())
        OpenFile(path);
}

// "Сохранить": into the file in use; without one, as "Сохранить как…".
void TForm1::SaveInputs() {
    if (Work.File())
        SaveFile(FileInUse());
    else
        SaveInputsAs();
}

// "Сохранить как…": asks where, then saves, unless the user cancels.
void TForm1::SaveInputsAs() {
    const QString file = FileInUse();
    const QString path = ChosenFileToSave(
        this, InputsFileKind("Сохранить исходные данные",
                             file.isEmpty() ? FromUtf8(DefaultInputsFileName) : file));
    if (!path.isEmpty())
        SaveFile(path);
}

void TForm1::OpenFromCommandLine(const QStringList& arguments) {
    if (arguments.size() < 2)
        return;
    const QString path = arguments.at(1);
    QTimer::singleShot(0, this, Guarded([this, path] { OpenFile(path); }));
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!Application()->Quitting() && !MayLeaveWork())
        event->ignore();
    else
        event->accept();
}

bool TForm1::OpenFile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QFile file(absolute);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception("Файл " + absolute.toStdString() +
                        " не открыт: " + file.errorString().toStdString());
    // Beyond the largest inputs file the work refuses it without reading the rest.
    const QByteArray bytes = file.read(static_cast<qint64>(LargestInputsFile) + 1);
    const TOutcome outcome =
        Work.Open(absolute.toStdString(), std::string_view(bytes.constData(), bytes.size()));
    const bool opened = outcome.ending != TEnding::Error;
    if (opened) {
        const TSession& session = Work.Session();
        // The work holds the texts already: their change handlers stay silent.
        for (int number = 1; number <= static_cast<int>(InputFields.size()); ++number) {
            QLineEdit& field = *Field(number);
            {
                const QSignalBlocker silent(field);
                field.setText(QString::fromStdString(session.InputText(number)));
            }
            field.setCursorPosition(0);
            MarkNotStored(field, !session.TextStored(number));
        }
        KeepReportParameters(session.ReportParameterTexts());
        ShowFileInUse();
    }
    Show(outcome);
    return opened;
}

void TForm1::SaveFile(const QString& path) {
    const TFileText saved = Work.FileText();
    if (saved.outcome.ending != TEnding::Done)
        throw Exception(saved.outcome.text);
    const QString absolute = QFileInfo(path).absoluteFilePath();
    WriteWholeFile(absolute, saved.text, "Исходные данные не сохранены в ");
    Work.Saved(absolute.toStdString());
    ShowFileInUse();
}

void TForm1::ShowFileInUse() {
    RememberRecentFile(FileInUse());
    FillRecentFiles();
    ShowFileInCaption();
}

QString TForm1::FileInUse() const {
    return Work.File() ? FromUtf8(*Work.File()) : QString();
}

bool TForm1::MayLeaveWork() {
    if (!Work.DiffersFromFile())
        return true;
    switch (AskAboutUnsavedChanges(QFileInfo(FileInUse()).fileName())) {
    case TUnsavedChangesAnswer::Save:
        if (const std::optional<TFault> failed = GuardedCall([this] { SaveFile(FileInUse()); })) {
            Application()->ShowErrorBox(failed->boxText);
            return false;
        }
        return true;
    case TUnsavedChangesAnswer::Discard:
        return true;
    case TUnsavedChangesAnswer::Cancel:
        break;
    }
    return false;
}

// "NAME — caption", NAME the file's name with its extension as file managers show it, and a
// star after it while the work differs from the file; with no file the form's own caption.
void TForm1::ShowFileInCaption() {
    if (!Work.File())
        return;
    const QString star = Work.DiffersFromFile() ? "*" : "";
    setWindowTitle(QFileInfo(FileInUse()).fileName() + star + " — " + legacyCaption_);
}

// The recent files as items of "Последние файлы", each by its path; a file that no longer
// opens shows its error and leaves the list. The items are replaced while one of them may be
// running, so the old ones go once the event is over.
void TForm1::FillRecentFiles() {
    for (QAction* old : ui->N13->actions()) {
        ui->N13->removeAction(old);
        old->deleteLater();
    }
    const QStringList files = RecentFiles();
    for (const QString& path : files) {
        QAction* item = ui->N13->addAction(QString(path).replace('&', "&&"));
        connect(item, &QAction::triggered, this, Guarded([this, path] {
                    if (!MayLeaveWork())
                        return;
                    bool opened = false;
                    const std::optional<TFault> failed =
                        GuardedCall([&] { opened = OpenFile(path); });
                    if (!opened) {
                        ForgetRecentFile(path);
                        FillRecentFiles();
                    }
                    if (failed)
                        Application()->ShowErrorBox(failed->boxText);
                }));
    }
    ui->N13->menuAction()->setEnabled(!files.isEmpty());
}

void TForm1::Show(const TOutcome& outcome) {
    switch (outcome.ending) {
    case TEnding::Done:
        break;
    case TEnding::Message:
        ShowMessageDialog(outcome.text);
        break;
    case TEnding::Error:
        Application()->ShowErrorBox(outcome.text);
        break;
    }
}

QLineEdit* TForm1::Field(int number) const {
    return ui->ClientArea->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(number),
                                                 Qt::FindDirectChildrenOnly);
}
