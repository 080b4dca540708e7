// The same bytes through both implementations of Extended, the x87 unit's and the software
// one: each operation with the store of its result, TextToNumber and NumberToText. Any
// difference in the bits, the text or the error raised is a failure.
//
// The first byte chooses: an operation on the two 10-byte operands that follow, the rest of
// the input as a number text, or the 10 bytes that follow as a number to show. Operands are
// taken in the unit's own encoding, the integer bit set exactly for normal values,
// infinities and NaNs; the unit's other encodings never arise from doubles and integers.
#include "fuzz/extended_side.h"
#include "fuzz/fuzz_check.h"
#include "numbers/decimal_mark.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

ExtendedBits ReadOperand(const std::uint8_t* data, std::size_t size, std::size_t at) {
    std::uint8_t bytes[10] = {};
    if (at < size)
        std::memcpy(bytes, data + at, std::min<std::size_t>(10, size - at));
    ExtendedBits bits;
    std::memcpy(&bits.significand, bytes, 8);
    std::memcpy(&bits.signExponent, bytes + 8, 2);
    const std::uint64_t integerBit = std::uint64_t{1} << 63;
    if ((bits.signExponent & 0x7FFF) == 0)
        bits.significand &= ~integerBit;
    else
        bits.significand |= integerBit;
    return bits;
}

std::string Show(ExtendedBits x) {
    char text[32];
    std::snprintf(text, sizeof text, "%04X:%016llX", x.signExponent,
                  static_cast<unsigned long long>(x.significand));
    return text;
}

std::string Describe(const SideResult& result) {
    return "outcome " + std::to_string(static_cast<int>(result.outcome)) + " " + Show(result.bits) +
           " stored " + std::to_string(static_cast<int>(result.stored)) + " " +
           std::to_string(result.storedBits) + " '" + result.text + "'";
}

void Compare(const SideResult& x87, const SideResult& soft, const std::string& what) {
    const bool same = x87.outcome == soft.outcome && x87.bits == soft.bits &&
                      x87.stored == soft.stored && x87.storedBits == soft.storedBits &&
                      x87.text == soft.text;
    FuzzCheck(same, "both implementations give the same bits, texts and errors",
              what + "\n  x87:  " + Describe(x87) + "\n  soft: " + Describe(soft));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    constexpr int Operations = static_cast<int>(Operation::Count);
    const int choice = data[0] % (Operations + 2);
    if (choice < Operations) {
        const auto operation = static_cast<Operation>(choice);
        const ExtendedBits a = ReadOperand(data, size, 1), b = ReadOperand(data, size, 11);
        Compare(x87_side::Operate(operation, a, b), soft_side::Operate(operation, a, b),
                "operation " + std::to_string(choice) + " on " + Show(a) + ", " + Show(b));
        return 0;
    }
    for (const char mark : {',', '.'}) {
        DecimalMark = mark;
        if (choice == Operations) {
            const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
            Compare(x87_side::ReadText(text), soft_side::ReadText(text), "the text '" + text + "'");
        } else {
            const ExtendedBits value = ReadOperand(data, size, 1);
            Compare(x87_side::ShowNumber(value), soft_side::ShowNumber(value),
                    "showing " + Show(value));
        }
    }
    return 0;
}
