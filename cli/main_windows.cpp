// strela-cli.exe: the arguments come as UTF-16 (wmain) and go on as the UTF-8 the program
// works in; standard input, output and error are bytes in binary mode, as on POSIX, and what
// goes to a console is written to it as UTF-16, which the console shows whatever its code page.
#include "cli/descriptor_io.h"
#include "cli/strela_cli.h"
#include "platform/windows_text.h"

#include <fcntl.h>
#include <io.h>
#include <iostream>
#include <vector>
#include <windows.h>

namespace {

// The console of a standard handle, or nothing when it goes to a pipe or a file.
HANDLE ConsoleOf(DWORD standardHandle) {
    const HANDLE handle = GetStdHandle(standardHandle);
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode)
               ? handle
               : nullptr;
}

// UTF-8 text written to a console as UTF-16; a character that a flush cuts waits for its
// remaining bytes.
class TConsoleOutput : public std::streambuf {
public:
    explicit TConsoleOutput(HANDLE console) : console_(console) {}
    ~TConsoleOutput() override { sync(); }

protected:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            pending_ += traits_type::to_char_type(c);
        if (pending_.size() >= 4096)
            sync();
        return traits_type::not_eof(c);
    }

    std::streamsize xsputn(const char* data, std::streamsize size) override {
        pending_.append(data, static_cast<std::size_t>(size));
        if (pending_.size() >= 4096)
            sync();
        return size;
    }

    int sync() override {
        const std::size_t whole = WholeCharacters();
        const std::wstring text = Utf16FromUtf8(std::string_view(pending_).substr(0, whole));
        pending_.erase(0, whole);
        for (std::size_t written = 0; written < text.size();) {
            DWORD count = 0;
            if (!WriteConsoleW(console_, text.data() + written,
                               static_cast<DWORD>(text.size() - written), &count, nullptr) ||
                count == 0)
                return -1;
            written += count;
        }
        return 0;
    }

private:
    // The length of pending_ without a last character whose bytes have not all come.
    std::size_t WholeCharacters() const {
        std::size_t end = pending_.size();
        for (std::size_t back = 1; back <= 3 && back <= end; ++back) {
            const auto byte = static_cast<unsigned char>(pending_[end - back]);
            if ((byte & 0xC0) != 0x80) { // the first byte of the last character
                const std::size_t length = byte >= 0xF0   ? 4
                                           : byte >= 0xE0 ? 3
                                           : byte >= 0xC0 ? 2
                                                          : 1;
                return length > back ? end - back : end;
            }
        }
        return end;
    }

    HANDLE console_;
    std::string pending_;
};

} // namespace

int wmain(int argc, wchar_t** wideArgv) {
    for (const int descriptor : {0, 1, 2})
        _setmode(descriptor, _O_BINARY);
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.push_back(Utf8FromUtf16(wideArgv[i]));
    std::vector<const char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    argv.push_back(nullptr);

    TDescriptorInput input(0, "standard input");
    TDescriptorOutput fileOutput(1);
    const HANDLE outputConsole = ConsoleOf(STD_OUTPUT_HANDLE);
    TConsoleOutput consoleOutput(outputConsole);
    std::ostream output(outputConsole ? static_cast<std::streambuf*>(&consoleOutput) : &fileOutput);
    const HANDLE errorConsole = ConsoleOf(STD_ERROR_HANDLE);
    TConsoleOutput consoleErrors(errorConsole);
    std::ostream errors(errorConsole ? static_cast<std::streambuf*>(&consoleErrors)
                                     : std::cerr.rdbuf());
    const bool inputIsConsole = ConsoleOf(STD_INPUT_HANDLE) != nullptr;
    const int status = RunStrelaCli(argc, argv.data(), {input, inputIsConsole, output, errors});
    errors.flush();
    return status;
}
