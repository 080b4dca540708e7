// The ending requests that Linux sends to a process (SIGTERM at logout or shutdown, SIGHUP
// when its terminal goes, SIGINT for Ctrl+C) become the application's quit request: every
// window closes, an open dialog first, and the program ends with code 0 instead of dying.
#pragma once

#include <QObject>
#include <array>
#include <csignal>

class QSocketNotifier;

class QuitOnSignals : public QObject {
public:
    QuitOnSignals();
    ~QuitOnSignals() override;

    QuitOnSignals(const QuitOnSignals&) = delete;
    QuitOnSignals& operator=(const QuitOnSignals&) = delete;

    static constexpr std::array<int, 3> Signals{SIGTERM, SIGHUP, SIGINT};

private:
    void OnSignalArrived();

    // The handler can only write to this pipe; the event loop reads it.
    int pipeEnds_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    std::array<struct sigaction, Signals.size()> previousActions_;
};
