/*
 * Calls the C API as a page would: texts go in by field number, and a status code, stored values,
 * published texts and messages come back. An input call converts and stores one text, a run
 * computes from the stored values and publishes results by index, and the report, the copy, the
 * file and the link are made from that same session. The session outlives a single test, so each
 * test sets the inputs and parameters it depends on. Texts needed after further calls are first
 * copied into strings.
 */
#include "calc/line_loads.h"
#include "tests/worked_example.h"
#include "web/strela_api.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The C API holds the page's one input record, so every test types all nine fields first.
class WebApi : public testing::Test {
protected:
    // Resets the mark alone; inputs, report parameters and the file name stay as an earlier test
    // left them.
    void SetUp() override { strela_load_decimal_mark("."); }

    // A failed ASSERT leaves only this helper, not the calling test. It also needs a function
    // returning void, which is why the texts are not handed back.
    static void TypeInputs(const std::array<std::string, 9>& texts) {
        for (int field = 1; field <= 9; ++field)
            ASSERT_EQ(strela_input_changed(field, texts[field - 1].c_str()), STRELA_DONE)
                << strela_message_text();
    }

    // Copies the published texts in order. Index 0 has to be field 10, so a complete run ends with
    // index 38 at field 48.
    static std::vector<std::string> Published() {
        std::vector<std::string> texts;
        for (int i = 0; i < strela_published_count(); ++i) {
            EXPECT_EQ(strela_published_field(i), 10 + i);
            texts.emplace_back(strela_published_text(i));
        }
        return texts;
    }
};

TEST_F(WebApi, TheWorkedExamplePublishesEveryFieldInOrder) {
    TypeInputs(WorkedExampleTexts);
    EXPECT_EQ(strela_stored_input(8), WorkedExample.E);
    ASSERT_EQ(strela_run(), STRELA_DONE);
    EXPECT_EQ(Published(), WorkedExampleResults);
    // A run that completes leaves no message behind.
    EXPECT_STREQ(strela_message_text(), "");
}

