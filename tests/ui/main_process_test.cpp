// The built program as a process: started headless, ended from outside.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <signal.h>

namespace {

// Whether the process has a handler of its own for the signal: the kernel shows the caught
// signals as a hexadecimal mask in /proc/<pid>/status.
bool Catches(qint64 pid, int signal) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    return false;
}

// An ending request from the system (logout, shutdown, a closed terminal, Ctrl+C) closes the
// main window like its close box, and the program ends with code 0.
TEST(ProgramProcess, EndsWithCodeZeroWhenTheSystemAsksItToEnd) {
    const struct {
        const char* name;
        int signal;
    } requests[] = {{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}};
    for (const auto& request : requests) {
        SCOPED_TRACE(request.name);
        QProcess strela;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        strela.setProcessEnvironment(environment);
        strela.start(STRELA_EXECUTABLE, {});
        ASSERT_TRUE(strela.waitForStarted(10000));
        // Until its event loop can take the request, the signal would simply kill it.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return Catches(strela.processId(), request.signal); }, 10000));
        kill(strela.processId(), request.signal);
        ASSERT_TRUE(strela.waitForFinished(10000)) << "still running";
        EXPECT_EQ(strela.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(strela.exitCode(), 0);
    }
}

// Without a display Qt would abort with its plugin report; the program says what is missing
// in one line and ends with code 1.
TEST(ProgramProcess, WithoutADisplaySaysSoInOneLineAndEndsWithCodeOne) {
    const struct {
        const char* display; // nullptr: not set
        const char* said;
    } cases[] = {
        {nullptr, "strela: no display to show the window on (DISPLAY is not set, "
                  "WAYLAND_DISPLAY is not set)\n"},
        {":4711", "strela: no display to show the window on (DISPLAY=:4711, WAYLAND_DISPLAY is "
                  "not set)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(name);
        if (c.display != nullptr)
            environment.insert("DISPLAY", c.display);
        QProcess strela;
        strela.setProcessEnvironment(environment);
        strela.start(STRELA_EXECUTABLE, {});
        ASSERT_TRUE(strela.waitForFinished(10000));
        EXPECT_EQ(strela.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(strela.exitCode(), 1);
        EXPECT_EQ(strela.readAllStandardError().toStdString(), c.said);
        EXPECT_TRUE(strela.readAllStandardOutput().isEmpty());
    }
}

} // namespace
