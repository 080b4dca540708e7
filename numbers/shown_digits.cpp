#include "numbers/shown_digits.h"

#include "numbers/powers_of_ten.h"
#include "platform/bit_cast.h"
#include "platform/wide_integer.h"

#include <array>
#include <bit>

namespace {

constexpr int ScaledDigits = 18;
constexpr std::uint64_t SmallestScaled = 100'000'000'000'000'000; // 10^17
constexpr std::uint64_t ScaledLimit = 10 * SmallestScaled;
constexpr std::uint64_t ShownLimit = 1'000'000'000'000'000; // 10^15

// 19728 / 65536 stands for log10 2; the floor is taken for negative exponents too.
constexpr int DecimalExponentEstimate(int binaryExponent) {
    return ((binaryExponent * 19728) >> 16) + 1;
}

// The 18 digits of a scaled whole number rounded to 15: only their 16th decides, and a 5
// rounds up, so the 15 are (whole + 500) / 1000. A carry out of the first of them leaves the
// single digit 1, one place higher.
TShownDigits RoundedToFifteenDigits(std::uint64_t whole, int exponent) {
    const std::uint64_t shown = (whole + 500) / 1000;
    if (shown == ShownLimit)
        return {ShownLimit / 10, exponent + 1};
    return {shown, exponent};
}

Extended ScaledWholeNumber(Extended magnitude, int exponent) {
    return RoundToWholeNumber(ScaleByPowerOf10(magnitude, ScaledDigits - exponent));
}

} // namespace

TShownDigits ShownDigitsByScaling(Extended magnitude, int binaryExponent) {
    int exponent = DecimalExponentEstimate(binaryExponent);
    // The scaled number, a whole number below 10^19 and so below 2^64, is compared as an
    // integer, which the unit stores once.
    Extended scaled = ScaledWholeNumber(magnitude, exponent);
    std::uint64_t whole = WholeNumberToUnsigned(scaled);
    // For some values below 1 the estimate exceeds the decimal exponent by one, and the
    // scaled number falls short of 18 digits; the decimal exponent is taken instead. The
    // scaling errs by far less than one unit, so a scaled number of exactly 10^17 gives
    // the single digit 1 under either exponent.
    if (whole < SmallestScaled) {
        --exponent;
        scaled = ScaledWholeNumber(magnitude, exponent);
        whole = WholeNumberToUnsigned(scaled);
    }
    // One below the decimal exponent, which happens only just above a power of ten, the
    // scaled number has 19 digits and is brought back to 18.
    if (whole >= ScaledLimit) {
        whole = WholeNumberToUnsigned(RoundToWholeNumber(scaled / 10));
        ++exponent;
    }
    return RoundedToFifteenDigits(whole, exponent);
}

