// "Сохранить отчёт…" and "Копировать результаты" in the main window's "Файл", driven through
// the real widgets; and the window's captions, which the report takes from the form.
#include "numbers/numbers.h"
#include "report/captions.h"
#include "tests/ui/gui_test_support.h"
#include "tests/ui/screenshots.h"
#include "tests/ui/shown_main_window.h"
#include "tests/worked_example.h"
#include "ui/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// Drives the main window's save and copy commands through its real widgets and holds what comes
// out against references made elsewhere: the command-line program's output, the worked example's
// results and the report's list of captions. The tests that save or copy first fill fields 1 to 9,
// then press the run button, and only then trigger a menu item, since the items are enabled by a
// run that succeeded. What is to happen in a modal dialog is registered before the click or
// trigger that opens it.
class WindowReportTest : public ShownMainWindow<> {
protected:
    // The worked example's texts are written with a point, so they can be typed as they stand, and
    // the mark agrees with the one passed to the command line.
    WindowReportTest() { form.SetDecimalMark('.'); }

    QString Caption(int label) const {
        return form.findChild<QLabel*>(QStringLiteral("Label%1").arg(label))->text();
    }

    // The keys go in at the cursor and clear nothing: typing "0" into a field that holds "200"
    // makes it "2000".
    void Type(int number, const std::string& text) {
        QTest::keyClicks(Field(number), QString::fromStdString(text));
    }
    void TypeWorkedExample() {
        for (int number = 1; number <= 9; ++number)
            Type(number, WorkedExampleTexts[number - 1]);
    }
    // Runs, closing the dialog that the run may show.
    void ClickRun(bool showsDialog = false) {
        if (showsDialog)
            WhenModalShown([](QWidget* dialog) { CloseModal(dialog); });
        QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    }
    // One answer stands for both items, as each call also checks that they agree.
    bool ItemsEnabled() const {
        EXPECT_EQ(MenuItem("N7")->isEnabled(), MenuItem("N8")->isEnabled());
        return MenuItem("N7")->isEnabled();
    }
};

TEST_F(WindowReportTest, ItemsServeOnlyARunThatPublishedAllItsValues) {
    EXPECT_FALSE(ItemsEnabled());
    ClickRun(true); // the validity message
    EXPECT_FALSE(ItemsEnabled());
    TypeWorkedExample();
    ClickRun();
    EXPECT_TRUE(ItemsEnabled());
    // A negative modulus: the sag of case 2 divides by zero.
    Field(8)->setFocus();
    // Home puts the cursor before the first digit; without it the minus would land behind the
    // number typed earlier.
    QTest::keyClick(Field(8), Qt::Key_Home);
    QTest::keyClicks(Field(8), "-");
    ClickRun(true);
    EXPECT_FALSE(ItemsEnabled());
    // The cursor stands behind the typed minus, so Home is needed again for Delete to take the
    // sign and leave the digits of the example.
    QTest::keyClick(Field(8), Qt::Key_Home);
    QTest::keyClick(Field(8), Qt::Key_Delete);
    ClickRun();
    EXPECT_TRUE(ItemsEnabled());
}

TEST_F(WindowReportTest, SavedReportIsWhatStrelaCliWritesForTheRunsInputs) {
    TypeWorkedExample();
    ClickRun();
    Type(2, "0"); // after the run: L is 2000 now, the report keeps the run's 200
    QTemporaryDir folder;
    const QString path = folder.filePath("strela-report.html");
    QString offered;
    // The handler runs while the trigger below is still in progress, so it may hold the test's
    // locals by reference. A failed ASSERT in it leaves only the handler, not the test.
    WhenModalShown([&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        // An empty selection gives an empty string here, which fails the check after the trigger.
        offered = files->selectedFiles().value(0);
        files->selectFile(path);
        // QFileDialog declares accept as protected, so it is called by name through the
        // meta-object.
        QMetaObject::invokeMethod(files, "accept");
    });
    MenuItem("N7")->trigger();
    EXPECT_TRUE(offered.endsWith("/strela-report.html")) << offered.toStdString();

    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    QProcess cli;
    QStringList arguments{"--format=html", "--decimal-mark=."};
    // Names and texts are paired by index alone: both arrays must keep the same order.
    for (std::size_t i = 0; i < InputFields.size(); ++i)
        arguments << QString::fromStdString(std::string(InputFields[i].name) + "=" +
                                            WorkedExampleTexts[i]);
    cli.start(STRELA_CLI, arguments);
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0);
    const QByteArray expected = cli.readAllStandardOutput();
    // Without this check, an empty file and an empty output would pass as equal.
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_TRUE(saved.readAll() == expected);
}

