// The built program as a process: started headless, with an inputs file, ended from outside.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>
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

// `strela FILE` opens the file, which joins the recent files in the settings; seen from
// outside in those settings, kept where XDG_CONFIG_HOME says.
TEST(ProgramProcess, OpensTheInputsFileThatItsCommandLineNames) {
    QTemporaryDir folder;
    const QString path = folder.filePath("вариант 7.strela");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("strela-inputs 1\nmark=.\nL=200\n");
    file.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", folder.path());
    QProcess strela;
    strela.setProcessEnvironment(environment);
    strela.start(STRELA_EXECUTABLE, {path, "ignored.strela"});
    ASSERT_TRUE(strela.waitForStarted(10000));
    const auto recent = [&] {
        return QSettings(folder.filePath("strela/strela.conf"), QSettings::IniFormat)
            .value("files/recent")
            .toStringList();
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return recent() == QStringList{path}; }, 10000))
        << recent().join(", ").toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Catches(strela.processId(), SIGTERM); }, 10000));
    kill(strela.processId(), SIGTERM);
    ASSERT_TRUE(strela.waitForFinished(10000)) << "still running";
    EXPECT_EQ(strela.exitCode(), 0);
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
