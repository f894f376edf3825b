// A drag on the GLOBE view as the user makes it: the left button pressed on
// the Earth, then the pointer moved a few pixels at a time, each move followed
// by the window's own repaint (the 3D pass off screen, its read-back, the
// painted controls and the window composed and flushed to the X server). The
// figure is the CPU of the whole process per frame, the software renderer's
// threads included, at the design size of 400 x 649. The goal is 30 ms at
// most, so a drag keeps 30 frames a second. Run under Xvfb; the X server's
// own work is not counted.

#include "app/form/TForm1.h"
#include "bench/FreshHome.h"
#include "bench/ProcessTime.h"
#include "kit/rtl/Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

namespace {

void mouse(kit::Viewport3D* view, QEvent::Type type, QPointF p, Qt::MouseButton button,
           Qt::MouseButtons held) {
    QMouseEvent e(type, p, view->mapToGlobal(p), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &e);
}

// Noon UT at the default site: in the polar night (the day map and the city
// lights over the whole view) and in the midnight sun (the lights nowhere).
const kvl::TDateTime kMoments[] = {kvl::EncodeDateTime(2026, 12, 31, 12, 0, 0),
                                   kvl::EncodeDateTime(2026, 6, 21, 12, 0, 0)};

void GlobeDrag(benchmark::State& state) {
    kvl::Clock::install(std::make_shared<kvl::ManualClock>(kMoments[state.range(0)], 0));
    TForm1 form;
    form.resize(400, 649);
    form.show();
    // The first tick, the flight to the site and the refresh at the third tick,
    // then the clock stopped so only the drag is measured.
    RunEventLoopFor(4500);
    form.Timer1->stop();
    kit::Viewport3D* view = form.Viewport3D1;
    const QPointF start(200, 330); // the Earth, clear of the painted controls
    mouse(view, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    int step = 0;
    const int passes0 = view->framesRendered();
    QElapsedTimer wall;
    wall.start();
    for (auto _ : state) {
        // Back and forth over 80 pixels, 4 pixels a move, as a steady hand drags.
        const int k = step++ % 40;
        const double dx = 4.0 * (k < 20 ? k : 40 - k);
        const double cpu0 = ProcessCpuSeconds();
        mouse(view, QEvent::MouseMove, start + QPointF(dx, dx / 4), Qt::NoButton, Qt::LeftButton);
        QCoreApplication::processEvents();
        state.SetIterationTime(ProcessCpuSeconds() - cpu0);
    }
    const double wallMs = double(wall.nsecsElapsed()) * 1e-6;
    mouse(view, QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
    state.counters["wall_ms_per_move"] = wallMs / double(state.iterations());
    const int passes = view->framesRendered() - passes0;
    state.counters["3d_passes_per_move"] = double(passes) / double(state.iterations());
    state.counters["view_w"] = view->width();
    state.counters["view_h"] = view->height();
    form.close();
    kvl::Clock::install(nullptr);
}
// Manual time is the process's CPU, not the wall clock.
BENCHMARK(GlobeDrag)
    ->ArgName("midnight_sun")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

} // namespace

int main(int argc, char** argv) {
    return RunInFreshHome(argc, argv, PointServicesAtLoopback);
}
