// Draws the 18 figures of the help page from the program's own window.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/test/app/helpfigures/helpfigures resources/help
//
// The window runs in a fresh temporary home with every service at a closed
// port of 127.0.0.1 and the clock standing at a fixed winter evening inside the
// built-in forecast, so the same program draws the same figures. A view that
// gives no picture fails the tool and leaves the page's figure as it was.
// The figures are stored as 256-colour PNGs: the 18 together must stay under
// 2 MB (the tool fails when they do not).

#include "app/DataFiles.h"
#include "app/Services.h"
#include "app/form/TForm1.h"
#include "kit/net/HttpClient.h"
#include "kit/rtl/Clock.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Drives one real window through a list of scenes and saves a reduced picture of each. After main
// has set up the home, services, clock and window, each entry goes through stage, capture and
// finish before it is written. All entries share that window and its global state, so a stage
// starts from whatever earlier stages left, and moving an entry can change later pictures. Program
// time advances only in tick(), while settle() lets real time pass for events and drawing.
constexpr int FigureWidth = 300;
constexpr qint64 FigureBudgetBytes = 2 * 1024 * 1024;

// stage brings the window into the wanted state and capture then takes the picture; a null image
// from capture ends the run.
struct Figure {
    QString title;
    std::function<void(TForm1&)> stage;
    std::function<QImage(TForm1&)> capture;
};

// One processEvents call returns as soon as nothing is pending, so the loop repeats until the real
// time is used up. g_clock is not moved by this.
void settle(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

std::shared_ptr<kvl::ManualClock> g_clock;
// The starting value is replaced in main before any stage runs; the second figure reads it when
// its stage is called.
double g_siteDistance = -13; // the camera after the flight to the site

// Stands in for the timer: the handler is called directly, and Timer1 is stopped afterwards so
// that it cannot fire during a later settle(). The clock moves after the handler, so the first
// call still sees the old second.
void tick(TForm1& f, int n = 1) {
    for (int i = 0; i < n; ++i) {
        f.Timer1Timer();
        f.Timer1->stop();
        g_clock->advanceSeconds(1);
        QCoreApplication::processEvents();
    }
}

void showTab(TForm1& f, int index) {
    f.TabControl1->setCurrentIndex(index);
    settle(300);
}

QImage page(TForm1& f) {
    settle(200);
    // The globe's painted controls are drawn into the 3D view's frame, which a
    // widget grab does not see.
    if (f.TabControl1->currentWidget() == f.TabItem1)
        return f.Viewport3D1->grabFramebuffer();
    return f.TabControl1->currentWidget()->grab().toImage();
}

// A part of the GLOBE page: the box of a painted node, with a margin.
QImage globePart(TForm1& f, kit::Node* node, int margin = 6) {
    const QImage whole = page(f);
    // The node's box is in logical units but copy() wants pixels, hence the scaling. At ratio 2, a
    // box at 10,20 of 50 x 30 becomes 20,40 of 100 x 60, and a margin of 6 pixels makes it 14,34
    // of 112 x 72.
    const QRectF box = node->AbsoluteTransform().mapRect(node->LocalRect());
    const qreal dpr = whole.devicePixelRatio();
    const QRect r = QRectF(box.x() * dpr, box.y() * dpr, box.width() * dpr, box.height() * dpr)
                        .toAlignedRect()
                        .adjusted(-margin, -margin, margin, margin)
                        .intersected(whole.rect());
    return whole.copy(r);
}

// The mode and Kp are set before KpIndexChange, and the closing tick lets the timer handler act on
// them. These settings outlast the figure and hold until another stage changes them.
void rebuildOvals(TForm1& f, double kp, int model) {
    f.ComboBoxOvals->SetItemIndex(model);
    ManualMode = true;
    TimeMode = tmGaugeKp;
    CurrentKp = kp;
    f.KpIndexChange(nullptr);
    RefreshCounter = 15;
    tick(f);
}

QImage finish(const QImage& shot) {
    // Transparent parts (the Moon glyph) lie on the page's black.
    QImage img(shot.size(), QImage::Format_RGB32);
    // A new QImage has undefined contents, so the fill must precede the drawing.
    img.fill(Qt::black);
    {
        QImage src = shot;
        // Drawn pixel for pixel: with a ratio of 2 left in place, a 600-pixel shot would cover
        // only 300 pixels of img.
        src.setDevicePixelRatio(1);
        QPainter p(&img);
        p.drawImage(0, 0, src);
    }
    // Only shrinks: a shot 1200 x 900 becomes 300 x 225, while the 147-pixel Moon glyph keeps its
    // size.
    if (img.width() > FigureWidth)
        img = img.scaledToWidth(FigureWidth, Qt::SmoothTransformation);
    return img.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither);
}

