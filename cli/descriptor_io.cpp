#include "cli/descriptor_io.h"

TDescriptorOutput::int_type TDescriptorOutput::overflow(int_type c) {
    WriteOut();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    // A failure leaves as an exception from WriteOut, so reaching this line is success, even when
    // c was eof.
    return traits_type::not_eof(c);
}

int TDescriptorOutput::sync() {
    WriteOut();
    return 0;
}

void TDescriptorOutput::WriteOut() {
    // Both ends are taken before Empty resets the pointers; the characters themselves stay in
    // buffer_ for WriteAll.
    const char* const begin = pbase();
    const char* const end = pptr();
    // What was not written is dropped either way: after a failure nothing is tried again.
    Empty();
    WriteAll(descriptor_, begin, static_cast<std::size_t>(end - begin), "cannot write the results");
}
