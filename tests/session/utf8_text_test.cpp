// The one UTF-8 decoder against the Unicode table of well-formed byte sequences, at the edges
// of each of its rows, and its replacement of each maximal part of an ill-formed sequence by
// one U+FFFD, as a browser's decoder replaces it.
#include "session/utf8_text.h"

#include <gtest/gtest.h>
#include <string>

namespace {

const std::string R = "\xEF\xBF\xBD"; // U+FFFD

TEST(Utf8Text, TakesTheWellFormedSequencesAndReplacesEachMaximalPartOfAnIllFormedOne) {
    const struct {
        std::string bytes;
        std::string decoded;
    } cases[] = {
        {"A\x7F", "A\x7F"},
        {"\xC2\x80", "\xC2\x80"}, // U+0080
        {"\xDF\xBF", "\xDF\xBF"}, // U+07FF
        {"\xC0\x80", R + R},      // overlong forms: C0 and C1 lead nothing
        {"\xC1\xBF", R + R},
        {"\xE0\xA0\x80", "\xE0\xA0\x80"}, // U+0800
        {"\xE0\x80\x80", R + R + R},      // overlong: E0 takes A0..BF only
        {"\xE0\x9F\xBF", R + R + R},
        {"\xED\x9F\xBF", "\xED\x9F\xBF"}, // U+D7FF
        {"\xED\xA0\x80", R + R + R},      // the surrogates U+D800..DFFF
        {"\xED\xBF\xBF", R + R + R},
        {"\xEE\x80\x80", "\xEE\x80\x80"},         // U+E000
        {"\xF0\x90\x80\x80", "\xF0\x90\x80\x80"}, // U+10000
        {"\xF0\x8F\xBF\xBF", R + R + R + R},      // overlong: F0 takes 90..BF only
        {"\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"}, // U+10FFFF
        {"\xF4\x90\x80\x80", R + R + R + R},      // beyond U+10FFFF
        {"\xF5\x80\x80\x80", R + R + R + R},
        {"\xFF", R},
        {"\x80\xBF", R + R}, // continuations without a lead
        // Truncated: the bytes so far are one maximal part, at the end or before any byte
        // that cannot continue them.
        {"\xC3", R},
        {"\xE2\x82", R},
        {"\xE2\x82"
         "A",
         R + "A"},
        {"\xF0\x9F\x98", R},
        {"\xF0\x9F\x98"
         "A",
         R + "A"},
        {"\xF0\x9F\xF0\x9F\x98\x80", R + "\xF0\x9F\x98\x80"},
        {"\xE2\x82\xC3\xA9", R + "\xC3\xA9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WithReplacementCharacters(c.bytes), c.decoded) << testing::PrintToString(c.bytes);
        EXPECT_EQ(IsValidUtf8(c.bytes), c.decoded == c.bytes) << testing::PrintToString(c.bytes);
    }
}

} // namespace
