// The built program as a user starts it: exec under the X server of DISPLAY
// (run under Xvfb) with its own temporary home, every service at 127.0.0.1.
// Reported: exec to the window mapped and to its first painted frame, then,
// sitting on the GLOBE tab, CPU and wake-ups (context switches of all its
// threads) a second, and resident memory and threads 15 s after exec.
// "Fresh" starts with no data folder; "existing" with the folder a first run
// left. Goals: first frame 0.4 s fresh and 0.3 s existing, idle 0.5 % of a
// core and 20 wake-ups a second, 150 MB resident.

#include "bench/FreshHome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point t0) {
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

void sleepUntil(Clock::time_point t0, double seconds) {
    std::this_thread::sleep_until(
        t0 + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
}

// User + system CPU seconds of the process, all its threads.
double cpuSeconds(pid_t pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray s = f.readAll();
    // Fields after the command name, which may hold spaces.
    const QList<QByteArray> v = s.mid(s.lastIndexOf(')') + 2).split(' ');
    if (v.size() < 13)
        return 0;
    return (v[11].toDouble() + v[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

long statusField(const QString& path, const QByteArray& key) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Each time a thread gives up or loses the CPU is one wake-up later on.
long contextSwitches(pid_t pid) {
    long n = 0;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& t : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString st = tasks + "/" + t + "/status";
        n += statusField(st, "voluntary_ctxt_switches") +
             statusField(st, "nonvoluntary_ctxt_switches");
    }
    return n;
}

// This process's home too, so the data folder it prepares is the program's.
void useHome(const QString& home) {
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + "/.config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home + "/.local/share").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home + "/.cache").toLocal8Bit());
}

pid_t startProgram() {
    const char* argv[] = {KVL_PROGRAM, nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, KVL_PROGRAM, nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        return -1;
    return pid;
}

void stopProgram(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 300; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

struct FirstFrame {
    double mapped = -1;
    double painted = -1;
};

// Waits for the program's main window to be mapped, then for its pixels to
// differ from what the server showed there at the map: the first frame.
FirstFrame waitForFirstFrame(Display* dpy, Clock::time_point t0, double timeout) {
    FirstFrame f;
    Window win = 0;
    XImage* before = nullptr;
    int w = 0, h = 0;
    while (since(t0) < timeout) {
        while (XPending(dpy)) {
            XEvent e;
            XNextEvent(dpy, &e);
            if (e.type != MapNotify || win)
                continue;
            XWindowAttributes a;
            if (!XGetWindowAttributes(dpy, e.xmap.window, &a) || a.width < 200 || a.height < 200)
                continue;
            win = e.xmap.window;
            w = a.width;
            h = a.height;
            f.mapped = since(t0);
            before = XGetImage(dpy, win, 0, 0, w, h, AllPlanes, ZPixmap);
        }
        if (win && before) {
            XImage* now = XGetImage(dpy, win, 0, 0, w, h, AllPlanes, ZPixmap);
            const bool changed =
                now && std::memcmp(now->data, before->data, size_t(now->bytes_per_line) * h) != 0;
            if (now)
                XDestroyImage(now);
            if (changed) {
                f.painted = since(t0);
                break;
            }
        }
        pollfd p{ConnectionNumber(dpy), POLLIN, 0};
        poll(&p, 1, 2);
    }
    if (before)
        XDestroyImage(before);
    return f;
}

void ProgramStart(benchmark::State& state) {
    const bool existing = state.range(0) != 0;
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        state.SkipWithError("no X display (run under xvfb-run)");
        return;
    }
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    for (auto _ : state) {
        QTemporaryDir home;
        useHome(home.path());
        QDir().mkpath(home.path() + "/Documents");
        PointServicesAtLoopback();
        if (existing) {
            // A first run makes the data folder the measured run finds.
            const auto t = Clock::now();
            const pid_t first = startProgram();
            waitForFirstFrame(dpy, t, 20);
            sleepUntil(t, 6);
            stopProgram(first);
            XSync(dpy, True);
        }
        const auto t0 = Clock::now();
        const pid_t pid = startProgram();
        const FirstFrame f = waitForFirstFrame(dpy, t0, 20);
        // Past the first tick, the flight and the refresh at the third tick.
        sleepUntil(t0, 6);
        const double cpu0 = cpuSeconds(pid);
        const long wake0 = contextSwitches(pid);
        sleepUntil(t0, 15);
        const QString status = QStringLiteral("/proc/%1/status").arg(pid);
        state.counters["rss_MB_at_15s"] = double(statusField(status, "VmRSS")) / 1024.0;
        state.counters["threads_at_15s"] = double(statusField(status, "Threads"));
        sleepUntil(t0, 26);
        const double idle = since(t0) - 6;
        state.counters["idle_cpu_percent"] = 100.0 * (cpuSeconds(pid) - cpu0) / idle;
        state.counters["wakeups_per_s"] = double(contextSwitches(pid) - wake0) / idle;
        state.counters["mapped_s"] = f.mapped;
        state.counters["first_frame_s"] = f.painted;
        state.SetIterationTime(f.painted);
        stopProgram(pid);
        XSync(dpy, True);
    }
    XCloseDisplay(dpy);
}
BENCHMARK(ProgramStart)
    ->ArgName("existing")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunInFreshHome(argc, argv);
}
