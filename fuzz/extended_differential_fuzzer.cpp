// The same bytes through both implementations of Extended, the x87 unit's and the software
// one: each operation with the store of its result, TextToNumber and NumberToText. Any
// difference in the bits, the text or the error raised is a failure. Beside them the
// software type's two-word 128-bit integer against the compiler's.
//
// The first byte chooses, its low seven bits modulo 13: an operation on two operands, the
// rest of the input as a number text, the 10 bytes that follow as a number to show, or the
// two-word integers. Operands are taken in the unit's own encoding, the integer bit set
// exactly for normal values, infinities and NaNs; the unit's other encodings never arise
// from doubles and integers. With the first byte's top bit clear an operand is the 10 bytes
// that follow; with it set, the bytes describe operands of the shapes where the last bits
// decide: short significands whose sums and products tie, powers of two, all ones, a
// quotient exact or one unit off, results at the subnormal and overflow borders.
#include "fuzz/extended_side.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/two_word_integer_check.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
constexpr int Bias = 16383;

ExtendedBits Encoded(ExtendedBits bits) {
    if ((bits.signExponent & 0x7FFF) == 0)
        bits.significand &= ~IntegerBit;
    else
        bits.significand |= IntegerBit;
    return bits;
}

ExtendedBits ReadOperand(const std::uint8_t* data, std::size_t size, std::size_t at) {
    std::uint8_t bytes[10] = {};
    if (at < size)
        std::memcpy(bytes, data + at, std::min<std::size_t>(10, size - at));
    ExtendedBits bits;
    std::memcpy(&bits.significand, bytes, 8);
    std::memcpy(&bits.signExponent, bytes + 8, 2);
    return Encoded(bits);
}

