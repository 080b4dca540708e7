// The values of a record repeat: a temperature, a load or a tension stands in several of its
// cases. What a writer makes of a value depends on its bits alone (and the decimal mark, the
// same for the whole record), so a value met again in the record is copied from where it was
// first made rather than formatted again. A table of the values met so far, each slot
// holding the last one whose bits fall there, with where the writer put what it made; a
// value that finds another's bits in its slot is formatted again and takes the slot.
#pragma once

#include "platform/bit_cast.h"

#include <array>
#include <cstddef>
#include <cstdint>

template <typename TPlace>
class TRepeatedValues {
    static constexpr int SlotBits = 5;

public:
    struct TSlot {
        bool Holds(std::uint64_t valueBits) const { return filled && bits == valueBits; }
        void Keep(std::uint64_t valueBits, TPlace valuePlace) {
            bits = valueBits;
            filled = true;
            place = valuePlace;
        }

        std::uint64_t bits = 0;
        bool filled = false;
        TPlace place{};
    };

    // The slot where a value of these bits is kept, if it is.
    TSlot& SlotFor(std::uint64_t bits) {
        return slots_[static_cast<std::size_t>((bits * 0x9E37'79B9'7F4A'7C15) >> (64 - SlotBits))];
    }

private:
    std::array<TSlot, std::size_t{1} << SlotBits> slots_{};
};