TEST_F(WebApi, ATextThatFailsKeepsTheStoredValueAndGivesTheErrorBoxText) {
    TypeInputs(WorkedExampleTexts);
    // With "." as the mark, "1,5" does not convert. "1e400" is a well-formed number but too large
    // for a double, hence its different message.
    const struct {
        const char* text;
        const char* errorBoxText;
    } cases[] = {
        {"", "'' is not a valid floating point value."},
        {"abc", "'abc' is not a valid floating point value."},
        {"1,5", "'1,5' is not a valid floating point value."},
        {"1e400", "Floating point overflow."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(strela_input_changed(2, c.text), STRELA_ERROR) << c.text;
        EXPECT_STREQ(strela_message_text(), c.errorBoxText);
        // L stays at 200 after each failed text.
        EXPECT_EQ(strela_stored_input(2), WorkedExample.L);
    }
    // Too small for a double, this reads as zero without an error and does replace the stored 200.
    EXPECT_EQ(strela_input_changed(2, "1e-400"), STRELA_DONE);
    EXPECT_EQ(strela_stored_input(2), 0.0);
}

TEST_F(WebApi, AFailedValidityRuleTellsItsMessageAndPublishesNothing) {
    TypeInputs(WorkedExampleTexts);
    // Zero converts, so the input call succeeds; only the run applies the validity rule.
    ASSERT_EQ(strela_input_changed(1, "0"), STRELA_DONE);
    EXPECT_EQ(strela_run(), STRELA_MESSAGE);
    EXPECT_STREQ(strela_message_text(), ValidityMessage);
    EXPECT_EQ(strela_published_count(), 0);
}

TEST_F(WebApi, AFaultEndsTheRunAfterWhatWasPublished) {
    std::array<std::string, 9> texts = WorkedExampleTexts;
    // Index 7 is field 8, E.
    texts[7] = "-82500000000";
    TypeInputs(texts);
    EXPECT_EQ(strela_run(), STRELA_ERROR);
    EXPECT_STREQ(strela_message_text(), "Floating point division by zero.");
    // The 21 results published before the fault can still be read.
    EXPECT_EQ(Published(), NegativeModulusResults());
    // The next run starts clean.
    TypeInputs(WorkedExampleTexts);
    EXPECT_EQ(strela_run(), STRELA_DONE);
}

TEST_F(WebApi, OnlyACompleteRunHasAReportAndResultsToCopy) {
    TypeInputs(WorkedExampleTexts);
    ASSERT_EQ(strela_run(), STRELA_DONE);
    EXPECT_EQ(strela_run_complete(), 1);
    // The report and the copy are of the inputs that the run used.
    ASSERT_EQ(strela_input_changed(2, "300"), STRELA_DONE);
    const std::string copied = strela_results_tab_separated();
    // The tab and the line end make the match a whole cell: L is still the 200 of the run, not the
    // 300 stored since, and "200.590341530647" does not match.
    EXPECT_NE(copied.find("\t200\n"), std::string::npos) << copied;
    // One line for each of the 9 inputs and the 39 results, 48 in all.
    EXPECT_EQ(std::count(copied.begin(), copied.end(), '\n'), 9 + 39);
    EXPECT_NE(std::string(strela_results_html()).find("<table"), std::string::npos);
    // "21723" is the tension among the case 1 results of the worked example.
    EXPECT_NE(std::string(strela_report_document()).find("21723"), std::string::npos);

    std::array<std::string, 9> texts = WorkedExampleTexts;
    texts[7] = "-82500000000";
    TypeInputs(texts);
    EXPECT_EQ(strela_run(), STRELA_ERROR);
    // This run published 21 results but did not complete, so the report and the copy of the
    // complete run before it are gone too.
    EXPECT_EQ(strela_run_complete(), 0);
    EXPECT_STREQ(strela_report_document(), "");
    EXPECT_STREQ(strela_results_tab_separated(), "");
}

TEST_F(WebApi, TheDecimalMarkComesFromASymbolThatCanBeOneElseFromTheUsersSettings) {
    EXPECT_EQ(strela_load_decimal_mark(","), 1);
    EXPECT_STREQ(strela_decimal_mark(), ",");
    // Under "," a text with a point no longer converts.
    EXPECT_EQ(strela_input_changed(9, "1.5"), STRELA_ERROR);
    EXPECT_EQ(strela_input_changed(9, "0,0000192"), STRELA_DONE);
    EXPECT_EQ(strela_stored_input(9), WorkedExample.alfa);
    strela_load_decimal_mark(nullptr);
    // This mark depends on the machine, so it is read once and compared with, not written into the
    // test.
    const std::string users = strela_decimal_mark();
    // None of these can be a mark: nothing at all, a character outside ASCII, two characters, the
    // letters of an exponent, a digit, the sign and white space.
    for (const char* symbol : {"", "\u066B", "..", "e", "E", "5", "-", " ", "\t"}) {
        // Puts "," in force before each refused symbol, so that the fallback has to replace a mark
        // and not merely keep the user's.
        strela_load_decimal_mark(",");
        EXPECT_EQ(strela_load_decimal_mark(symbol), 0) << symbol;
        EXPECT_EQ(strela_decimal_mark(), users) << symbol;
    }
    // An exponent still reads as one.
    strela_load_decimal_mark("e");
    // With "e" as the mark this would be one and a half; it has to be 100000.
    EXPECT_EQ(strela_input_changed(9, "1e5"), STRELA_DONE);
    EXPECT_EQ(strela_stored_input(9), 1e5);
}

// Such a call reports success even for "abc", which fails in a real input field, and reading back
// field 10 gives zero.
TEST_F(WebApi, AnInputFieldOutsideOneToNineStoresNothing) {
    EXPECT_EQ(strela_input_changed(10, "abc"), STRELA_DONE);
    EXPECT_EQ(strela_input_changed(0, "abc"), STRELA_DONE);
    EXPECT_EQ(strela_stored_input(10), 0.0);
}

} // namespace

