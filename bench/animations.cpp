// CPU of the program while each of its animations runs on the GLOBE tab: the
// rationale ticker's whole run (slide-in, pause, 20 s scroll), hover fades of a
// button (the pointer going on and off it every 0.25 s), and camera flights
// between two places, one after the other; "Still" is the same window with
// nothing animating, for comparison. Besides CPU (all threads, the software
// renderer's included; the X server's not): how many times the view was
// painted, how many of those drew the 3D pass again, and how often any other
// widget of the window was painted. The goal is under 15 % of one core for
// each. Run under Xvfb; the tick runs as usual.

#include "app/SharedState.h"
#include "app/form/TForm1.h"
#include "bench/FreshHome.h"
#include "bench/ProcessTime.h"
#include "kit/2D/FloatAnimation.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

// Paint events of the 3D view and of every other widget of the window.
class PaintCounter : public QObject {
public:
    QObject* view = nullptr;
    int paints = 0, others = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++(o == view ? paints : others);
        return false;
    }
};

// The window shown and settled: past the first tick, the start's flight and
// the refresh at the third tick.
struct Shown {
    TForm1 form;
    PaintCounter counter;
    Shown() {
        form.show();
        counter.view = form.Viewport3D1;
        QCoreApplication::instance()->installEventFilter(&counter);
        RunEventLoopFor(4500);
    }
    ~Shown() { form.close(); }
};

// Runs `during` for `ms` of the event loop and reports what it cost.
template <class F> void measure(benchmark::State& state, Shown& s, int ms, F&& during) {
    const double cpu0 = ProcessCpuSeconds();
    const int paints0 = s.counter.paints, others0 = s.counter.others;
    const int passes0 = s.form.Viewport3D1->framesRendered();
    during();
    const double seconds = ms / 1000.0;
    const double cpu = ProcessCpuSeconds() - cpu0;
    state.SetIterationTime(seconds);
    state.counters["cpu_percent_of_one_core"] = 100.0 * cpu / seconds;
    state.counters["paints_per_s"] = (s.counter.paints - paints0) / seconds;
    state.counters["other_widget_paints_per_s"] = (s.counter.others - others0) / seconds;
    state.counters["3d_passes_per_s"] = (s.form.Viewport3D1->framesRendered() - passes0) / seconds;
}

// The same window with nothing animating: what each figure above includes of
// the tick's own work.
void Still(benchmark::State& state) {
    for (auto _ : state) {
        Shown s;
        measure(state, s, 10000, [] { RunEventLoopFor(10000); });
    }
}
BENCHMARK(Still)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void Ticker(benchmark::State& state) {
    for (auto _ : state) {
        Shown s;
        ForecastRationale = QStringLiteral(
            "Geomagnetic activity is expected to reach active levels late on day one as a "
            "coronal hole high speed stream arrives, with isolated minor storm periods likely "
            "on day two before conditions return to quiet or unsettled levels on day three.");
        // The whole run: 0.5 s in, 3 s waiting, 20 s of scroll.
        const int ms = 23600;
        measure(state, s, ms, [&] {
            s.form.ShowRationaleTicker();
            RunEventLoopFor(ms);
        });
        state.counters["still_running"] = s.form.FloatAnimationTextY->Running() ? 1 : 0;
    }
}
BENCHMARK(Ticker)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void HoverFade(benchmark::State& state) {
    for (auto _ : state) {
        Shown s;
        kit::Node* button = s.form.Image1;
        const QPointF on = button->LocalToAbsolute(button->LocalRect().center());
        // The middle of the globe, where no painted control lies.
        const QPointF off(s.form.Viewport3D1->width() / 2.0, s.form.Viewport3D1->height() / 2.0);
        if (s.form.GlobeLayer->NodeAt(off) || s.form.GlobeLayer->NodeAt(on) != button) {
            state.SkipWithError("the button or the free spot moved");
            return;
        }
        const int ms = 10000;
        bool over = false;
        QTimer flip;
        flip.setInterval(250);
        QObject::connect(&flip, &QTimer::timeout, [&] {
            over = !over;
            s.form.GlobeLayer->MouseMove(over ? on : off, Qt::NoButton);
        });
        measure(state, s, ms, [&] {
            flip.start();
            RunEventLoopFor(ms);
            flip.stop();
        });
        s.form.GlobeLayer->MouseMove(off, Qt::NoButton);
    }
}
BENCHMARK(HoverFade)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void Flight(benchmark::State& state) {
    for (auto _ : state) {
        Shown s;
        const double z = s.form.CameraDistance();
        // Each flight lasts a second; the next starts as it ends.
        const int flights = 10;
        const int ms = flights * 1000;
        int n = 0;
        auto fly = [&] {
            if (n++ % 2)
                s.form.Globe->StartFlight(69.66, 18.94, z);
            else
                s.form.Globe->StartFlight(-33.9, 151.2, z);
        };
        QTimer next;
        next.setInterval(1000);
        QObject::connect(&next, &QTimer::timeout, fly);
        measure(state, s, ms, [&] {
            fly();
            next.start();
            RunEventLoopFor(ms);
            next.stop();
        });
        RunEventLoopFor(1100);
    }
}
BENCHMARK(Flight)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    return RunInFreshHome(argc, argv, PointServicesAtLoopback);
}
