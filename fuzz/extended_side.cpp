// Built twice: with STRELA_EXTENDED_SOFT=1 as soft_side, without as x87_side (EXTENDED_SIDE
// names the namespace). The number texts are compiled into the same namespace, so that each
// side converts with its own Extended; what is shared stays outside it: the headers of the
// standard library and of the platform layer and the error classes.
#include "fuzz/extended_side.h"

#include "platform/bit_cast.h"
#include "platform/errors.h"
#include "platform/extended.h"
#include "platform/wide_integer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace EXTENDED_SIDE {
#include "numbers/number_to_text.cpp"
#include "numbers/shown_digits.cpp"
#include "numbers/text_to_number.cpp"

namespace {

Extended Of(ExtendedBits bits) {
    return Extended::FromBits(bits.signExponent, bits.significand);
}

// Runs the computation and the store of its result into a double, as a line of the
// calculation does, and tells how each ended.
template <class Computation>
SideResult Run(Computation computation) {
    SideResult result;
    Extended value;
    try {
        value = computation(result);
    } catch (const EInvalidOp&) {
        result.outcome = Outcome::InvalidOp;
    } catch (const EZeroDivide&) {
        result.outcome = Outcome::ZeroDivide;
    } catch (const EOverflow&) {
        result.outcome = Outcome::Overflow;
    } catch (const EConvertError&) {
        result.outcome = Outcome::ConvertError;
    }
    if (result.outcome != Outcome::Value)
        return result;
    result.bits = value.Bits();
    try {
        result.storedBits = BitCast<std::uint64_t>(RoundToDouble(value));
    } catch (const EOverflow&) {
        result.stored = Outcome::Overflow;
    }
    return result;
}

} // namespace

SideResult Operate(Operation operation, ExtendedBits aBits, ExtendedBits bBits) {
    const Extended a = Of(aBits), b = Of(bBits);
    return Run([&](SideResult& result) -> Extended {
        switch (operation) {
        case Operation::Add:
            return a + b;
        case Operation::Subtract:
            return a - b;
        case Operation::Multiply:
            return a * b;
        case Operation::Divide:
            return a / b;
        case Operation::SquareRoot:
            return SquareRoot(a);
        case Operation::Negate:
            return -a;
        case Operation::Compare:
            result.text = {a < b ? '<' : '-',         a == b ? '=' : '-',
                           a > b ? '>' : '-',         a <= b ? 'l' : '-',
                           a >= b ? 'g' : '-',        IsNaN(a) ? 'n' : '-',
                           IsInfinite(a) ? 'i' : '-', IsNegative(a) ? 's' : '-'};
            return a;
        case Operation::RoundToWholeNumber: {
            const Extended whole = RoundToWholeNumber(a);
            if (!IsNaN(a) && !IsInfinite(a) && !(a == 0)) {
                result.text = std::to_string(BinaryExponent(a));
                if (Abs(whole) < PowersOfTen[19])
                    result.text += ' ' + std::to_string(WholeNumberToUnsigned(Abs(whole)));
            }
            return whole;
        }
        case Operation::FromDouble:
            return Extended(BitCast<double>(aBits.significand));
        case Operation::FromInteger:
            return Extended(static_cast<std::int32_t>(aBits.significand));
        case Operation::Count:
            break;
        }
        return a;
    });
}

SideResult ReadText(const std::string& text, char mark) {
    return Run([&](SideResult& result) {
        const Extended value = TextToNumber(text, mark);
        result.text = NumberToText(value, mark);
        return value;
    });
}

SideResult ShowNumber(ExtendedBits value, char mark) {
    SideResult result;
    result.text = NumberToText(Of(value), mark);
    return result;
}

} // namespace EXTENDED_SIDE
