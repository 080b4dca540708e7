/*
 * Both the validity check and the replacing copy walk a text by the length Utf8SequenceAt returns,
 * which is at least 1 even for ill-formed bytes, so the walks always advance and end.
 */
#include "session/utf8_text.h"

namespace {

bool Within(unsigned char byte, unsigned char low, unsigned char high) {
    return byte >= low && byte <= high;
}

} // namespace

// The lead byte tells how many continuation bytes follow, and the second byte's range
// excludes overlong forms, surrogates and values above U+10FFFF.
TUtf8Sequence Utf8SequenceAt(std::string_view text) {
    // Reads the first byte unchecked, so the text must not be empty; both loops below call it only
    // while bytes remain.
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return {1, true};
    std::size_t continuations = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (Within(lead, 0xC2, 0xDF))
        continuations = 1;
    else if (Within(lead, 0xE0, 0xEF)) {
        continuations = 2;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (Within(lead, 0xF0, 0xF4)) {
        continuations = 3;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else
        return {1, false};
    std::size_t length = 1;
    for (; length <= continuations; ++length) {
        // The end is tested before the byte is read. The offending byte is not counted: E2 82 41
        // gives length 2, and 41 is decoded afresh.
        if (length == text.size() || !Within(static_cast<unsigned char>(text[length]), low, high))
            return {length, false};
        // Only the second byte has a narrowed range.
        low = 0x80;
        high = 0xBF;
    }
    return {length, true};
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const TUtf8Sequence sequence = Utf8SequenceAt(text.substr(at));
        if (!sequence.wellFormed)
            return false;
        at += sequence.length;
    }
    return true;
}

std::string WithReplacementCharacters(std::string_view text) {
    std::string decoded;
    // Enough for well-formed text; a lone bad byte grows to three, so the string may still
    // reallocate.
    decoded.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const TUtf8Sequence sequence = Utf8SequenceAt(text.substr(at));
        decoded += sequence.wellFormed ? text.substr(at, sequence.length) : ReplacementCharacter;
        at += sequence.length;
    }
    return decoded;
}
