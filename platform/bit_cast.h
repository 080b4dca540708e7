// std::bit_cast where the standard library lacks it (emscripten's libc++ of Debian 12): the
// compiler's own builtin, which g++, clang and MSVC all have, constexpr as the standard one.
#pragma once

template <class To, class From>
constexpr To BitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From));
    return __builtin_bit_cast(To, from);
}
