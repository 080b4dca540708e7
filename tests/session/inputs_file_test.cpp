// The inputs file: the text written for a work, the work read back under either decimal mark
// with the same texts and stored values, and each kind of damage refused with its line.
#include "numbers/numbers.h"
#include "platform/guarded_call.h"
#include "session/inputs_file.h"
#include "tests/worked_example.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The worked example typed with ",", one text that does not convert and one input not typed,
// and report parameters of every kind.
TKeptWork CommaWork() {
    TKeptWork work;
    work.mark = ',';
    // The order is that of InputFields. Index 4 is D, typed with "." although the mark is ",", and
    // index 5 is the input left empty; the tests below rely on both positions.
    work.inputs = {"0,00012", "200",       "500",     "0,01",     "0.0152",
                   "",        "120000000", "8,25E10", "0,0000192"};
    for (const auto& [name, text] : {std::pair{"student", "Иванов И. И. = «№ 7»"},
                                     {"variant", "7"},
                                     {"temperatures", "-40:40:10"},
                                     {"spans", "190,5 210"},
                                     {"supportHeight", "12,5"},
                                     {"steps", "1"}})
        SetReportParameterField(work.report, name, text);
    return work;
}

// The number a text is stored as under the mark, or nullopt when it does not convert. GuardedCall
// reports the failure as a true result, so a text that fails can be compared like one that
// converts instead of ending the test.
std::optional<double> Stored(const std::string& text, char mark) {
    double value = 0;
    if (GuardedCall([&] { value = StoredInputValue(text, mark); }))
        return std::nullopt;
    return value;
}

// The problem found when the text is read with "." in force. A text that reads well is recorded as
// a failure and gives an empty problem, so the caller's loop goes on to its remaining cases.
TInputsFileProblem Problem(std::string_view text) {
    const auto read = ReadInputsFile(text, '.');
    if (const auto* problem = std::get_if<TInputsFileProblem>(&read))
        return *problem;
    // Cut to 200 bytes because one of the damaged texts holds a line of 2 MiB.
    ADD_FAILURE() << "read without a problem: " << text.substr(0, 200);
    return {};
}

TEST(InputsFile, TheTextHoldsTheFirstLineTheMarkTheTypedInputsThenTheParametersGiven) {
    // The empty input at index 5 gets no line at all, while D keeps its "0.0152" exactly as typed.
    // The "=" inside the student's text is written without any escape, since a line is split at
    // its first "=" when read.
    EXPECT_EQ(InputsFileText(CommaWork()), "strela-inputs 1\n"
                                           "mark=,\n"
                                           "A=0,00012\n"
                                           "L=200\n"
                                           "P=500\n"
                                           "dL=0,01\n"
                                           "D=0.0152\n"
                                           "sigma=120000000\n"
                                           "E=8,25E10\n"
                                           "alfa=0,0000192\n"
                                           "student=Иванов И. И. = «№ 7»\n"
                                           "variant=7\n"
                                           "temperatures=-40:40:10\n"
                                           "spans=190,5 210\n"
                                           "supportHeight=12,5\n"
                                           "steps=1\n");
}

// Covers the four pairs of file mark and mark in force. Changing the mark has to exchange "." and
// ",", not merely replace one: D's "0.0152" under "," must become "0,0152" under ".", or it would
// start to convert there.
TEST(InputsFile, ReadBackUnderEitherMarkGivesTheSameTextsInThatMarkAndTheSameStoredValues) {
    for (const char fileMark : {'.', ','})
        for (const char markInForce : {'.', ','}) {
            SCOPED_TRACE(std::string("file ") + fileMark + ", in force " + markInForce);
            // The work is turned to the file's mark before it is written, so the file's mark= line
            // and its numbers agree.
            const TKeptWork work = UnderDecimalMark(CommaWork(), fileMark);
            const std::string text = InputsFileText(work);
            const auto read = ReadInputsFile(text, markInForce);
            // The message is evaluated only when the assertion fails, so std::get finds the
            // problem there and does not throw.
            ASSERT_TRUE(std::holds_alternative<TKeptWork>(read))
                << std::get<TInputsFileProblem>(read).message;
            const TKeptWork& opened = std::get<TKeptWork>(read);
            // The opened work carries the mark in force, not the file's. A file with "." opened
            // under "," must equal the written work turned to ",".
            EXPECT_EQ(opened, UnderDecimalMark(work, markInForce));
            EXPECT_EQ(InputsFileText(opened), InputsFileText(UnderDecimalMark(work, markInForce)));
            // With equal marks nothing is turned, so opening and saving again must give the same
            // bytes.
            if (markInForce == fileMark) {
                EXPECT_EQ(InputsFileText(opened), text);
            }
            // The same values where the texts convert; D, typed with the other mark, nowhere.
            for (std::size_t i = 0; i < InputFields.size(); ++i) {
                // An empty text counts as no value without being converted.
                const std::optional<double> typed =
                    work.inputs[i].empty() ? std::nullopt : Stored(work.inputs[i], fileMark);
                const std::optional<double> shown =
                    opened.inputs[i].empty() ? std::nullopt : Stored(opened.inputs[i], markInForce);
                EXPECT_EQ(shown, typed) << InputFields[i].name;
                // Keeps the comparison above from passing with two missing values: every input
                // except D (4) and the empty one (5) must have a number on both sides.
                EXPECT_EQ(shown.has_value(), i != 4 && i != 5) << InputFields[i].name;
            }
            // Pins the actual characters, which the comparisons through UnderDecimalMark could not
            // do if that function itself were wrong.
            EXPECT_EQ(opened.inputs[0], markInForce == ',' ? "0,00012" : "0.00012");
        }
}

