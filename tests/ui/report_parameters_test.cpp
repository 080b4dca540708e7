// "Параметры отчёта…" in the main window's "Файл", driven through the real widgets: the
// dialog's texts become the report's title block and are kept for the next window; a text
// that does not read is refused and changes nothing. The settings live in a folder of the
// test's own.
#include "forms/form_facts.h"
#include "tests/report/parameter_samples.h"
#include "tests/ui/gui_test_support.h"
#include "tests/ui/own_settings.h"
#include "tests/ui/screenshots.h"
#include "tests/ui/shown_main_window.h"
#include "tests/worked_example.h"
#include "ui/report_parameters_dialog.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const std::pair<const char*, const char*> Filled[] = {
    {"student", "Иванов И. И."},
    {"group", "ЭС-21"},
    {"variant", "7"},
    {"teacher", "Петров П. П."},
    {"date", "24.12.2026"},
    {"university", "НИУ «МЭИ»"},
    {"department", "Кафедра электроэнергетических систем"},
    {"discipline", "Механическая часть воздушных линий"},
    {"topic", "Механический расчёт провода АС-120/19"},
    {"temperatures", "-20:20:10"},
    {"spans", "150 180.5"},
    {"supportHeight", "22.5"},
    {"clearance", "7"},
};

const char* FilledText(std::string_view name) {
    for (const auto& [field, text] : Filled)
        if (field == name)
            return text;
    return "";
}

class ReportParametersTest : public ShownMainWindow<OwnSettings> {
protected:
    ReportParametersTest() { form.SetDecimalMark('.'); }

    static QLineEdit* Edit(QWidget* dialog, const char* name) {
        return dialog->findChild<QLineEdit*>(name);
    }
    static void Fill(QWidget* dialog, const char* name, const char* text) {
        QLineEdit* field = Edit(dialog, name);
        ASSERT_NE(field, nullptr) << name;
        // Typed at once: QTest types no letters beyond ASCII.
        field->selectAll();
        field->insert(QString::fromUtf8(text));
    }
    static void ClickOk(QWidget* dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton*>("OkButton"), Qt::LeftButton);
    }
    // Opens the dialog of `window` and runs check on it.
    static void OpenParameters(TForm1& window, std::function<void(QWidget*)> check) {
        WhenModalShown(std::move(check));
        window.findChild<QAction*>("N9")->trigger();
    }

    void RunWorkedExample() {
        for (int number = 1; number <= 9; ++number)
            QTest::keyClicks(Field(number), QString::fromStdString(WorkedExampleTexts[number - 1]));
        QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    }

    QByteArray SavedReport() {
        const QString path = folder.filePath("strela-report.html");
        WhenModalShown([&](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            ASSERT_NE(files, nullptr);
            files->selectFile(path);
            QMetaObject::invokeMethod(files, "accept");
        });
        MenuItem("N7")->trigger();
        QFile saved(path);
        EXPECT_TRUE(saved.open(QIODevice::ReadOnly));
        return saved.readAll();
    }
};

