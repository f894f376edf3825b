// The built program on an X server of its own with a window manager, which
// puts a title bar above the client area: where the frame lands and what a
// start and a close leave in the settings.

#include "app/DataFiles.h"
#include "tests/support/PumpEvents.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QSize>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

namespace {

constexpr int ScreenWidth = 1280, ScreenHeight = 1024;

// Ends a process of the test's own, first asking it to end.
void stop(QProcess& p) {
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(5000);
    }
}

// An X server with a window manager, both ended with the object, so the rest
// of the suite never meets a window manager.
class ManagedDisplay {
public:
    ~ManagedDisplay() {
        stop(m_wm);
        stop(m_server);
    }
    // False (with the reason) when the display or its manager does not come up.
    bool start(std::string& why) {
        const QString server = QStandardPaths::findExecutable("Xvfb");
        const QString wm = QStandardPaths::findExecutable("openbox");
        if (server.isEmpty() || wm.isEmpty()) {
            why = "needs Xvfb and openbox (scripts/install-deps)";
            return false;
        }
        // The server picks a free display and says which on its output.
        m_server.start(server, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
                                QString("%1x%2x24").arg(ScreenWidth).arg(ScreenHeight)});
        QByteArray number;
        if (!kvl::test::pumpUntil(
                [&] {
                    m_server.waitForReadyRead(100);
                    number += m_server.readAllStandardOutput();
                    return number.contains('\n') || m_server.state() == QProcess::NotRunning;
                },
                20000) ||
            !number.contains('\n')) {
            why = "Xvfb did not start";
            return false;
        }
        m_display = ":" + QString::fromLatin1(number.trimmed());
        m_wm.setProcessEnvironment(environment());
        m_wm.setStandardOutputFile(QProcess::nullDevice());
        m_wm.setStandardErrorFile(QProcess::nullDevice());
        m_wm.start(wm, {"--sm-disable"});
        // A manager announces itself on the root window once it manages.
        if (!kvl::test::pumpUntil(
                [&] {
                    if (run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id"))
                        return true;
                    QThread::msleep(100);
                    return false;
                },
                20000)) {
            why = "openbox did not start";
            return false;
        }
        return true;
    }
    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", m_display);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("LIBGL_ALWAYS_SOFTWARE", "1");
        return env;
    }
    // A tool's output on this display (empty when it fails).
    QString run(const QString& tool, const QStringList& args) const {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(tool, args);
        if (!p.waitForFinished(10000) || p.exitCode() != 0)
            return {};
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    }

private:
    QProcess m_server, m_wm;
    QString m_display;
};

// Where the window manager shows a top-level window: its frame on the screen
// and its client size, as the X server has them. Null until it is shown framed.
struct Shown {
    QRect frame;
    QSize client;
    bool operator==(const Shown&) const = default;
};

Shown shownWindow(const ManagedDisplay& d, const QString& title) {
    const QString info = d.run("xwininfo", {"-name", title});
    const QString extents = d.run("xprop", {"-name", title, "_NET_FRAME_EXTENTS"});
    auto field = [&](const char* name) {
        const auto m = QRegularExpression(QString(name) + R"(:\s*(-?\d+))").match(info);
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    };
    const auto e = QRegularExpression(R"(=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+))").match(extents);
    if (!info.contains("IsViewable") || !e.hasMatch())
        return {};
    const int left = e.captured(1).toInt(), right = e.captured(2).toInt();
    const int top = e.captured(3).toInt(), bottom = e.captured(4).toInt();
    const QRect client(field("Absolute upper-left X"), field("Absolute upper-left Y"),
                       field("Width"), field("Height"));
    return {client.adjusted(-left, -top, right, bottom), client.size()};
}

QStringList settingsWithPlace(int top, int left, int width, int height) {
    QFile res(":/KVLRINIF");
    if (!res.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = kvl::SplitLines(kvl::DecodeAnsi(res.readAll()));
    lines[19] = QString::number(top);
    lines[20] = QString::number(left);
    lines[21] = QString::number(width);
    lines[22] = QString::number(height);
    return lines;
}

} // namespace

TEST(ProgramUnderAWindowManager, TheWholeFrameOpensOnTheScreenAndIsSavedWhereItStood) {
    ManagedDisplay display;
    std::string why;
    if (!display.start(why))
        GTEST_SKIP() << why;
    const QRect screen(0, 0, ScreenWidth, ScreenHeight);
    const struct {
        const char* what;
        bool firstRun;                // no data folder: the built-in settings
        int top, left, width, height; // else settings lines 20 to 23
        bool kept;                    // the frame opens at the saved corner, the client in its size
    } cases[] = {
        // The built-in 7, 11 at 320 x 542, raised to the window's minimum at
        // the first showing: the raise must not put the client at the corner
        // and the title bar above the screen.
        {"a first run", true, 7, 11, 400, 649, true},
        {"saved on the screen", false, 7, 11, 400, 649, true},
        {"saved lower and larger", false, 300, 200, 640, 680, true},
        {"above the screen and beyond its right edge", false, -40, 1100, 400, 649, false},
        {"as tall as the screen, left of it", false, 0, -300, 500, ScreenHeight, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kvl::test::resetHome();
        kvl::test::PointServicesAtLoopback();
        if (!c.firstRun) {
            QDir().mkpath(DataFolderPath());
            ASSERT_TRUE(kvl::WriteAnsiLines(DataFilePath("KVLRINIF.txt"),
                                            settingsWithPlace(c.top, c.left, c.width, c.height)));
        }

        QProcess program;
        program.setProgram(KVL_PROGRAM);
        program.setProcessEnvironment(display.environment());
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start();
        ASSERT_TRUE(program.waitForStarted(10000));
        // Shown, framed, and no longer moving.
        Shown seen, before;
        const bool settled = kvl::test::pumpUntil(
            [&] {
                before = seen;
                QThread::msleep(400);
                seen = shownWindow(display, "Kvelary 3D");
                return !seen.frame.isNull() && seen == before;
            },
            60000);
        stop(program);
        ASSERT_TRUE(settled) << "the window was never shown framed";
        EXPECT_TRUE(screen.contains(seen.frame)) << ::testing::PrintToString(seen.frame);
        if (c.kept) {
            EXPECT_EQ(seen.frame.topLeft(), QPoint(c.left, c.top));
            EXPECT_EQ(seen.client, QSize(c.width, c.height));
        }

        // The close saved the frame's corner and the client's size as shown,
        // so the next start opens the window where this one stood.
        QStringList saved;
        ASSERT_TRUE(kvl::ReadAnsiLines(DataFilePath("KVLRINIF.txt"), saved));
        const SettingsRecord s = ParseSettings(saved);
        EXPECT_EQ(QRect(s.formLeft, s.formTop, s.formClientWidth, s.formClientHeight),
                  QRect(seen.frame.topLeft(), seen.client));
    }
}