// The product
// -----------
// For v = s * 2^(n - 63), s the 64-bit significand, and a power 10^q held as c * 2^t with a
// 64-bit c, P = s * c * 2^(n - 63 + t) is |v| * 10^q cut short by less than 1 + 2^-62 * P.
// The digits it gives are the scaling's wherever its whole number cannot differ from the
// scaling's in a way that the rounding to 15 digits sees:
//
// - The scaling errs by less than one unit. Its product or quotient by up to three table
//   factors rounds six times to extended, each time by at most 2^-64 of the value (the
//   entries are the nearest extended values), so it errs by less than 3.3e-19 of it, 0.33 of
//   a unit below 10^18; the rounding to a whole number adds at most 0.5. A 19-digit number
//   errs by up to 3.3 + 0.5, a tenth of that after the division by 10, whose own rounding to
//   extended (an ulp of 1/16 below 2^60) and to a whole number add 1/32 and 0.5: 0.91 in all.
// - So when P's floor W lies 40 units or more inside [10^17, 10^18) (P itself 38 or more),
//   both take the same decimal exponent: if that exponent is the estimate's, the scaling's
//   first number is in the same range; if one above, its first number lies 380 units or
//   more inside [10^18, 10^19) and is divided by 10; if one below, its first number is at
//   least 3.8 below 10^17 and the second, at the exponent taken here, cannot reach 10^18.
// - The scaling's whole number then lies less than one unit from P, which lies less than
//   1.22 above W: it is W, W + 1 or W + 2. The shown digits are (W + 500) / 1000 for each of
//   them unless (W + 500) mod 1000 is 998 or 999; it is asked to be from 4 to 995.
//
// Elsewhere, near a power of ten or with digits just beside ...500 (about one value in 120),
// the scaling decides.
namespace {

using wide_integer::Uint128;

// The powers 10^q that the 18-digit numbers of the doubles need: q = 18 - exponent for the
// estimate's decimal exponents of the binary exponents -1074 to 1023, and one either side.
constexpr int SmallestBinaryExponent = -1074;
constexpr int LargestBinaryExponent = 1023;
constexpr int FirstPower = ScaledDigits - (DecimalExponentEstimate(LargestBinaryExponent) + 1);
constexpr int LastPower = ScaledDigits - (DecimalExponentEstimate(SmallestBinaryExponent) - 1);

// 10^q as c * 2^t, c cut short to 64 bits with its top bit set: below 10^q by less than
// 2^-62 of it.
struct TBinaryPower {
    std::uint64_t significand;
    int exponent;
};

constexpr Uint128 DividedByTen(Uint128 n) {
    using namespace wide_integer;
    const std::uint64_t high = High(n);
    return MakeWide(high / 10, Divide(MakeWide(high % 10, Low(n)), 10).quotient);
}

// Each power from its neighbour nearer 10^0, times or divided by 10, in 124 bits (w * 2^e
// with 2^123 <= w < 2^124) cut short at each step: over the 342 steps less than 2^-113 of it.
constexpr auto BinaryPowers = [] {
    using namespace wide_integer;
    const Uint128 One = MakeWide(std::uint64_t{1} << 59, 0);   // 2^123
    const Uint128 Limit = MakeWide(std::uint64_t{1} << 60, 0); // 2^124
    std::array<TBinaryPower, LastPower - FirstPower + 1> powers{};
    const auto store = [&](int q, Uint128 w, int e) {
        powers[static_cast<std::size_t>(q - FirstPower)] = {Low(w >> 60), e + 60};
    };
    const auto normalize = [&](Uint128& w, int& e) {
        for (; w >= Limit; ++e)
            w = w >> 1;
    };
    Uint128 w = One;
    int e = -123;
    store(0, w, e);
    for (int q = 1; q <= LastPower; ++q) {
        w = (w << 3) + (w << 1);
        normalize(w, e);
        store(q, w, e);
    }
    w = One;
    e = -123;
    for (int q = -1; q >= FirstPower; --q) {
        w = DividedByTen(w << 4);
        e -= 4;
        normalize(w, e);
        store(q, w, e);
    }
    return powers;
}();

// floor(s * 2^(n - 63) * 10^q * 2^fractionBits) from the table, or 2^64 - 1 for a product
// beyond 64 bits, which lies beyond every number looked for.
std::uint64_t ScaledByProduct(std::uint64_t significand, int binaryExponent, int q,
                              int fractionBits) {
    const TBinaryPower& power = BinaryPowers[static_cast<std::size_t>(q - FirstPower)];
    const int shift = 63 - binaryExponent - power.exponent; // 63 to 75 for the powers asked
    const Uint128 scaled =
        wide_integer::Product(significand, power.significand) >> (shift - fractionBits);
    return wide_integer::High(scaled) != 0 ? ~std::uint64_t{0} : wide_integer::Low(scaled);
}

// How far inside the range of 18 digits, and how far from the rounding's boundary, the
// product must lie (the proof above).
constexpr std::uint64_t PowerMargin = 40;
constexpr std::uint64_t RoundingMargin = 4;

} // namespace

namespace {

// The product's whole number W (P's floor), P in eighths (floor(8P), for a double's shortest
// digits below) and the decimal exponent, where the proof above lets it decide the shown
// digits.
struct TDecidingProduct {
    std::uint64_t scaled;
    std::uint64_t eighths;
    int exponent;
};

std::optional<TDecidingProduct> DecidingProduct(std::uint64_t significand, int binaryExponent) {
    if (binaryExponent < SmallestBinaryExponent || binaryExponent > LargestBinaryExponent ||
        significand >> 63 == 0)
        return std::nullopt;
    constexpr int EighthBits = 3;
    int exponent = DecimalExponentEstimate(binaryExponent);
    std::uint64_t eighths =
        ScaledByProduct(significand, binaryExponent, ScaledDigits - exponent, EighthBits);
    std::uint64_t scaled = eighths >> EighthBits;
    if (scaled < SmallestScaled || scaled >= ScaledLimit) {
        exponent += scaled < SmallestScaled ? -1 : 1;
        eighths = ScaledByProduct(significand, binaryExponent, ScaledDigits - exponent, EighthBits);
        scaled = eighths >> EighthBits;
    }
    const std::uint64_t rounding = (scaled + 500) % 1000;
    if (scaled < SmallestScaled + PowerMargin || scaled > ScaledLimit - PowerMargin ||
        rounding < RoundingMargin || rounding > 999 - RoundingMargin)
        return std::nullopt;
    return TDecidingProduct{scaled, eighths, exponent};
}

} // namespace

std::optional<TShownDigits> ShownDigitsByProduct(std::uint64_t significand, int binaryExponent) {
    const std::optional<TDecidingProduct> product = DecidingProduct(significand, binaryExponent);
    if (!product)
        return std::nullopt;
    return RoundedToFifteenDigits(product->scaled, product->exponent);
}