// Qt's own dialog, in Russian whatever the system's language (the tests run in the C
// locale), with every column whole: a folder and a report.
TEST_F(WindowReportTest, SaveDialogSpeaksRussianAndShowsEveryColumnWhole) {
    TypeWorkedExample();
    ClickRun();
    QTemporaryDir folder;
    // One folder and one file, so that the type column has both kinds of text that are looked for
    // at the end.
    ASSERT_TRUE(QDir(folder.path()).mkdir("Отчёты"));
    QFile report(folder.filePath("strela-report.html"));
    ASSERT_TRUE(report.open(QIODevice::WriteOnly));
    report.write("<p>1</p>\n");
    // Closing writes the buffered text out, so the file has its size on disk before the dialog
    // lists it.
    report.close();
    WhenModalShown([&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        // The widgets looked up below exist only in Qt's own dialog, not in a native one.
        EXPECT_TRUE(files->testOption(QFileDialog::DontUseNativeDialog));
        files->setDirectory(folder.path());
        auto* view = dialog->findChild<QTreeView*>("treeView");
        const QAbstractItemModel* model = view->model();
        QHeaderView* header = view->header();
        auto cell = [&](int row, int column) {
            return model->index(row, column, view->rootIndex()).data().toString();
        };
        // Whole: no column narrower than its heading or its widest cell, all of them in view.
        auto whole = [&] {
            // Column 0, the name, counts only in the total width below. The cast is needed because
            // QTreeView makes sizeHintForColumn protected, while its base class has it public.
            for (int column = 1; column < 4; ++column)
                if (header->sectionSize(column) <
                    std::max(header->sectionSizeHint(column),
                             static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column)))
                    return false;
            return header->length() <= view->viewport()->width();
        };
        // The folder is read, and the files' types found, by a thread of the dialog.
        const bool read = QTest::qWaitFor(
            [&] {
                if (model->rowCount(view->rootIndex()) != 2)
                    return false;
                for (int row = 0; row < 2; ++row)
                    if (cell(row, 2).isEmpty())
                        return false;
                return whole();
            },
            10000);
        SaveScreenshot("save-dialog", dialog->grab());
        EXPECT_TRUE(read) << "not read, or not whole";
        // The same widths as in the wait, but column by column, so that a failure names the column
        // that is cut.
        for (int column = 1; column < 4; ++column)
            EXPECT_TRUE(header->sectionSize(column) >= header->sectionSizeHint(column) &&
                        header->sectionSize(column) >=
                            static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column))
                << "column " << column << " is cut";
        EXPECT_LE(header->length(), view->viewport()->width()) << "columns out of view";

        QStringList texts;
        for (int column = 0; column < 4; ++column)
            texts << model->headerData(column, Qt::Horizontal).toString();
        // Compared while the list holds nothing but the headings; the texts gathered from here on
        // are only searched.
        EXPECT_EQ(texts, QStringList({"Имя", "Размер", "Тип", "Дата изменения"}));
        // Column 0 is left out: the name "strela-report.html" has small Latin letters and would
        // fail the search below.
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
            texts << cell(row, 1) << cell(row, 2) << cell(row, 3);
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            texts << label->text();
        for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            texts << button->text() << button->toolTip();
        for (const QAction* action : dialog->findChildren<QAction*>())
            texts << action->text();
        // An abbreviation such as HTML may stand in a Russian text; an English word may not.
        for (const QString& text : texts)
            EXPECT_FALSE(text.contains(QRegularExpression("[a-z]"))) << text.toStdString();
        EXPECT_TRUE(texts.contains("Папка"));
        EXPECT_TRUE(texts.contains("Документ HTML"));
    });
    MenuItem("N7")->trigger();
}

