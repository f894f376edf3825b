// The built program as a user starts it: exec under the X server of DISPLAY
// (run under Xvfb) with its own temporary home, every service at 127.0.0.1.
// Reported: exec to the window mapped, to its first painted frame and to the
// first frame with the globe's 3D pass (a tenth of the window changed), then,
// sitting on the GLOBE tab, CPU and wake-ups (context switches of all its
// threads) a second, and resident memory and threads 15 s after exec.
// "Fresh" starts with no data folder; "existing" with the folder a first run
// left. Goals: first frame 0.4 s fresh and 0.3 s existing, idle 0.5 % of a
// core and 20 wake-ups a second, 150 MB resident.
//
// "Satellites" starts with a data folder holding a fresh element-set file of
// that many objects on real orbits, tracked with every mark shown: CPU a
// second on the GLOBE tab from 16 s to 36 s after exec (past the load at the
// eleventh tick), and the seconds from SIGTERM to the end of the process.
// Goals with 10,000 objects: 10 % of a core, closed within 10 s.

#include "bench/ElementSets.h"
#include "bench/FreshHome.h"
#include "kit/rtl/DateTimeSerial.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <map>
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

// Each time a thread gives up or loses the CPU is one wake-up later on. The
// counts live with each thread and go with it, so they are read often and a
// thread that ended keeps the count it was last seen with.
class ContextSwitches {
public:
    explicit ContextSwitches(pid_t pid) : m_tasks(QStringLiteral("/proc/%1/task").arg(pid)) {
        read(true);
    }
    void read() { read(false); }
    // Switches since the first reading, of every thread seen since.
    long count() const {
        long n = 0;
        for (const auto& [tid, c] : m_seen)
            n += c.last - c.first;
        return n;
    }

private:
    struct Counts {
        long first = 0, last = 0;
    };
    void read(bool first) {
        for (const QString& t : QDir(m_tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString st = m_tasks + "/" + t + "/status";
            const long n = statusField(st, "voluntary_ctxt_switches") +
                           statusField(st, "nonvoluntary_ctxt_switches");
            auto [it, isNew] = m_seen.try_emplace(t);
            // A thread born after the first reading counts from its start.
            if (isNew && first)
                it->second.first = n;
            it->second.last = n;
        }
    }
    QString m_tasks;
    std::map<QString, Counts> m_seen;
};

// Reads the switches every quarter second until the given time after exec.
void followUntil(ContextSwitches& c, Clock::time_point t0, double seconds) {
    while (since(t0) < seconds) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        c.read();
    }
    sleepUntil(t0, seconds);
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
    double globe = -1;
};

// Pixels (of 32 bits) in which two pictures of one window differ.
long differingPixels(const XImage* a, const XImage* b, int h) {
    long n = 0;
    for (int y = 0; y < h; ++y) {
        const auto* p = reinterpret_cast<const uint32_t*>(a->data + size_t(a->bytes_per_line) * y);
        const auto* q = reinterpret_cast<const uint32_t*>(b->data + size_t(b->bytes_per_line) * y);
        for (int x = 0; x < a->width; ++x)
            n += (p[x] & 0xFFFFFF) != (q[x] & 0xFFFFFF);
    }
    return n;
}

// Waits for the program's main window to be mapped, then for its pixels to
// differ from what the server showed there at the map: the first frame. Then
// for a tenth of the window to change again: the globe's first 3D pass (the
// stars and the Earth over the background of the first frame).
FirstFrame waitForFirstFrame(Display* dpy, Clock::time_point t0, double timeout) {
    FirstFrame f;
    Window win = 0;
    XImage* before = nullptr;
    int w = 0, h = 0;
    while (since(t0) < timeout) {
        // No such change within 5 s: the first frame had the globe already.
        if (f.painted >= 0 && since(t0) > f.painted + 5) {
            f.globe = f.painted;
            break;
        }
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
            if (now && f.painted < 0 &&
                std::memcmp(now->data, before->data, size_t(now->bytes_per_line) * h) != 0) {
                f.painted = since(t0);
                XDestroyImage(before);
                before = now;
                now = nullptr;
            } else if (now && f.painted >= 0 &&
                       differingPixels(now, before, h) > long(w) * h / 10) {
                f.globe = since(t0);
                XDestroyImage(now);
                break;
            }
            if (now)
                XDestroyImage(now);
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
        ContextSwitches switches(pid);
        followUntil(switches, t0, 15);
        const QString status = QStringLiteral("/proc/%1/status").arg(pid);
        state.counters["rss_MB_at_15s"] = double(statusField(status, "VmRSS")) / 1024.0;
        state.counters["threads_at_15s"] = double(statusField(status, "Threads"));
        followUntil(switches, t0, 26);
        switches.read();
        const double idle = since(t0) - 6;
        state.counters["idle_cpu_percent"] = 100.0 * (cpuSeconds(pid) - cpu0) / idle;
        state.counters["wakeups_per_s"] = double(switches.count()) / idle;
        state.counters["mapped_s"] = f.mapped;
        state.counters["first_frame_s"] = f.painted;
        state.counters["globe_s"] = f.globe;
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

// The settings of a first run with the satellites tracked and every mark
// shown, and a download just made (so the eleventh tick loads the file).
void prepareSatellites(int count) {
    QFile res(":/KVLRINIF");
    res.open(QIODevice::ReadOnly);
    QStringList settings = kvl::SplitLines(kvl::DecodeAnsi(res.readAll()));
    const double now = QDateTime::currentMSecsSinceEpoch() / 86400000.0 + 25569.0;
    settings[5] = QString::number(now, 'f', 6); // last download
    settings[16] = "1";                         // Track
    settings[17] = "1";                         // Show all
    kvl::WriteAnsiLines(DataFilePath("KVLRINIF.txt"), settings);
    WriteManyElementSets(DataFilePath("Satellites.txt"), count);
}

void ProgramWithSatellites(benchmark::State& state) {
    for (auto _ : state) {
        QTemporaryDir home;
        useHome(home.path());
        QDir().mkpath(home.path() + "/Documents");
        PointServicesAtLoopback();
        prepareSatellites(int(state.range(0)));
        const auto t0 = Clock::now();
        const pid_t pid = startProgram();
        sleepUntil(t0, 16);
        const double cpu0 = cpuSeconds(pid);
        sleepUntil(t0, 36);
        state.counters["idle_cpu_percent"] = 100.0 * (cpuSeconds(pid) - cpu0) / 20.0;
        state.counters["rss_MB"] =
            double(statusField(QStringLiteral("/proc/%1/status").arg(pid), "VmRSS")) / 1024.0;
        const auto term = Clock::now();
        kill(pid, SIGTERM);
        double closed = -1;
        while (since(term) < 20) {
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                closed = since(term);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (closed < 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        state.counters["close_s"] = closed;
        state.SetIterationTime(closed);
    }
}
BENCHMARK(ProgramWithSatellites)
    ->ArgName("satellites")
    ->Arg(10000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunInFreshHome(argc, argv);
}