TEST_F(ReportParametersTest, TheDialogsTextsMakeTheReportAndAreKeptForTheNextWindow) {
    OpenParameters(form, [](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Параметры отчёта");
        for (const auto& [name, text] : Filled)
            Fill(dialog, name, text);
        dialog->findChild<QCheckBox*>("steps")->setChecked(true);
        SaveScreenshot("report-parameters", dialog->grab());
        ClickOk(dialog);
        EXPECT_FALSE(dialog->isVisible());
    });
    EXPECT_EQ(ModalChecksRun(), 1);
    RunWorkedExample();
    const QByteArray saved = SavedReport();
    const QString report = QString::fromUtf8(saved);
    // The title block's texts each in its row, and the title page's on it.
    for (const auto& [caption, name] :
         {std::pair{"Студент", "student"}, std::pair{"Группа", "group"},
          std::pair{"Вариант", "variant"}, std::pair{"Преподаватель", "teacher"},
          std::pair{"Дата", "date"}}) {
        const QString row = "<th scope=\"row\">" + QString::fromUtf8(caption) +
                            "</th><td class=\"fill\">" + QString::fromUtf8(FilledText(name)) +
                            "</td>";
        EXPECT_TRUE(report.contains(row)) << row.toStdString();
    }
    for (const char* name : {"university", "department", "discipline", "topic"})
        EXPECT_TRUE(report.contains(QString::fromUtf8(FilledText(name)).toHtmlEscaped())) << name;
    EXPECT_TRUE(report.contains("<section class=\"title-page\">"));
    // And the whole report is strela-cli's with the same texts as its options: the support
    // height and the clearance, the spans and the temperatures where that report has them.
    QStringList arguments{"--format=html", "--decimal-mark=.", "--steps"};
    for (const auto& [option, name] :
         {std::pair{"author", "student"}, std::pair{"group", "group"},
          std::pair{"variant", "variant"}, std::pair{"teacher", "teacher"},
          std::pair{"date", "date"}, std::pair{"university", "university"},
          std::pair{"department", "department"}, std::pair{"discipline", "discipline"},
          std::pair{"topic", "topic"}, std::pair{"temperatures", "temperatures"},
          std::pair{"support-height", "supportHeight"}, std::pair{"clearance", "clearance"}})
        arguments << QString("--%1=%2").arg(option, QString::fromUtf8(FilledText(name)));
    for (const QString& span : QString::fromUtf8(FilledText("spans")).split(' '))
        arguments << "--span=" + span;
    for (std::size_t i = 0; i < InputFields.size(); ++i)
        arguments << QString::fromStdString(std::string(InputFields[i].name) + "=" +
                                            WorkedExampleTexts[i]);
    QProcess cli;
    cli.start(STRELA_CLI, arguments);
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    EXPECT_TRUE(saved == cli.readAllStandardOutput());
    for (const char* part : {"Монтажная таблица", "Ход расчёта", "Габарит"})
        EXPECT_TRUE(report.contains(QString::fromUtf8(part))) << part;

    // A window of the next run of the program finds them, and Отмена keeps them.
    TForm1 next;
    next.show();
    OpenParameters(next, [](QWidget* dialog) {
        for (const auto& [name, text] : Filled)
            EXPECT_EQ(Edit(dialog, name)->text(), QString::fromUtf8(text)) << name;
        EXPECT_TRUE(dialog->findChild<QCheckBox*>("steps")->isChecked());
        Fill(dialog, "student", "Сидоров");
        QTest::mouseClick(dialog->findChild<QPushButton*>("CancelButton"), Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
    });
    OpenParameters(
        next, [](QWidget* dialog) { EXPECT_EQ(Edit(dialog, "student")->text(), "Иванов И. И."); });
    EXPECT_EQ(ModalChecksRun(), 4);
}

TEST_F(ReportParametersTest, ATextThatDoesNotReadIsRefusedAndNothingChanges) {
    OpenParameters(form, [](QWidget* dialog) {
        Fill(dialog, "student", "Иванов");
        ClickOk(dialog);
    });
    OpenParameters(form, [](QWidget* dialog) {
        Fill(dialog, "student", "Сидоров");
        Fill(dialog, "supportHeight", "22,5");
        WhenModalShown([](QWidget* message) {
            EXPECT_EQ(ModalText(message), "Высота подвеса провода: «22,5» не число.");
        });
        ClickOk(dialog);
        EXPECT_TRUE(dialog->isVisible()); // for the text to be put right
        EXPECT_EQ(Edit(dialog, "supportHeight")->text(), "22,5");
    });
    // The focus is in the field that the problem lies in once the message is closed, with its
    // text selected.
    OpenParameters(form, [](QWidget* dialog) {
        for (const auto& [name, text] :
             {std::pair{"spans", "150 1x0"}, std::pair{"temperatures", "5:0:5"},
              std::pair{"clearance", "7"}}) {
            Fill(dialog, name, text);
            Edit(dialog, "student")->setFocus();
            WhenModalShown([](QWidget*) {});
            ClickOk(dialog);
            EXPECT_EQ(dialog->focusWidget(), Edit(dialog, name));
            EXPECT_EQ(Edit(dialog, name)->selectedText(), QString::fromUtf8(text)) << name;
            Fill(dialog, name, "");
        }
    });
    // The refused dialogs were closed without OK: the parameters are the first ones.
    OpenParameters(form, [](QWidget* dialog) {
        EXPECT_EQ(Edit(dialog, "student")->text(), "Иванов");
        EXPECT_EQ(Edit(dialog, "supportHeight")->text(), "");
    });
    EXPECT_EQ(ModalChecksRun(), 8);
    TForm1 next;
    OpenParameters(next,
                   [](QWidget* dialog) { EXPECT_EQ(Edit(dialog, "student")->text(), "Иванов"); });
}

// Each parameter of the table has the field of its name in the dialog, a check box for a flag,
// which shows its text and gives it back.
TEST(ReportParametersDialog, EachParameterIsTheFieldOfItsName) {
    TReportParameterTexts texts;
    for (const TReportParameterRow& row : ReportParameterRows)
        SetReportParameterField(texts, row.name, SampleFieldText(row));
    TReportParametersDialog dialog(nullptr, texts,
                                   [](const TReportParameterTexts&) { return TOutcome{}; });
    for (const TReportParameterRow& row : ReportParameterRows) {
        const QString name = QString::fromUtf8(row.name.data(), qsizetype(row.name.size()));
        const QString text = QString::fromStdString(SampleFieldText(row));
        if (std::holds_alternative<TFlagRule>(row.rule)) {
            const auto* box = dialog.findChild<QCheckBox*>(name);
            ASSERT_NE(box, nullptr) << row.name;
            EXPECT_TRUE(box->isChecked()) << row.name;
        } else {
            const auto* field = dialog.findChild<QLineEdit*>(name);
            ASSERT_NE(field, nullptr) << row.name;
            EXPECT_EQ(field->text(), text) << row.name;
        }
    }
    EXPECT_EQ(dialog.Texts(), texts);
}

// A screen reader names each field by its caption; Tab goes down the fields to the buttons.
TEST_F(ReportParametersTest, EachFieldIsNamedByItsCaption) {
    OpenParameters(form, [](QWidget* dialog) {
        QStringList names;
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            ASSERT_NE(label->buddy(), nullptr) << label->text().toStdString();
            QAccessibleInterface* field = QAccessible::queryAccessibleInterface(label->buddy());
            EXPECT_EQ(field->text(QAccessible::Name), label->text());
            names << label->buddy()->objectName();
        }
        // Each label captions one of the text fields, and each text field has one.
        QStringList fields;
        QStringList edits;
        for (const FormFacts::TField& field : FormFacts::ReportParameters::Fields) {
            fields << QString::fromUtf8(field.name.data(), qsizetype(field.name.size()));
            if (field.kind == FormFacts::TFieldKind::Edit)
                edits << fields.back();
        }
        names.sort();
        edits.sort();
        EXPECT_EQ(names, edits);
        EXPECT_TRUE(Edit(dialog, "student")->hasFocus());
        QStringList order;
        for (QWidget* at = dialog->focusWidget(); order.size() < fields.size() + 2;
             at = at->nextInFocusChain())
            if (at->focusPolicy() & Qt::TabFocus)
                order << at->objectName();
        EXPECT_EQ(order, fields + QStringList({"OkButton", "CancelButton"}));
    });
}

} // namespace