TEST(InputsFile, AByteOrderMarkCrLfCommentsBlankLinesAndAnyOrderAreTaken) {
    // Here mark= comes after alfa=, so alfa's text can be turned to "," only once the file's mark
    // is known. The student's line splits at its first "=" and loses its CR but keeps the space
    // before it; the last line ends without a newline.
    const auto read = ReadInputsFile("\xEF\xBB\xBFstrela-inputs 1\r\n"
                                     "# variant 7\r\n"
                                     "\r\n"
                                     "  \t\n"
                                     "alfa=0.0000192\r\n"
                                     "student=a=b \r\n"
                                     "A=\n"
                                     "mark=.\n"
                                     "L= 200",
                                     ',');
    ASSERT_TRUE(std::holds_alternative<TKeptWork>(read))
        << std::get<TInputsFileProblem>(read).message;
    // Starts from an empty work, so the comparison also proves that the commented variant was not
    // taken and that "A=" equals an input not typed.
    TKeptWork expected;
    expected.mark = ',';
    expected.inputs[1] = " 200";
    expected.inputs[8] = "0,0000192";
    SetReportParameterField(expected.report, "student", "a=b ");
    EXPECT_EQ(std::get<TKeptWork>(read), expected);
}

TEST(InputsFile, DamageIsRefusedNamingTheLine) {
    const std::string head = "strela-inputs 1\nmark=.\n";
    const struct {
        std::string text;
        std::size_t line;
        std::string message;
    } cases[] = {
        {"", 1,
         "Строка 1: это не файл исходных данных: первой должна быть строка «strela-inputs 1»."},
        {"# strela-inputs 1\n", 1,
         "Строка 1: это не файл исходных данных: первой должна быть строка «strela-inputs 1»."},
        {"strela-inputs 2\nmark=.\n", 1,
         "Строка 1: версия «2» формата strela-inputs не поддерживается, программа читает "
         "версию 1."},
        {head + "A=1\n\nB=2\n", 5, "Строка 5: неизвестное имя «B»."},
        {head + "A=1\nL 200\n", 4, "Строка 4: нет знака «=» между именем и текстом."},
        {head + "A=1\n#\nA=1\n", 5, "Строка 5: «A» уже задано в строке 3."},
        {head + "mark=,\n", 3, "Строка 3: «mark» уже задано в строке 2."},
        // A control character shows as its byte, a NUL too.
        {"strela-inputs 1" + std::string(1, '\0') + "\nmark=.\n", 1,
         "Строка 1: версия «1\\x00» формата strela-inputs не поддерживается, программа читает "
         "версию 1."},
        {head + "B\t\x7F=2\n", 3, "Строка 3: неизвестное имя «B\\x09\\x7F»."},
        // U+0085 is one too, and its bytes show; U+00A0 is none.
        {head + "B\xC2\x85\xC2\xA0=2\n", 3, "Строка 3: неизвестное имя «B\\xC2\\x85\xC2\xA0»."},
        {head + "supportHeight=1" + std::string(1, '\0') + "\n", 3,
         "Строка 3: Высота подвеса провода: «1\\x00» не число."},
        {"strela-inputs 1\nA=1\n", 1,
         "Строка 1: нет строки mark= с десятичным знаком чисел файла."},
        {"strela-inputs 1\nmark=e\n", 2,
         "Строка 2: десятичный знак «e» не годится: нужен один знак, не цифра, не знак числа, "
         "не E или e, не пробел и не управляющий знак."},
        {"strela-inputs 1\nmark=\xD9\xAB\n", 2,
         "Строка 2: десятичный знак «\xD9\xAB» не годится: нужен один знак, не цифра, не знак "
         "числа, не E или e, не пробел и не управляющий знак."},
        {head + "A=1\rL=2\n", 3, "Строка 3: знак возврата каретки (CR) внутри строки."},
        {head + "A=1\nstudent=\xC3\x28\nteacher=\xFF\n", 4,
         "Строка 4: текст не в кодировке UTF-8."},
        // C0 and C1 lead only overlong forms of ASCII: "/" here, DEL below.
        {head + "student=\xC0\xAF\n", 3, "Строка 3: текст не в кодировке UTF-8."},
        {head + "group=\xC1\xBF\n", 3, "Строка 3: текст не в кодировке UTF-8."},
        {head + "date=\xF4\x90\x80\x80\n", 3,
         "Строка 3: текст не в кодировке UTF-8."}, // above U+10FFFF
        {head + "D=" + std::string(2 << 20, '1') + "\n", 3,
         "Строка 3: строка длиннее 1048576 байт."},
        {head + "steps=0\n", 3, "Строка 3: steps= принимает только 1 или пустой текст."},
        {head + "spans=200 2x0\n", 3, "Строка 3: Пролёт 2 анкерного участка: «2x0» не число."},
        {head + "student=a\n\nclearance=20\n", 5,
         "Строка 5: Требуемый габарит: нужна и высота подвеса провода."},
        // Read under the mark in force, so a text that converted under the file's mark does.
        {"strela-inputs 1\nmark=,\nsupportHeight=1.5\n", 3,
         "Строка 3: Высота подвеса провода: «1,5» не число."},
    };
    for (const auto& c : cases) {
        const TInputsFileProblem problem = Problem(c.text);
        // The number is checked apart from the message, which also spells it out, so the two
        // cannot drift apart.
        EXPECT_EQ(problem.line, c.line) << c.message;
        EXPECT_EQ(problem.message, c.message);
    }
}

