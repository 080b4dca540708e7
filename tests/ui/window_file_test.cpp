// The inputs file in the main window's "Файл", driven through the real widgets: saved and
// opened again under either decimal mark, refused when damaged, named in the caption with a
// star while the work differs, listed among the recent files, asked about before the window
// closes, and opened by `strela FILE`. The settings live in a folder of the test's own.
#include "calc/line_loads.h"
#include "tests/ui/gui_test_support.h"
#include "tests/ui/own_settings.h"
#include "tests/ui/screenshots.h"
#include "tests/ui/shown_main_window.h"
#include "tests/worked_example.h"
#include "ui/Unit1.h"
#include "ui/kept_report_parameters.h"
#include "ui/not_stored_mark.h"
#include "ui/program.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString Legacy = "Расчёт механических характеристик воздушных линий электропередач";

QString WithMark(std::string text, char mark) {
    std::replace(text.begin(), text.end(), '.', mark);
    return QString::fromStdString(text);
}

QLineEdit* FieldOf(const QWidget& window, int number) {
    return window.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(number));
}

QStringList InputTexts(const QWidget& window) {
    QStringList texts;
    for (int number = 1; number <= 9; ++number)
        texts << FieldOf(window, number)->text();
    return texts;
}

void TypeWorkedExample(QWidget& window, char mark) {
    for (int number = 1; number <= 9; ++number)
        QTest::keyClicks(FieldOf(window, number), WithMark(WorkedExampleTexts[number - 1], mark));
}

void Trigger(QWidget& window, const char* item) {
    window.findChild<QAction*>(item)->trigger();
}

// Answers the next file dialog with that path; what it offered at first goes to `offered`.
void AnswerFileDialog(const QString& path, QString* offered = nullptr) {
    WhenModalShown([path, offered](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        if (offered != nullptr)
            *offered = files->selectedFiles().value(0);
        // Typed into the name field, which has the focus, as a person would.
        files->findChild<QLineEdit*>("fileNameEdit")->setText(path);
        QMetaObject::invokeMethod(files, "accept");
    });
}

void SaveAs(QWidget& window, const QString& path) {
    AnswerFileDialog(path);
    Trigger(window, "N12");
}

void Open(QWidget& window, const QString& path) {
    AnswerFileDialog(path);
    Trigger(window, "N10");
}

