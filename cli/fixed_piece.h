// A short fixed text copied in chunks of a fixed size, as many as it needs: a copy whose size
// is known when compiling is a few word moves, where one of the text's own size calls
// memmove. The bytes after the text up to the end of its last chunk are copied too and
// overwritten by what follows it; a buffer written to leaves Room bytes of room after the
// end of what it holds.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <string_view>

template <std::size_t Capacity>
class TFixedPiece {
    static constexpr std::size_t Chunk = 32;

public:
    static constexpr std::size_t Room = Capacity + Chunk; // the most that a copy writes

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
        for (std::size_t i = Skip; i < size_; i += Chunk)
            std::memcpy(out + (i - Skip), chars_.data() + i, Chunk);
        return out + (size_ - Skip);
    }

private:
    std::array<char, Room> chars_{};
    std::size_t size_ = 0;
};
