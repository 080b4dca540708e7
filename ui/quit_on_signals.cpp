#include "ui/quit_on_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Read by the signal handler, so of the one type that a handler may safely read.
volatile std::sig_atomic_t signalPipeWriteEnd = -1;

void WriteSignalToPipe(int) {
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a request; nothing is lost by dropping this one.
    [[maybe_unused]] const ssize_t written = write(signalPipeWriteEnd, &byte, 1);
    errno = savedErrno;
}

} // namespace

QuitOnSignals::QuitOnSignals() {
    // Without a pipe the signals keep their default action and simply end the process.
    if (pipe2(pipeEnds_, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    signalPipeWriteEnd = pipeEnds_[1];
    notifier_ = new QSocketNotifier(pipeEnds_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { OnSignalArrived(); });

    struct sigaction action = {};
    action.sa_handler = WriteSignalToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Signals.size(); ++i)
        sigaction(Signals[i], &action, &previousActions_[i]);
}

QuitOnSignals::~QuitOnSignals() {
    if (notifier_ == nullptr)
        return;
    delete notifier_;
    for (std::size_t i = 0; i < Signals.size(); ++i)
        sigaction(Signals[i], &previousActions_[i], nullptr);
    signalPipeWriteEnd = -1;
    close(pipeEnds_[0]);
    close(pipeEnds_[1]);
}

void QuitOnSignals::OnSignalArrived() {
    char bytes[16];
    while (read(pipeEnds_[0], bytes, sizeof bytes) > 0) {
    }
    QCoreApplication::quit();
}
