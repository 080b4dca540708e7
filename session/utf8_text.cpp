#include "session/utf8_text.h"

namespace {

struct TSequence {
    std::size_t length; // of the character, or of the maximal part of an ill-formed sequence
    bool valid;
};

bool Within(unsigned char byte, unsigned char low, unsigned char high) {
    return byte >= low && byte <= high;
}

// The sequence that starts at `at`: the lead byte tells how many continuation bytes follow,
// and the second byte's range excludes overlong forms, surrogates and values above U+10FFFF.
TSequence SequenceAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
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
        if (at + length == text.size() ||
            !Within(static_cast<unsigned char>(text[at + length]), low, high))
            return {length, false};
        low = 0x80;
        high = 0xBF;
    }
    return {length, true};
}

} // namespace

bool IsValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const TSequence sequence = SequenceAt(text, at);
        if (!sequence.valid)
            return false;
        at += sequence.length;
    }
    return true;
}

std::string WithReplacementCharacters(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const TSequence sequence = SequenceAt(text, at);
        if (sequence.valid)
            decoded += text.substr(at, sequence.length);
        else
            decoded += "\xEF\xBF\xBD";
        at += sequence.length;
    }
    return decoded;
}