void Write(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QByteArray Read(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

std::vector<double> Stored(const TForm1& window) {
    std::vector<double> values;
    for (const TInputField& field : InputFields)
        values.push_back(window.LineInputs().*field.value);
    return values;
}

class WindowFileTest : public ShownMainWindow<OwnSettings> {
protected:
    WindowFileTest() { form.SetDecimalMark('.'); }

    QString Path(const QString& name) const { return folder.filePath(name); }
    QStringList RecentItems() const {
        QStringList items;
        for (const QAction* item : form.findChild<QMenu*>("N13")->actions())
            items << item->text();
        return items;
    }
};

TEST_F(WindowFileTest, SavedThenOpenedTheWindowShowsTheSameTextsWithTheMarkInForce) {
    const struct { char saved, opened; } marks[] = {{'.', '.'}, {',', ','}, {',', '.'}, {'.', ','}};
    for (const auto& [saved, opened] : marks) {
        SCOPED_TRACE(std::string("saved under ") + saved + ", opened under " + opened);
        const QString path = Path(QStringLiteral("work-%1-%2.strela").arg(saved).arg(opened));
        std::vector<double> values;
        {
            TForm1 writer;
            writer.SetDecimalMark(saved);
            TypeWorkedExample(writer, saved);
            // dL shows a text that does not convert, its input keeps the worked example's.
            WhenModalShown([](QWidget*) {});
            FieldOf(writer, 4)->setText(WithMark("0.5x", saved));
            SaveAs(writer, path);
            EXPECT_TRUE(Read(path).contains(QByteArray("\nmark=") + saved + "\n"));
            values = Stored(writer);
        }
        TForm1 reader;
        reader.SetDecimalMark(opened);
        AnswerFileDialog(path);
        WhenModalShown([](QWidget* box) {
            EXPECT_TRUE(ModalText(box).contains("текст поля dL не сохранён как число"));
        });
        Trigger(reader, "N10");
        QStringList expected;
        for (const std::string& text : WorkedExampleTexts)
            expected << WithMark(text, opened);
        expected[3] = WithMark("0.5x", opened);
        EXPECT_EQ(InputTexts(reader), expected);
        // The fresh window's dL stays 0, the other inputs are the writer's.
        values[3] = 0;
        EXPECT_EQ(Stored(reader), values);
        EXPECT_EQ(reader.windowTitle(), QFileInfo(path).fileName() + " — " + Legacy);
        for (int number = 1; number <= 9; ++number) {
            EXPECT_EQ(IsMarkedNotStored(*FieldOf(reader, number)), number == 4) << number;
            // E, wider than its field, shows its first digits.
            EXPECT_EQ(FieldOf(reader, number)->cursorPosition(), 0) << number;
        }
    }
    EXPECT_EQ(ModalChecksRun(), 16);
}

// The texts in the mark given: "." and "," trade places.
QString UnderMark(QString text, char mark) {
    if (mark == ',')
        for (QChar& c : text)
            c = c == '.' ? ',' : c == ',' ? '.' : c;
    return text;
}

// Each file of the table that the page's test opens too, in a fresh window under either mark:
// the same texts, the same fields marked, the same one box, its file named by its path.
TEST_F(WindowFileTest, EachFileOfTheTableOpensAsInThePage) {
    QFile table(STRELA_OPENING_CASES);
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    const QJsonArray cases = QJsonDocument::fromJson(table.readAll())["cases"].toArray();
    ASSERT_FALSE(cases.isEmpty());
    int boxes = 0;
    for (const char mark : {'.', ','}) {
        for (const QJsonValue& value : cases) {
            const QJsonObject c = value.toObject();
            SCOPED_TRACE(c["name"].toString().toStdString() + " under " + mark);
            const QString path = Path("вариант 7.strela");
            Write(path, c["file"].toString().toUtf8());
            TForm1 window;
            window.SetDecimalMark(mark);
            QString box, told;
            AnswerFileDialog(path);
            if (!c["told"].isNull()) {
                ++boxes;
                WhenModalShown([&](QWidget* dialog) {
                    box = qobject_cast<QMessageBox*>(dialog) ? "error" : "message";
                    told = ModalText(dialog);
                });
            }
            Trigger(window, "N10");
            EXPECT_EQ(box, c["box"].toString());
            EXPECT_EQ(told,
                      c["told"].toString().replace("{file}", QFileInfo(path).absoluteFilePath()));
            QStringList texts;
            for (const QJsonValue& text : c["texts"].toArray())
                texts << UnderMark(text.toString(), mark);
            EXPECT_EQ(InputTexts(window), texts);
            QList<int> marked;
            for (int number = 1; number <= 9; ++number)
                if (IsMarkedNotStored(*FieldOf(window, number)))
                    marked << number;
            QList<int> expected;
            for (const QJsonValue& number : c["marked"].toArray())
                expected << number.toInt();
            EXPECT_EQ(marked, expected);
            // Opened, the file is the work's with no star; refused, there is none.
            EXPECT_EQ(window.windowTitle(),
                      c["box"] == "error" ? Legacy : "вариант 7.strela — " + Legacy);
        }
    }
    EXPECT_EQ(ModalChecksRun(), 2 * static_cast<int>(cases.size()) + boxes);
}

// The largest valid file that a teacher may write, 20 MiB of comment lines of 1 MiB each
// before the worked example, opens as strela-cli and the page take it.
TEST_F(WindowFileTest, ATwentyMebibyteFileOpens) {
    const QString path = Path("large.strela");
    QByteArray text = "strela-inputs 1\nmark=.\n";
    for (int line = 0; line < 20; ++line)
        text += "#" + QByteArray(1048575, 'x') + "\n";
    for (std::size_t i = 0; i < InputFields.size(); ++i)
        text += QByteArray(InputFields[i].name.data()) + "=" +
                QByteArray::fromStdString(WorkedExampleTexts[i]) + "\n";
    Write(path, text);
    Open(form, path);
    QStringList expected;
    for (const std::string& worked : WorkedExampleTexts)
        expected << QString::fromStdString(worked);
    EXPECT_EQ(InputTexts(form), expected);
    EXPECT_EQ(form.windowTitle(), "large.strela — " + Legacy);
    ASSERT_TRUE(QFile::remove(path));
}

// Opening replaces every field and the report's parameters; a text that does not convert is
// marked and its input keeps its value, and one box names them all; nothing is run.
TEST_F(WindowFileTest, OpenedTextsThatDoNotConvertAreMarkedAndKeepTheStoredValues) {
    TypeWorkedExample(form, '.');
    const std::vector<double> before = Stored(form);
    const QString path = Path("half.strela");
    Write(path, "strela-inputs 1\nmark=.\nA=0.00024\nL=2x0\nD=\nstudent=Иванов\n");
    AnswerFileDialog(path);
    WhenModalShown([](QWidget* box) {
        EXPECT_TRUE(ModalText(box).contains("тексты полей L, P, dL, D, Q1, sigma, E, alfa не "))
            << ModalText(box).toStdString();
    });
    Trigger(form, "N10");
    EXPECT_EQ(InputTexts(form), QStringList({"0.00024", "2x0", "", "", "", "", "", "", ""}));
    EXPECT_EQ(form.LineInputs().A, 0.00024);
    std::vector<double> expected = before;
    expected[0] = 0.00024;
    EXPECT_EQ(Stored(form), expected);
    for (int number = 2; number <= 9; ++number)
        EXPECT_TRUE(IsMarkedNotStored(*FieldOf(form, number))) << number;
    EXPECT_EQ(ReportParameterField(KeptReportParameters(), "student"), "Иванов");
    EXPECT_TRUE(FieldOf(form, 14)->text().isEmpty()) << "opening runs nothing";
    EXPECT_EQ(form.windowTitle(), "half.strela — " + Legacy);
    SaveScreenshot("window-with-file", form.grab());
}

TEST_F(WindowFileTest, ADamagedFileIsRefusedWithItsLineAndChangesNothing) {
    const struct {
        const char* damage;
        QByteArray text;
        int line;
    } files[] = {
        {"another version", "strela-inputs 2\nmark=.\nA=1\n", 1},
        {"an unknown name", "strela-inputs 1\nmark=.\nA=1\nWind=5\n", 4},
        {"a line of 2 MiB", "strela-inputs 1\nmark=.\n#" + QByteArray(2 << 20, 'x') + "\nA=1\n", 3},
        {"not UTF-8", "strela-inputs 1\nmark=.\nA=1\nstudent=\xC3\x28\n", 4},
    };
    TypeWorkedExample(form, '.');
    const QStringList texts = InputTexts(form);
    const std::vector<double> values = Stored(form);
    for (const auto& file : files) {
        SCOPED_TRACE(file.damage);
        const QString path = Path("damaged.strela");
        Write(path, file.text);
        QString said;
        AnswerFileDialog(path);
        WhenModalShown([&](QWidget* box) { said = ModalText(box); });
        Trigger(form, "N10");
        EXPECT_TRUE(said.startsWith(QStringLiteral("Файл %1 не открыт. Строка %2: ")
                                        .arg(QFileInfo(path).absoluteFilePath())
                                        .arg(file.line)))
            << said.toStdString();
        EXPECT_EQ(InputTexts(form), texts);
        EXPECT_EQ(Stored(form), values);
        EXPECT_EQ(form.windowTitle(), Legacy);
        EXPECT_TRUE(RecentItems().isEmpty());
        EXPECT_EQ(KeptReportParameters(), TReportParameterTexts{});
    }
}

TEST_F(WindowFileTest, TheCaptionNamesTheFileWithAStarWhileTheWorkDiffersFromIt) {
    EXPECT_EQ(form.windowTitle(), Legacy);
    QTest::keyClicks(Field(1), "1");
    EXPECT_EQ(form.windowTitle(), Legacy) << "no file, no star";

    // Сохранить without a file asks where, proposing a name; the suffix is added.
    QString offered;
    AnswerFileDialog(Path("вариант-7"), &offered);
    QTest::keySequence(&form, QKeySequence("Ctrl+S"));
    EXPECT_TRUE(offered.endsWith("/strela-inputs.strela")) << offered.toStdString();
    const QString saved = Path("вариант-7.strela");
    EXPECT_TRUE(QFile::exists(saved));
    const QString named = "вариант-7.strela — " + Legacy;
    EXPECT_EQ(form.windowTitle(), named);

    QTest::keyClicks(Field(1), "2");
    EXPECT_EQ(form.windowTitle(), "вариант-7.strela* — " + Legacy);
    QTest::keyClick(Field(1), Qt::Key_Backspace);
    EXPECT_EQ(form.windowTitle(), named) << "the file's text again";
    QTest::keyClicks(Field(14), "9");
    EXPECT_EQ(form.windowTitle(), named) << "a result field is no part of the work";
    // The file records its mark, so a change of the regional settings changes the work.
    form.SetDecimalMark(',');
    EXPECT_EQ(form.windowTitle(), "вариант-7.strela* — " + Legacy);
    form.SetDecimalMark('.');
    EXPECT_EQ(form.windowTitle(), named);

    // New report parameters are a change, which Ctrl+S saves into the file in use.
    WhenModalShown([](QWidget* dialog) {
        dialog->findChild<QLineEdit*>("variant")->setText("7");
        QTest::mouseClick(dialog->findChild<QPushButton*>("OkButton"), Qt::LeftButton);
    });
    Trigger(form, "N9");
    Activate();
    EXPECT_EQ(form.windowTitle(), "вариант-7.strela* — " + Legacy);
    QTest::keySequence(&form, QKeySequence("Ctrl+S"));
    EXPECT_EQ(form.windowTitle(), named);
    EXPECT_TRUE(Read(saved).contains("\nvariant=7\n"));

    // Сохранить как proposes the file in use; a failed save says why and changes nothing.
    AnswerFileDialog(Path("нет/такой/папки.strela"), &offered);
    QString said;
    WhenModalShown([&](QWidget* box) { said = ModalText(box); });
    QTest::keySequence(&form, QKeySequence("Ctrl+Shift+S"));
    EXPECT_EQ(offered, saved);
    EXPECT_TRUE(said.startsWith("Исходные данные не сохранены в ")) << said.toStdString();
    EXPECT_EQ(form.windowTitle(), named);

    // A text that no line of the file can hold is told, and nothing is written.
    Activate();
    WhenModalShown([](QWidget*) {}); // the text does not convert
    Field(3)->setText("1\n2");
    Activate();
    WhenModalShown([&](QWidget* box) { said = ModalText(box); });
    QTest::keySequence(&form, QKeySequence("Ctrl+S"));
    EXPECT_EQ(said, "Поле P нельзя сохранить в файл: в нём перевод строки.");
    EXPECT_EQ(form.windowTitle(), "вариант-7.strela* — " + Legacy);
    EXPECT_FALSE(Read(saved).contains("P="));
    Activate();

    // Opening another file asks about the changes first; Отмена keeps the work.
    WhenModalShown([](QWidget* box) {
        EXPECT_EQ(ModalText(box), "Сохранить изменения в файле «вариант-7.strela»?");
        for (QAbstractButton* button : qobject_cast<QMessageBox*>(box)->buttons())
            if (button->text() == "Отмена")
                button->click();
    });
    QTest::keySequence(&form, QKeySequence("Ctrl+O"));
    EXPECT_EQ(form.windowTitle(), "вариант-7.strela* — " + Legacy);
    EXPECT_EQ(ModalChecksRun(), 7);
}

TEST_F(WindowFileTest, TheRecentFilesAreTheLastFiveAndOneThatNoLongerOpensLeavesThem) {
    EXPECT_FALSE(form.findChild<QMenu*>("N13")->menuAction()->isEnabled());
    QTest::keyClicks(Field(2), "200");
    for (int n = 1; n <= 6; ++n)
        SaveAs(form, Path(QStringLiteral("%1.strela").arg(n)));
    QStringList expected;
    for (int n = 6; n >= 2; --n)
        expected << QFileInfo(Path(QStringLiteral("%1.strela").arg(n))).absoluteFilePath();
    EXPECT_EQ(RecentItems(), expected);
    WhenModalShown([&](QWidget* dialog) {
        EXPECT_EQ(qobject_cast<QFileDialog*>(dialog)->directory(), QDir(folder.path()))
            << "the folder of the file in use";
        CloseModal(dialog);
    });
    Trigger(form, "N10");
    EXPECT_TRUE(form.findChild<QMenu*>("N13")->menuAction()->isEnabled());
    QMenu* file = form.findChild<QMenu*>("N1");
    file->popup(form.mapToGlobal(QPoint(0, 0)));
    file->setActiveAction(form.findChild<QMenu*>("N13")->menuAction());
    QTest::keyClick(file, Qt::Key_Right);
    SaveScreenshot("file-menu", file->grab());
    SaveScreenshot("recent-files", form.findChild<QMenu*>("N13")->grab());
    file->close();

    // The next run of the program lists them too, and opens one from the list.
    TForm1 next;
    QMenu* recent = next.findChild<QMenu*>("N13");
    ASSERT_EQ(recent->actions().size(), 5);
    recent->actions().at(1)->trigger();
    EXPECT_EQ(next.windowTitle(), "5.strela — " + Legacy);
    EXPECT_EQ(FieldOf(next, 2)->text(), "200");

    ASSERT_TRUE(QFile::remove(expected.at(2)));
    QString said;
    WhenModalShown([&](QWidget* box) { said = ModalText(box); });
    recent->actions().at(2)->trigger();
    EXPECT_TRUE(said.startsWith("Файл " + expected.at(2) + " не открыт: ")) << said.toStdString();
    EXPECT_EQ(next.windowTitle(), "5.strela — " + Legacy);
    expected.removeAt(2);
    expected.move(1, 0);
    QStringList listed;
    for (const QAction* item : recent->actions())
        listed << item->text();
    EXPECT_EQ(listed, expected);
}

// The program's run with `strela FILE`: the file opens once the window is shown, then act
// runs from the event loop and has to end the program.
int RunStrelaOn(const QString& path, const std::function<void()>& act) {
    return RunProgram([&]() -> QWidget* {
        Form1 = new TForm1;
        Form1->OpenFromCommandLine({"strela", path});
        QTimer::singleShot(0, act);
        return Form1;
    });
}

class ProgramWithFile : public OwnSettings {
protected:
    void SetUp() override { Write(path, "strela-inputs 1\nmark=.\nA=0.00012\nL=200\n"); }
    const QString path = folder.filePath("inputs.strela");
};

TEST_F(ProgramWithFile, StrelaFileOpensTheFileAndOneThatDoesNotOpenShowsItsError) {
    EXPECT_EQ(RunStrelaOn(path,
                          [] {
                              EXPECT_TRUE(QTest::qWaitForWindowActive(Form1));
                              EXPECT_EQ(FieldOf(*Form1, 2)->text(), "200");
                              EXPECT_EQ(Form1->windowTitle(), "inputs.strela — " + Legacy);
                              Form1->close();
                          }),
              0);
    QString said;
    WhenModalShown([&](QWidget* box) { said = ModalText(box); });
    EXPECT_EQ(RunStrelaOn(folder.filePath("missing.strela"),
                          [] {
                              // This may run in the error box's own loop, before it is seen.
                              EXPECT_TRUE(QTest::qWaitFor([] { return ModalChecksRun() == 1; }));
                              EXPECT_TRUE(Form1->isVisible());
                              EXPECT_EQ(InputTexts(*Form1), QStringList(9, QString()));
                              EXPECT_EQ(Form1->windowTitle(), Legacy);
                              Form1->close();
                          }),
              0);
    EXPECT_TRUE(said.contains("missing.strela не открыт: ")) << said.toStdString();
}

// Closing with unsaved changes asks once; both first answers end the program with code 0, a
// save that fails shows its error and keeps the window, as Отмена does.
TEST_F(ProgramWithFile, ClosingWithUnsavedChangesAsksOnce) {
    const struct {
        const char* answer;
        const char* close; // "Выход" or the close box
        bool fails;        // the file's folder is gone when Сохранить is pressed
        bool ends;
        const char* fileHolds;
    } cases[] = {
        {"Сохранить", "Выход", false, true, "L=2000"},
        {"Не сохранять", "close box", false, true, "L=200\n"},
        {"Отмена", "Выход", false, false, "L=200\n"},
        {"Сохранить", "close box", true, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + " after " + c.close);
        SetUp();
        int questions = 0;
        bool errorShown = false;
        bool ended = true;
        WhenModalShown([&](QWidget* dialog) {
            ++questions;
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), "Сохранить изменения в файле «inputs.strela»?");
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
            EXPECT_EQ(accessible->role(), QAccessible::AlertMessage);
            EXPECT_EQ(accessible->text(QAccessible::Name), box->windowTitle());
            QStringList buttons;
            const std::function<void(QAccessibleInterface*)> collect =
                [&](QAccessibleInterface* node) {
                    if (node->role() == QAccessible::Button)
                        buttons << node->text(QAccessible::Name);
                    for (int i = 0; i < node->childCount(); ++i)
                        collect(node->child(i));
                };
            collect(accessible);
            EXPECT_EQ(buttons, QStringList({"Сохранить", "Не сохранять", "Отмена"}));
            SaveScreenshot("close-question", box->grab());
            if (c.fails) {
                ASSERT_TRUE(QDir(folder.path()).removeRecursively());
            }
            for (QAbstractButton* button : box->buttons())
                if (button->text() == c.answer)
                    button->click();
        });
        if (c.fails)
            WhenModalShown([&](QWidget* error) {
                errorShown = ModalText(error).startsWith("Исходные данные не сохранены в ");
            });
        const int code = RunStrelaOn(path, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowActive(Form1));
            QTest::keyClick(FieldOf(*Form1, 2), Qt::Key_End);
            QTest::keyClicks(FieldOf(*Form1, 2), "0");
            if (std::string_view(c.close) == "Выход")
                Trigger(*Form1, "N2");
            else
                Form1->windowHandle()->close();
            QApplication::processEvents();
            if (Form1 != nullptr && Form1->isVisible()) {
                ended = false;
                // A quit request asks nothing.
                QCoreApplication::quit();
            }
        });
        EXPECT_EQ(code, 0);
        EXPECT_EQ(questions, 1);
        EXPECT_EQ(ended, c.ends);
        EXPECT_EQ(errorShown, c.fails);
        if (c.fileHolds != nullptr) {
            EXPECT_TRUE(Read(path).contains(c.fileHolds)) << Read(path).toStdString();
        }
    }
}

// No question for a file without changes, nor on an ending signal.
TEST_F(ProgramWithFile, ClosingAsksNothingWithoutChangesOrOnAnEndingSignal) {
    EXPECT_EQ(RunStrelaOn(path, [] { Trigger(*Form1, "N2"); }), 0);
    EXPECT_EQ(RunStrelaOn(path,
                          [] {
                              QTest::keyClicks(FieldOf(*Form1, 2), "0");
                              std::raise(SIGTERM);
                          }),
              0);
    EXPECT_FALSE(Read(path).contains("L=2000"));
}

} // namespace