std::optional<TDoubleShownDigits> DoubleShownDigitsByProduct(double value) {
    constexpr int FractionBits = 52;
    constexpr int DoubleExponentBias = 1023;
    constexpr std::uint64_t HiddenBit = std::uint64_t{1} << FractionBits;
    const auto bits = BitCast<std::uint64_t>(value);
    const int biased = static_cast<int>(bits >> FractionBits) & 0x7FF;
    const std::uint64_t fraction = bits & (HiddenBit - 1);
    std::uint64_t whole = 0; // the significand m
    std::optional<TDecidingProduct> product;
    if (biased != 0 && biased != 0x7FF) {
        whole = HiddenBit | fraction;
        product = DecidingProduct(whole << 11, biased - DoubleExponentBias);
    } else if (biased == 0 && fraction != 0) { // a subnormal: its leading bit to the top
        const int shift = std::countl_zero(fraction);
        whole = fraction;
        product =
            DecidingProduct(fraction << shift, 1 - DoubleExponentBias - FractionBits + 63 - shift);
    }
    if (!product)
        return std::nullopt;
    return TDoubleShownDigits{RoundedToFifteenDigits(product->scaled, product->exponent),
                              product->eighths, product->exponent, biased == 0 ? 0 : whole};
}

// A double's shortest digits from the product
// --------------------------------------------
// A normal double v = m * 2^k (m its whole significand, k the power of its last place) reads
// back from every number within half its last place of it: X / (2m) units of its 18-digit
// number X, and below a power of two X / (4m). The product in eighths E lies less than 2.74
// below 8X (P below X by less than 2^-62 X, 0.22; E below 8P by less than 1). For the grid
// of the numbers of L digits (units of X 1000, 100 and 10 for 15, 16 and 17 digits), let G be
// its number nearest to E / 8 and d = |E - 8G|:
// - where (d + 3) * 2m <= E (4m at a power of two), G lies nearer to X than X / (2m): it
//   reads back;
// - where (d - 3) * 2m >= E + 3, the grid's number nearest to X lies X / (2m) or more from X,
//   and so does all of the grid but at a power of two: none of it reads back.
// For 15 digits G is 1000 S, S the shown digits (10^18 at a carry). Where it reads back no
// other number of at most 15 digits does: in v's decade or above it lies a unit of the 15th
// digit or more from S, at least 10^-15 v, while two numbers that read back lie less than
// 2^-52 v apart; below v's decade it lies at least 10^-15 v below v, beyond half a last
// place, at most 2^-53 v. So S without its trailing zeros are v's shortest digits that read
// back to it, and the nearest.
// Where none of 15 digits reads back, and then where none of 16 does, the grid of 16 digits,
// and then that of 17, is looked at: where its G reads back, the shortest digits are of its
// count, and G, the nearest of the grid to X, is the nearest of them; unless X may lie on the
// other side of the midpoint between two of the grid's numbers than E / 8 (E mod 8u from 3
// below 4u up to 4u). Elsewhere, at a power of two (whose values that read back do not reach
// as far either side) and for a subnormal (whose last place is a larger share of it), the
// product does not tell them.
TShortestByProduct ShortestDigitsByProduct(const TDoubleShownDigits& product) {
    TShortestByProduct shortest;
    const std::uint64_t whole = product.significand;
    if (whole == 0)
        return shortest;
    constexpr std::uint64_t PowerOfTwo = std::uint64_t{1} << 52;
    const std::uint64_t eighths = product.eighths;
    const std::uint64_t within = whole == PowerOfTwo ? 4 * whole : 2 * whole;
    const auto nearest = [&](std::uint64_t unit) {
        return (eighths + 4 * unit) / (8 * unit) * (8 * unit);
    };
    const auto distance = [&](std::uint64_t unit) {
        const std::uint64_t grid = nearest(unit);
        return grid > eighths ? grid - eighths : eighths - grid;
    };
    const auto readsBack = [&](std::uint64_t unit) {
        return wide_integer::Product(distance(unit) + 3, within) <=
               wide_integer::MakeWide(0, eighths);
    };
    const auto noneReadsBack = [&](std::uint64_t unit) {
        return distance(unit) >= 3 && wide_integer::MakeWide(0, eighths + 3) <=
                                          wide_integer::Product(distance(unit) - 3, within);
    };
    shortest.shownReadBack = readsBack(1000);
    if (shortest.shownReadBack || whole == PowerOfTwo || !noneReadsBack(1000))
        return shortest;
    int exponent = product.scaledExponent - 16; // of the 16th digit
    for (const std::uint64_t unit : {100, 10}) {
        if (readsBack(unit)) {
            const std::uint64_t rest = eighths % (8 * unit);
            if (rest + 3 < 4 * unit || rest > 4 * unit) {
                shortest.longDigits = nearest(unit) / (8 * unit);
                shortest.longExponent = exponent;
            }
            return shortest;
        }
        if (!noneReadsBack(unit))
            return shortest;
        --exponent;
    }
    return shortest;
}
