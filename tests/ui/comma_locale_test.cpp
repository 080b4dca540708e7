// The window in a real comma locale: a Russian desktop's regional settings, generated for the
// test with localedef into a directory of its own (no root needed), give the decimal mark
// when it is loaded as the program's main block loads it; the worked example typed with
// commas then shows its results with commas.
#include "calc/result_map.h"
#include "numbers/decimal_mark.h"
#include "tests/environment_scope.h"
#include "tests/ui/gui_test_support.h"
#include "tests/ui/window_test_printing.h"
#include "tests/worked_example.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

constexpr const char* CommaLocale = "ru_RU.UTF-8";

QString WithComma(std::string text) {
    std::replace(text.begin(), text.end(), '.', ',');
    return QString::fromStdString(text);
}

class CommaLocaleTest : public testing::Test {
protected:
    // One generated locale for every test here.
    static void SetUpTestSuite() {
        std::string directory = testing::TempDir() + "strela_locales_XXXXXX";
        ASSERT_NE(mkdtemp(directory.data()), nullptr);
        localeDirectory = directory;
        const std::string command =
            "localedef -i ru_RU -f UTF-8 '" + directory + "/" + CommaLocale + "' >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(localeDirectory); }

    // The environment of a desktop session in that locale, for this test only.
    void SetUp() override {
        EnvironmentScope::Set("LOCPATH", localeDirectory.c_str());
        EnvironmentScope::Set("LANG", CommaLocale);
    }

    QLineEdit* Field(int number) const {
        return form->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(number));
    }

    static inline std::string localeDirectory;
    EnvironmentScope environment{"LOCPATH", "LC_ALL", "LC_NUMERIC", "LANG"};
    std::optional<TForm1> form;
};

TEST_F(CommaLocaleTest, TheWorkedExampleTypedWithCommasShowsItsResultsWithCommas) {
    ASSERT_EQ(LoadDecimalMark(), ',') << "the generated locale was not found";
    form.emplace();
    EXPECT_EQ(form->DecimalMark(), ',');
    form->show();
    QApplication::setActiveWindow(&*form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*form));

    for (std::size_t i = 0; i < WorkedExampleTexts.size(); ++i)
        QTest::keyClicks(Field(static_cast<int>(i) + 1), WithComma(WorkedExampleTexts[i]));
    EXPECT_EQ(form->LineInputs().alfa, WorkedExample.alfa);
    QTest::mouseClick(form->findChild<QPushButton*>("Button1"), Qt::LeftButton);

    QStringList shown, expected;
    for (std::size_t i = 0; i < WorkedExampleResults.size(); ++i) {
        shown << Field(FirstResultField + static_cast<int>(i))->text();
        expected << WithComma(WorkedExampleResults[i]);
    }
    EXPECT_EQ(shown, expected);

    // The point is no decimal mark here.
    QString errorBox;
    WhenModalShown([&](QWidget* dialog) { errorBox = ModalText(dialog); });
    QTest::keyClick(Field(1), Qt::Key_End);
    QTest::keyClicks(Field(1), ".");
    EXPECT_EQ(errorBox, "'0,00012.' is not a valid floating point value.");
    EXPECT_EQ(form->LineInputs().A, WorkedExample.A);
}

} // namespace