TEST_F(WindowReportTest, ClipboardHoldsTheInputsAndThe39ResultsWithTheirCaptions) {
    TypeWorkedExample();
    ClickRun();
    MenuItem("N8")->trigger();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // The break at the end of the last line leaves an empty last element, which is taken off
    // before the lines are counted.
    QStringList lines = data->text().split('\n');
    ASSERT_EQ(lines.takeLast(), ""); // every line ends in a line break
    ASSERT_EQ(lines.size(), 9 + 39);
    // The inputs as the run stored them: 0.0000192 is shown as 1.92E-5.
    for (int i = 0; i < 9; ++i) {
        const double stored = WorkedExample.*InputFields[i].value;
        EXPECT_EQ(lines[i],
                  Caption(i + 1) + '\t' + QString::fromStdString(NumberToText(stored, '.')))
            << i;
    }
    for (int i = 0; i < 39; ++i) {
        const QStringList parts = lines[9 + i].split('\t');
        ASSERT_EQ(parts.size(), 2) << lines[9 + i].toStdString();
        EXPECT_FALSE(parts[0].isEmpty());
        EXPECT_EQ(parts[1], QString::fromStdString(WorkedExampleResults[i]));
        EXPECT_EQ(parts[1], Field(10 + i)->text());
    }
    EXPECT_TRUE(data->hasHtml());
    // One table row for each of the 9 inputs and 39 results, with no row for a heading.
    EXPECT_EQ(data->html().count("<tr>"), 48);
}

// The report and the command line's table show the window's captions, each by its role.
TEST_F(WindowReportTest, CaptionListIsTheWindowsOwn) {
    auto text = [](std::string_view caption) { return QString::fromUtf8(caption); };
    EXPECT_EQ(form.windowTitle(), text(WindowCaption));
    EXPECT_EQ(Caption(27), text(InputHeading));
    EXPECT_EQ(Caption(28), text(ResultHeading));
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Caption(1 + i), text(InputCaptions[i]));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Caption(16 + i), text(LoadCaptions[i].second));
    // Per block: the two headings, the four state labels, "H2^3+(", ")*H2^2-", "=0", "H2=",
    // and the sag label.
    const struct {
        // The numbers are those of the labels on the form. A sag of 0 means that the block has no
        // such label, as in the first.
        int first, second, states[4], equation[4], sag;
    } blocks[] = {
        {10, 13, {11, 12, 14, 15}, {23, 24, 25, 26}, 0},
        {29, 34, {30, 31, 32, 33}, {35, 36, 37, 38}, 39},
        {41, 42, {43, 44, 45, 46}, {47, 48, 49, 50}, 51},
        {54, 55, {52, 53, 56, 57}, {58, 59, 60, 61}, 62},
    };
    // In the order of the states column above: in block 1, label 11 is the first temperature and
    // label 15 the second load.
    const TResultField stateFields[] = {TResultField::FirstTemperature, TResultField::FirstLoad,
                                        TResultField::SecondTemperature, TResultField::SecondLoad};
    const std::string_view equation[] = {EquationOpening, EquationMiddle, EquationClosing,
                                         TensionLabel};
    // The caption functions count the blocks from 1, the table from 0.
    for (int number = 1; number <= 4; ++number) {
        const auto& block = blocks[number - 1];
        EXPECT_EQ(Caption(block.first), text(FirstStateHeading(number)));
        EXPECT_EQ(Caption(block.second), text(SecondStateHeading(number)));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Caption(block.states[i]), text(StateLabel(number, stateFields[i])));
            EXPECT_EQ(Caption(block.equation[i]), text(equation[i]));
        }
        if (block.sag != 0) {
            EXPECT_EQ(Caption(block.sag), text(SagCaption(number)));
        }
    }
    EXPECT_EQ(Caption(40), text(WireLengthCaption));
}

} // namespace
