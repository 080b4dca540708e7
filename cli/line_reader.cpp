/*
 * Cuts a byte stream into lines and each line into its tab-separated fields. Next runs NextLine,
 * which has ReadLine gather a line through Keep, refilling the buffer as needed, then trims the
 * byte-order mark and CR and splits the rest. The status and field count left behind feed
 * BadLineMessage, so it describes only the latest line.
 */
#include "cli/line_reader.h"

#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Room beside the longest line for a byte-order mark and a CR, which are not counted.
constexpr std::size_t LongestKept = LongestLine + ByteOrderMark.size() + 1;

} // namespace

TLineStatus TLineReader::Next(TInputTexts& texts) {
    status_ = NextLine(texts);
    return status_;
}

std::string TLineReader::BadLineMessage() const {
    if (status_ == TLineStatus::TooLong)
        return "line longer than " + std::to_string(LongestLine) + " bytes";
    return std::to_string(fieldCount_) + (fieldCount_ == 1 ? " field" : " fields") +
           ", expected 9 separated by tabs";
}

TLineStatus TLineReader::NextLine(TInputTexts& texts) {
    while (ReadLine()) {
        ++lineNumber_;
        if (lineNumber_ == 1 && line_.starts_with(ByteOrderMark))
            line_.erase(0, ByteOrderMark.size());
        if (line_.ends_with('\r'))
            line_.pop_back();
        // Checked again after trimming, because Keep lets through 4 bytes more than LongestLine: a
        // line of 1048577 bytes with neither mark nor CR is caught here.
        if (tooLong_ || line_.size() > LongestLine)
            return TLineStatus::TooLong;
        if (line_.empty())
            continue;

        fieldCount_ = 0;
        std::string_view rest = line_;
        for (;;) {
            const std::size_t tab = rest.find('\t');
            // Further fields are counted but not stored, so the message can give the true number.
            if (fieldCount_ < texts.size())
                texts[fieldCount_] = rest.substr(0, tab);
            ++fieldCount_;
            if (tab == std::string_view::npos)
                break;
            rest.remove_prefix(tab + 1);
        }
        return fieldCount_ == texts.size() ? TLineStatus::Inputs : TLineStatus::WrongFieldCount;
    }
    return TLineStatus::End;
}

bool TLineReader::LineAtHand() const {
    std::string_view rest(buffer_.data() + begin_, end_ - begin_);
    // Empty lines are skipped, so they do not count.
    for (std::size_t lineBreak; (lineBreak = rest.find('\n')) != std::string_view::npos;) {
        // Both "\n" (lineBreak 0) and "\r\n" (lineBreak 1) are empty lines.
        if (lineBreak > 1 || (lineBreak == 1 && rest[0] != '\r'))
            return true;
        rest.remove_prefix(lineBreak + 1);
    }
    return false;
}

// The next line into line_, or tooLong_; false at the end of the input.
bool TLineReader::ReadLine() {
    line_.clear();
    tooLong_ = false;
    // anyByte turns true once a piece without a line break has been taken, so a final "abc" still
    // counts as a line, while input ending in a break gives no extra one.
    for (bool anyByte = false;; anyByte = true) {
        if (begin_ == end_) {
            begin_ = 0;
            end_ = input_.Read(buffer_.data(), buffer_.size());
            if (end_ == 0)
                return anyByte; // the last line may lack its line break
        }
        const char* const start = buffer_.data() + begin_;
        const std::size_t available = end_ - begin_;
        const auto* const lineBreak = static_cast<const char*>(std::memchr(start, '\n', available));
        const std::size_t length =
            lineBreak ? static_cast<std::size_t>(lineBreak - start) : available;
        Keep(start, length);
        begin_ += lineBreak ? length + 1 : length;
        if (lineBreak)
            return true;
    }
}

void TLineReader::Keep(const char* bytes, std::size_t count) {
    if (tooLong_)
        return;
    // The rest of an overlong line is still consumed up to its break, so the next line starts in
    // the right place.
    if (line_.size() + count > LongestKept) {
        tooLong_ = true;
        line_.clear();
        return;
    }
    line_.append(bytes, count);
}
