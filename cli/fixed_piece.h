// A short fixed text in a buffer of a fixed size, copied whole: a copy whose size is known
// when compiling is a few word moves, where one of the text's own size calls memmove. The
// bytes after the text are copied too and overwritten by what follows it; a buffer written
// to leaves Capacity bytes of room after the end of what it holds.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <string_view>

template <std::size_t Capacity>
class TFixedPiece {
public:
    static constexpr std::size_t Room = Capacity; // the most that a copy writes

    TFixedPiece() = default;
    explicit TFixedPiece(std::string_view text) : size_(text.size()) {
        if (text.size() > Capacity)
            throw std::length_error("a fixed piece longer than its buffer");
        std::copy(text.begin(), text.end(), chars_.begin());
    }

    std::size_t size() const { return size_; }

    // The text without its first Skip characters from out on; returns its end.
    template <std::size_t Skip = 0>
    char* CopyTo(char* out) const {
        static_assert(Skip < Capacity);
        std::memcpy(out, chars_.data() + Skip, Capacity - Skip);
        return out + (size_ - Skip);
    }

private:
    std::array<char, Capacity> chars_{};
    std::size_t size_ = 0;
};