// The input's bytes one after the other, zeros after its end.
class ByteSource {
public:
    ByteSource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t Byte() { return position_ < size_ ? data_[position_++] : 0; }
    std::uint64_t Word() {
        std::uint64_t word = 0;
        for (int i = 0; i < 8; ++i)
            word = word << 8 | Byte();
        return word;
    }
    // -range to range
    int Offset(int range) { return Byte() % (2 * range + 1) - range; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

// A significand whose last bits decide roundings: few bits, two bits, a low bit or a tail of
// ones below few bits, all ones, a power of two, or any.
std::uint64_t ShapedSignificand(ByteSource& source) {
    const int shape = source.Byte() % 7;
    const int places = source.Byte() % 64;
    const std::uint64_t few = IntegerBit | (source.Word() & ~(~std::uint64_t{0} >> places));
    switch (shape) {
    case 0:
        return few;
    case 1:
        return IntegerBit | std::uint64_t{1} << places;
    case 2:
        return few | 1;
    case 3:
        return few | ((std::uint64_t{1} << (source.Byte() % 64)) - 1);
    case 4:
        return ~std::uint64_t{0};
    case 5:
        return IntegerBit;
    default:
        return IntegerBit | source.Word();
    }
}

// An unbiased exponent near 0, near the subnormal border, near the largest, or anywhere.
int ShapedExponent(ByteSource& source) {
    switch (source.Byte() % 4) {
    case 0:
        return source.Offset(70);
    case 1:
        return 1 - Bias + source.Offset(70);
    case 2:
        return Bias - source.Byte() % 70;
    default: {
        const int high = source.Byte();
        return (high << 8 | source.Byte()) % 0x7FFF - Bias;
    }
    }
}

// The value ±significand * 2^(exponent - 63); below the normal range the significand is
// shifted to the subnormal grid, bits falling off.
ExtendedBits Operand(bool negative, std::uint64_t significand, int exponent) {
    int biased = exponent + Bias;
    if (biased < 1) {
        const int shift = 1 - biased;
        significand = shift >= 64 ? 0 : significand >> shift;
        biased = 0;
    }
    biased = std::min(biased, 0x7FFE);
    return Encoded({significand, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased)});
}

// The unbiased exponent of the other operand: for a sum, close below or at the 64 and 128
// places where bits start to be lost; for a product or quotient, such that the result lies
// near one of the borders or near 1.
int PartnerExponent(Operation operation, int exponent, ByteSource& source) {
    const int borders[] = {0, 1 - Bias, 1 - Bias - 64, Bias};
    const int border = borders[source.Byte() % 4] + source.Offset(3);
    switch (operation) {
    case Operation::Add:
    case Operation::Subtract: {
        const int distances[] = {0, 1, 2, 62, 63, 64, 65, 66, 126, 127, 128, 129};
        const std::uint8_t pick = source.Byte();
        return exponent - (pick < 192 ? distances[pick % 12] : pick % 140);
    }
    case Operation::Multiply:
        return border - exponent;
    case Operation::Divide:
        return exponent - border;
    default:
        return ShapedExponent(source);
    }
}

struct OperandPair {
    ExtendedBits a, b;
};

OperandPair ShapedOperands(Operation operation, ByteSource& source) {
    const std::uint8_t signs = source.Byte();
    const int exponent = ShapedExponent(source);
    const std::uint64_t significand = ShapedSignificand(source);
    const ExtendedBits b = Operand((signs & 2) != 0, ShapedSignificand(source),
                                   PartnerExponent(operation, exponent, source));
    ExtendedBits a = Operand((signs & 1) != 0, significand, exponent);
    // A dividend that is the divisor times a short quotient, exact or one unit off.
    if (operation == Operation::Divide && (signs & 4) != 0) {
        const ExtendedBits quotient = Operand(false, ShapedSignificand(source), source.Offset(70));
        const SideResult product = x87_side::Operate(Operation::Multiply, b, quotient);
        a = product.bits;
        if ((a.signExponent & 0x7FFF) != 0x7FFF && a.significand != 0)
            a = Encoded(
                {a.significand + static_cast<std::uint64_t>(source.Offset(1)), a.signExponent});
    }
    return {a, b};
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
    constexpr int ReadText = Operations, ShowNumber = Operations + 1, WideIntegers = Operations + 2;
    const int choice = (data[0] & 0x7F) % (Operations + 3);
    const bool shaped = (data[0] & 0x80) != 0;
    if (choice < Operations) {
        const auto operation = static_cast<Operation>(choice);
        ByteSource source(data + 1, size - 1);
        const auto [a, b] =
            shaped ? ShapedOperands(operation, source)
                   : OperandPair{ReadOperand(data, size, 1), ReadOperand(data, size, 11)};
        Compare(x87_side::Operate(operation, a, b), soft_side::Operate(operation, a, b),
                "operation " + std::to_string(choice) + " on " + Show(a) + ", " + Show(b));
        return 0;
    }
    if (choice == WideIntegers) {
        ByteSource source(data + 1, size - 1);
        std::uint64_t words[4];
        for (std::uint64_t& word : words) {
            // A word of any bits, or one where carries and borrows run far.
            const std::uint8_t shape = source.Byte();
            const std::uint64_t special[] = {0, ~std::uint64_t{0}, IntegerBit, 1,
                                             ~std::uint64_t{0} >> 1};
            word = shape < 160 ? source.Word() : special[shape % 5];
        }
        const int shift = source.Byte() % 128;
        const std::string failure =
            CheckTwoWordIntegers(words[0], words[1], words[2], words[3], shift);
        FuzzCheck(failure.empty(), "the two-word integers compute as the compiler's",
                  failure + " for x = " + std::to_string(words[0]) + ":" +
                      std::to_string(words[1]) + ", y = " + std::to_string(words[2]) + ":" +
                      std::to_string(words[3]));
        return 0;
    }
    for (const char mark : {',', '.'}) {
        if (choice == ReadText) {
            const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
            Compare(x87_side::ReadText(text, mark), soft_side::ReadText(text, mark),
                    "the text '" + text + "'");
        } else if (choice == ShowNumber) {
            const ExtendedBits value = ReadOperand(data, size, 1);
            Compare(x87_side::ShowNumber(value, mark), soft_side::ShowNumber(value, mark),
                    "showing " + Show(value));
        }
    }
    return 0;
}