// The position in this list gives the file number, so an entry inserted in the middle renumbers
// all that follow.
std::vector<Figure> figures() {
    auto none = [](TForm1&) {};
    return {
        {"The GLOBE tab at Kp 5",
         [](TForm1& f) {
             showTab(f, tabGlobe);
             f.SetCameraDistance(-13);
             f.RepaintGlobe();
         },
         page},
        {"The oval over the observer, seen from the site's height",
         [](TForm1& f) {
             f.SetCameraDistance(g_siteDistance);
             f.RepaintGlobe();
         },
         page},
        {"Electron and proton ovals of the Søraas (2020) model",
         [](TForm1& f) {
             f.SetCameraDistance(-13);
             // Model 1 is for this figure only; the next stage goes back to model 0.
             rebuildOvals(f, 5, 1);
         },
         page},
        {"The Zhang Paxton (2008) energy-flux overlay",
         [](TForm1& f) {
             rebuildOvals(f, 5, 0);
             f.ShowPaxton->SetChecked(true);
             f.ShootPaxton();
             settle(1500);
         },
         page},
        {"The compass of the SKY tab",
         [](TForm1& f) {
             // Takes the overlay of the previous figure away again, so that it does not stay on
             // the later globe pictures.
             f.ShowPaxton->SetChecked(false);
             f.HidePaxton();
             showTab(f, tabSky);
         },
         [](TForm1& f) { return globePart(f, f.Image13a); }},
        {"The Moon glyph", none,
         [](TForm1& f) { return f.MakeMoonIcon().scaled(147, 147, Qt::KeepAspectRatio); }},
        {"The Kp gauge and the time slider", [](TForm1& f) { showTab(f, tabGlobe); },
         [](TForm1& f) { return globePart(f, f.Rectangle5, 0); }},
        {"The buttons of the GLOBE tab", [](TForm1& f) { showTab(f, tabGlobe); },
         [](TForm1& f) { return globePart(f, f.amenu); }},
        {"The Sun, the Moon and the planets around the globe",
         [](TForm1& f) {
             showTab(f, tabGlobe);
             f.SetCameraDistance(-30);
             f.BodyInfo(1); // the Moon picked: its pointer line and its data
             f.RepaintGlobe();
         },
         page},
        {"The constellation sphere around the globe",
         [](TForm1& f) {
             showTab(f, tabGlobe);
             f.SetCameraDistance(-25);
             f.ShowStarmap(false);
             f.RepaintGlobe();
         },
         page},
        {"Satellites and a ground track",
         [](TForm1& f) {
             f.ShowStarmap(true);
             showTab(f, tabGlobe);
             f.SetCameraDistance(-20);
             f.CheckSatellites->SetChecked(true);
             // Positions and ground track are computed for the same UniversalTime, so they belong
             // together in the picture.
             f.UpdateSatellites(UniversalTime, Observer.latitude, Observer.Longitude);
             f.MakeGroundTrack(UniversalTime);
             f.RepaintGlobe();
         },
         page},
        {"The SKY tab", [](TForm1& f) { showTab(f, tabSky); }, page},
        {"The 3-day forecast on the FCST tab", [](TForm1& f) { showTab(f, tabFcst); }, page},
        {"The Sun and the Moon over the day on the SUN tab", [](TForm1& f) { showTab(f, tabSun); },
         page},
        {"A sounding-rocket trajectory",
         [](TForm1& f) {
             f.CheckSatellites->SetChecked(false);
             f.CheckRockets->SetChecked(true);
             // Called by hand, because nothing here changes the selection in the combo box.
             f.ComboBoxRocketsChange(f.ComboBoxRockets);
             showTab(f, tabGlobe);
         },
         page},
        {"The observing sites, the time and the forecast button",
         [](TForm1& f) {
             f.CheckRockets->SetChecked(false);
             f.TabControl2->setCurrentIndex(0);
             showTab(f, tabSettings);
         },
         page},
        {"The Advanced page",
         [](TForm1& f) {
             f.TabControl2->setCurrentIndex(1);
             showTab(f, tabSettings);
         },
         page},
        {"The tour buttons during a tour",
         [](TForm1& f) {
             showTab(f, tabGlobe);
             f.Image24DblClick(f.Image24);
             // Timer1 is stopped, so the step is made by hand. This is the last entry, and no
             // later stage has to end the tour.
             f.TourStep();
         },
         page},
    };
}