TEST(InputsFile, WorkThatNoFileCanHoldIsToldBeforeWritingAndNeverWritten) {
    // Each case spoils one place of a work that can otherwise be saved, and names the reason
    // expected for it.
    const struct {
        void (*damage)(TKeptWork&);
        std::string why;
    } cases[] = {
        {[](TKeptWork& w) { SetReportParameterField(w.report, "group", "ЭС-1\n"); },
         "Поле group нельзя сохранить в файл: в нём перевод строки."},
        {[](TKeptWork& w) { w.inputs[2] = "5\r"; },
         "Поле P нельзя сохранить в файл: в нём перевод строки."},
        {[](TKeptWork& w) { w.inputs[0] = std::string("\xE9"); },
         "Поле A нельзя сохранить в файл: его текст не в кодировке UTF-8."},
        {[](TKeptWork& w) {
             // "date=" takes 5 bytes, so with MaxInputsFileLine - 4 digits the line is one byte
             // over the limit.
             SetReportParameterField(w.report, "date", std::string(MaxInputsFileLine - 4, '1'));
         },
         "Поле date нельзя сохранить в файл: его строка длиннее 1048576 байт."},
        {[](TKeptWork& w) { w.mark = '\0'; },
         "Десятичный знак «\\x00» нельзя сохранить: нужен один знак, не цифра, не знак числа, не "
         "E или e, не пробел и не управляющий знак."},
        {[](TKeptWork& w) { w.mark = ' '; },
         "Десятичный знак « » нельзя сохранить: нужен один знак, не цифра, не знак числа, не E "
         "или e, не пробел и не управляющий знак."},
    };
    for (const auto& c : cases) {
        TKeptWork work = CommaWork();
        // The undamaged work must pass first, so that the refusal below comes from the damage
        // alone.
        EXPECT_EQ(WhyInputsFileCannotHold(work), std::nullopt);
        c.damage(work);
        EXPECT_EQ(WhyInputsFileCannotHold(work), c.why);
        // Writing must refuse whatever the check refuses, even for a caller that did not ask
        // beforehand.
        EXPECT_THROW(InputsFileText(work), std::invalid_argument) << c.why;
    }
    TKeptWork longest = CommaWork();
    // One digit fewer than in the refused case: 5 bytes of "date=" and the digits make exactly
    // MaxInputsFileLine, which shows that the limit itself is allowed and that the line break is
    // not counted.
    SetReportParameterField(longest.report, "date", std::string(MaxInputsFileLine - 5, '1'));
    // Read under the work's own mark, so the work must come back equal with nothing turned. If
    // reading refused the line, std::get would throw and the test would fail.
    EXPECT_EQ(std::get<TKeptWork>(ReadInputsFile(InputsFileText(longest), ',')), longest);
}

} // namespace