namespace {

// The dialog's texts reach the session through a draft, and the kept text form brings them
// back; a draft that does not read changes nothing.
TEST_F(WebApi, TheReportParametersGoThroughADraftAndComeBackFromTheirTextForm) {
    TypeInputs(WorkedExampleTexts);
    ASSERT_EQ(strela_run(), STRELA_DONE);
    // A draft entry changes nothing in force until the draft is applied.
    strela_set_report_draft("student", "Иванов");
    strela_set_report_draft("spans", "150 180.5");
    ASSERT_EQ(strela_apply_report_draft(), STRELA_DONE) << strela_message_text();
    EXPECT_STREQ(strela_report_parameter("student"), "Иванов");
    EXPECT_STREQ(strela_report_parameter("spans"), "150 180.5");
    EXPECT_NE(std::string(strela_report_document()).find("Иванов"), std::string::npos);
    // Copied now, because the drafts below change the parameters it has to bring back.
    const std::string kept = strela_report_parameters_text();

    strela_set_report_draft("student", "Сидоров");
    // A clearance without the suspension height is refused. The draft is taken whole or not at
    // all, so the new student goes with it.
    strela_set_report_draft("clearance", "7");
    EXPECT_EQ(strela_apply_report_draft(), STRELA_ERROR);
    EXPECT_STREQ(strela_message_text(), "Требуемый габарит: нужна и высота подвеса провода.");
    // Names the parameter at fault, beside the message for the user.
    EXPECT_STREQ(strela_message_field(), "clearance");
    EXPECT_STREQ(strela_report_parameter("student"), "Иванов");

    ASSERT_EQ(strela_apply_report_draft(), STRELA_DONE); // the next draft starts empty
    EXPECT_STREQ(strela_message_field(), "");
    // Applying an empty draft clears the parameters, so whatever comes back below comes from the
    // kept text.
    EXPECT_STREQ(strela_report_parameter("student"), "");
    ASSERT_EQ(strela_restore_report_parameters(kept.c_str()), STRELA_DONE);
    EXPECT_STREQ(strela_report_parameter("spans"), "150 180.5");
    // A kept text that fails leaves the parameters restored just before in force.
    EXPECT_EQ(strela_restore_report_parameters("spans=0\n"), STRELA_ERROR);
    EXPECT_STREQ(strela_report_parameter("student"), "Иванов");
}

} // namespace