// The XDG folders are set as well as HOME, because values inherited from the caller would lead
// outside the temporary home.
bool prepareHome(const QString& home) {
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + "/.config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home + "/.local/share").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home + "/.cache").toLocal8Bit());
    qunsetenv("XDG_DOCUMENTS_DIR");
    return QDir().mkpath(home + "/Documents");
}

void pointServicesAtClosedPort() {
    QDir().mkpath(DataFolderPath());
    QSettings ini(DataFilePath("Services.ini"), QSettings::IniFormat);
    for (const char* key : {"ForecastService", "TLEProvider", "Encyclopedia", "WeatherMap",
                            "ReverseGeocoding", "SatelliteInfo", "SpaceWeatherHome", "DemoVideo"})
        ini.setValue(QStringLiteral("Services/") + key, "http://127.0.0.1:9");
    // Written out now, while ini is still open, so that the file is complete before the services
    // are reloaded.
    ini.sync();
    ReloadServices();
}

} // namespace

int main(int argc, char** argv) {
    // Declared before the application and the window, so it is destroyed after them; its folder is
    // removed on the early returns too.
    QTemporaryDir home;
    if (!home.isValid() || !prepareHome(home.path())) {
        std::fprintf(stderr, "helpfigures: no temporary home\n");
        return 1;
    }
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // QApplication has already taken out the options it knows, which leaves the program name and
    // the output folder.
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: helpfigures <output folder>\n");
        return 2;
    }
    const QString out = args[1];
    QDir().mkpath(out);

    pointServicesAtClosedPort();
    kvl::HttpClient::cancelAll(); // nothing leaves the machine
    // 27 October 2020, 19:00 UT: evening in the north, inside the built-in forecast.
    g_clock = std::make_shared<kvl::ManualClock>(kvl::EncodeDateTime(2020, 10, 27, 19, 0, 0), 0);
    // Installed before the window is constructed, so that its first reading of the time is already
    // the fixed one.
    kvl::Clock::install(g_clock);

    TForm1 form;
    form.show();
    form.Timer1->stop();
    settle(500);
    // The handler runs at 19:00:00 to 19:00:11 and the clock is left at 19:00:12.
    tick(form, 12);
    settle(3000); // the flight to the site
    rebuildOvals(form, 5, 0);
    settle(500);
    // Read before the first stage moves the camera to -13.
    g_siteDistance = form.CameraDistance();

    const std::vector<Figure> list = figures();
    qint64 total = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const int number = int(i) + 1;
        const Figure& fig = list[i];
        fig.stage(form);
        const QImage shot = fig.capture(form);
        if (shot.isNull()) {
            std::fprintf(stderr, "helpfigures: figure %d (%s) gave no picture\n", number,
                         qPrintable(fig.title));
            return 1;
        }
        const QImage img = finish(shot);
        const QString path = QStringLiteral("%1/PngImage_%2.png").arg(out).arg(number);
        if (!img.save(path, "PNG")) {
            std::fprintf(stderr, "helpfigures: cannot write %s\n", qPrintable(path));
            return 1;
        }
        total += QFileInfo(path).size();
        std::printf("%2d %-58s %6lld bytes\n", number, qPrintable(fig.title),
                    QFileInfo(path).size());
    }
    std::printf("%d figures, %lld bytes\n", int(list.size()), total);
    form.close();
    // A total of exactly 2097152 bytes already fails. The figures are on disk by then and stay
    // there.
    if (total >= FigureBudgetBytes) {
        std::fprintf(stderr, "helpfigures: the figures take %lld bytes, over the 2 MB budget\n",
                     total);
        return 1;
    }
    return 0;
}