namespace {

// The texts that the last link or kept inputs gave. They are not yet stored as inputs: that takes
// a strela_input_changed for each field.
std::vector<std::string> ReadInputs() {
    std::vector<std::string> texts;
    for (int field = 1; field <= 9; ++field)
        texts.emplace_back(strela_read_input(field));
    return texts;
}

// The texts the session holds for the fields, including those that did not convert.
std::vector<std::string> InputTexts() {
    std::vector<std::string> texts;
    for (int field = 1; field <= 9; ++field)
        texts.emplace_back(strela_input_text(field));
    return texts;
}

// The length is passed along, so a NUL inside the text does not end it early.
int Open(const std::string& file) {
    return strela_open_inputs_file("f.strela", file.data(), static_cast<int>(file.size()));
}

// A file saved under "," opens under "." with each text in the mark in force, its report
// parameters in force, and is the file to save; a file refused changes neither the texts nor
// the parameters.
TEST_F(WebApi, AnInputsFileSavedOpensToItsTextsUnderTheMarkInForceOrIsRefusedByItsLine) {
    strela_load_decimal_mark(",");
    // Fields 2, 3 and 8 do not convert: "200x" and two empty texts. The loop below therefore
    // ignores the status codes.
    std::array<std::string, 9> texts = {"0,00012", "200x",  "", "0,01",     "0,0152",
                                        "4,9",     "1,2e8", "", "0,0000192"};
    for (int field = 1; field <= 9; ++field)
        strela_input_changed(field, texts[field - 1].c_str());
    strela_set_report_draft("spans", "150 180,5");
    ASSERT_EQ(strela_apply_report_draft(), STRELA_DONE) << strela_message_text();
    // The default name, as no file has been opened yet; after the opening below it is "f.strela".
    EXPECT_STREQ(strela_inputs_file_name(), "strela-inputs.strela");
    EXPECT_STREQ(strela_report_file_name(), "strela-report.html");
    const char* saved = strela_save_inputs_file();
    ASSERT_NE(saved, nullptr) << strela_message_text();
    // The later openings reuse this text, so it is copied before further calls.
    const std::string file = saved;
    EXPECT_NE(file.find("\nmark=,\n"), std::string::npos) << file;

    // The other mark and the emptied parameters make sure that what is found after opening came
    // from the file.
    strela_load_decimal_mark(".");
    ASSERT_EQ(strela_restore_report_parameters(""), STRELA_DONE);
    // L's text does not convert, and P's and E's, typed empty, did not either.
    ASSERT_EQ(Open(file), STRELA_MESSAGE) << strela_message_text();
    EXPECT_STREQ(strela_message_text(),
                 "Файл f.strela открыт, но тексты полей L, P, E не сохранены как числа: поля "
                 "отмечены, их исходные значения остались прежними.");
    // Only the mark changes in the numbers, "0,00012" to "0.00012"; the text "200x" comes back as
    // it was typed.
    EXPECT_EQ(InputTexts(), (std::vector<std::string>{"0.00012", "200x", "", "0.01", "0.0152",
                                                      "4.9", "1.2e8", "", "0.0000192"}));
    for (int field = 1; field <= 9; ++field)
        EXPECT_EQ(strela_input_stored(field), field == 2 || field == 3 || field == 8 ? 0 : 1);
    EXPECT_EQ(strela_stored_input(7), 1.2e8);
    EXPECT_STREQ(strela_report_parameter("spans"), "150 180.5");
    EXPECT_STREQ(strela_inputs_file_name(), "f.strela");

    // Each text breaks one rule: another number in the first line, an extra "depth" line, a line
    // of over two million characters, a byte that UTF-8 never contains, a bad line after a NUL,
    // and no heading line. The length 3 is needed because the literal would otherwise end at its
    // NUL.
    const std::string damaged[] = {"strela-inputs 2\nmark=.\n", file + "depth=3\n",
                                   file + "A=" + std::string(2 << 20, '1') + "\n",
                                   file + "# \xFF\n",
                                   // the bytes after a NUL are read too
                                   file + std::string("#\0\n", 3) + "depth=3\n", "A=1\n"};
    for (const std::string& text : damaged) {
        ASSERT_EQ(Open(text), STRELA_ERROR) << text.substr(0, 40);
        // Searching from position 0 and expecting 0 checks how the message begins; the line number
        // after that differs from case to case.
        EXPECT_EQ(std::string(strela_message_text()).rfind("Файл f.strela не открыт. Строка ", 0),
                  0)
            << strela_message_text();
        EXPECT_STREQ(strela_input_text(2), "200x");
        EXPECT_STREQ(strela_report_parameter("spans"), "150 180.5");
    }
    // The message left by the last case, "A=1", whose first line is not the heading.
    EXPECT_STREQ(strela_message_text(), "Файл f.strela не открыт. Строка 1: это не файл исходных "
                                        "данных: первой должна быть строка «strela-inputs 1».");
    // A text of the file is quoted whole, a NUL in it shown as its byte.
    ASSERT_EQ(Open(std::string("strela-inputs 1\nmark=.\nsupportHeight=1") + '\0' + "\n"),
              STRELA_ERROR);
    EXPECT_TRUE(std::string(strela_message_text()).ends_with(": «1\\x00» не число."))
        << strela_message_text();

    // A text too long for a file's line is not saved, and says why.
    strela_input_changed(2, std::string(2 << 20, '1').c_str());
    // A null pointer stands for the refusal, and the message names the field to blame.
    EXPECT_EQ(strela_save_inputs_file(), nullptr);
    EXPECT_NE(std::string(strela_message_text()).find("Поле L"), std::string::npos);
}

// A link's texts come under its own mark, the kept inputs under the mark in force.
TEST_F(WebApi, ALinkFillsUnderItsMarkAndTheKeptInputsUnderTheMarkInForce) {
    strela_load_decimal_mark(",");
    // The empty texts fail to convert, which is expected here, so the status is ignored.
    for (int field = 1; field <= 9; ++field)
        strela_input_changed(field, field == 1 ? "0,00012" : "");
    ASSERT_EQ(strela_input_changed(9, "1,5e-5"), STRELA_DONE);
    const std::string fragment = strela_inputs_link_fragment();
    // Empty fields are left out, and the comma is escaped as %2C. The mark travels along so that
    // the texts can be read elsewhere.
    EXPECT_EQ(fragment, "A=0%2C00012&alfa=1%2C5e-5&mark=%2C");
    // The address keeps its own query; the inputs follow after "#".
    EXPECT_EQ(std::string(strela_inputs_link("file:///x/index.html?mark=.")),
              "file:///x/index.html?mark=.#" + fragment);

    strela_load_decimal_mark(".");
    strela_read_inputs_link(fragment.c_str());
    EXPECT_STREQ(strela_read_mark(), ",");
    // The link's texts keep their commas although "." is in force, so they must be read with the
    // mark reported beside them.
    EXPECT_EQ(ReadInputs(),
              (std::vector<std::string>{"0,00012", "", "", "", "", "", "", "", "1,5e-5"}));
    // The same fragment read as kept inputs is rewritten for the mark in force: "1,5e-5" becomes
    // "1.5e-5".
    strela_read_kept_inputs(fragment.c_str());
    EXPECT_STREQ(strela_read_mark(), ".");
    EXPECT_EQ(ReadInputs(),
              (std::vector<std::string>{"0.00012", "", "", "", "", "", "", "", "1.5e-5"}));
}

// A link of the teacher's batch brings its variant and student into the report's title block;
// the fields it does not give keep theirs, and kept inputs bring none.
TEST_F(WebApi, ALinksVariantAndStudentFillTheReportsTitleBlock) {
    // Values for the link to replace (variant) or to leave alone (teacher and spans).
    strela_set_report_draft("teacher", "Петров");
    strela_set_report_draft("variant", "1");
    strela_set_report_draft("spans", "150");
    ASSERT_EQ(strela_apply_report_draft(), STRELA_DONE) << strela_message_text();

    // Returns 1 for this link, which carries a student and a variant, and 0 further down for one
    // that carries neither.
    EXPECT_EQ(strela_read_inputs_link("A=0.00012&L=200&P=500&dL=0.01&D=0.0152&Q1=4.9&"
                                      "sigma=120000000&E=82500000000&alfa=0.0000192&"
                                      "student=%D0%98%D0%B2%D0%B0%D0%BD%D0%BE%D0%B2&variant=7&"
                                      "mark=."),
              1);
    EXPECT_STREQ(strela_report_parameter("variant"), "7");
    EXPECT_STREQ(strela_report_parameter("student"), "Иванов");
    EXPECT_STREQ(strela_report_parameter("teacher"), "Петров");
    EXPECT_STREQ(strela_report_parameter("spans"), "150");
    // Reading the link stored no inputs, so its texts are handed over one by one before the run.
    for (int field = 1; field <= 9; ++field)
        strela_input_changed(field, strela_read_input(field));
    ASSERT_EQ(strela_run(), STRELA_DONE);
    const std::string report = strela_report_document();
    EXPECT_NE(report.find("<td class=\"fill\">Иванов</td>"), std::string::npos);
    EXPECT_NE(report.find("<td class=\"fill\">7</td>"), std::string::npos);
    // The position found equals the length of the inputs part, so the student has to follow
    // straight after it.
    EXPECT_EQ(std::string(strela_inputs_link_fragment()).find("&student=%D0%98"),
              std::string("A=0.00012&L=200&P=500&dL=0.01&D=0.0152&Q1=4.9&sigma=120000000&"
                          "E=82500000000&alfa=0.0000192")
                  .size());

    EXPECT_EQ(strela_read_inputs_link("A=1&mark=."), 0);
    // The variant in kept inputs is ignored: it stays 7 and does not become 9.
    strela_read_kept_inputs("A=1&variant=9&mark=.");
    EXPECT_STREQ(strela_report_parameter("variant"), "7");
}

} // namespace
