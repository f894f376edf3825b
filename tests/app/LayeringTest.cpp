// The layers of the source tree, checked on the files themselves: the window
// sits on top and nothing below includes it; the kit knows nothing of the
// program and keeps to one namespace; computing files include neither Qt
// Widgets nor, outside the few files that draw or hold the 3D scene, Qt GUI;
// and the headers form no cycle.

#include "tests/support/TestEnv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

const QStringList Subsystems = {"astro",    "globe",        "satellites",
                                "skyviews", "spaceweather", "stars"};
const QStringList ProgramFolders = QStringList{"app", "kit"} + Subsystems;

// Computing files that rightly draw with the canvas or hold the 3D scene.
const QStringList DrawingFiles = {
    "globe/GlobeScene",             // the scene itself
    "globe/GlobeInteraction",       // its camera rig
    "globe/FrameCanvas",            // the render event's canvas
    "globe/StarPicking",            // picks through the scene's projection
    "globe/MoonGlyph",              // the moon glyph picture
    "spaceweather/KpChart",         // the FCST chart
    "spaceweather/KpGauges",        // the gauge faces and needles
    "skyviews/SunPlot",             // the SUN tab's plot
    "skyviews/SkyLayerPicture",     // the clear-sky layer's picture
    "skyviews/SunStrip",            // the SUN tab's sky-colour strip
    "skyviews/SkyView",             // the SKY view's picture
    "skyviews/SunGlyph",            // the Sun drawn on the sky view and the SUN plot
    "skyviews/CompassPictures",     // the SKY tab's compass ring and level disc
    "spaceweather/OvalSkyPictures", // the oval icon and the sky overlay
    "skyviews/RocketSkyLayer",      // the rocket flight on the sky view
};

struct Source {
    QString path;         // from the root, "globe/GlobeScene.cpp"
    QStringList includes; // as written between the quotes or brackets
};

QList<Source> programSources() {
    const QString root = kvl::test::repoPath(QString());
    QList<Source> out;
    static const QRegularExpression include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])",
                                            QRegularExpression::MultilineOption);
    for (const QString& folder : ProgramFolders) {
        QDirIterator it(root + "/" + folder, {"*.h", "*.cpp"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly))
                continue;
            Source s{QDir(root).relativeFilePath(f.fileName()), {}};
            auto m = include.globalMatch(QString::fromUtf8(f.readAll()));
            while (m.hasNext())
                s.includes << m.next().captured(1);
            out << s;
        }
    }
    return out;
}

QSet<QString> qtHeaders(const QStringList& modules) {
    QSet<QString> names;
    const QString base = QLibraryInfo::path(QLibraryInfo::HeadersPath);
    for (const QString& module : modules) {
        names << module; // "#include <QtGui>"
        for (const QString& n : QDir(base + "/" + module).entryList(QDir::Files))
            if (n.startsWith('Q') && !n.contains('.'))
                names << n << module + "/" + n;
    }
    return names;
}

bool inForm(const QString& path) {
    return path.contains("/form/");
}
bool computing(const QString& path) {
    return !inForm(path) && !path.startsWith("app/") && !path.startsWith("kit/");
}
QString stem(const QString& path) {
    return path.left(path.lastIndexOf('.'));
}

class Layering : public ::testing::Test {
protected:
    void SetUp() override {
        sources = programSources();
        ASSERT_GT(sources.size(), 100) << "the sources were not found";
        for (const Source& s : sources)
            byPath[s.path] = s;
    }
    // Whether a project header brings in Qt GUI or Widgets, itself or through
    // the project headers it includes.
    bool bringsGui(const QString& header, QSet<QString>& seen) {
        if (seen.contains(header) || !byPath.contains(header))
            return false;
        seen << header;
        for (const QString& i : byPath[header].includes)
            if (isQtGui(i) || bringsGui(i, seen))
                return true;
        return false;
    }
    bool isQtGui(const QString& include) const {
        // A colour number is a value, not drawing.
        return include != "QRgb" && (gui.contains(include) || widgets.contains(include));
    }

    QList<Source> sources;
    QMap<QString, Source> byPath;
    const QSet<QString> widgets = qtHeaders({"QtWidgets", "QtOpenGLWidgets"});
    const QSet<QString> gui = qtHeaders({"QtGui", "QtOpenGL"});
};

} // namespace

// The shell's own panels (app/panels) and its computing files are below the
// window like any subsystem's; only the programs that open it may include it.
TEST_F(Layering, OnlyTheWindowIncludesTheWindow) {
    auto opensTheWindow = [](const QString& path) {
        return path.startsWith("app/form/") || path == "app/main.cpp" ||
               path.startsWith("app/helpfigures/");
    };
    for (const Source& s : sources)
        for (const QString& i : s.includes)
            if (i.startsWith("app/form/"))
                EXPECT_TRUE(opensTheWindow(s.path))
                    << s.path.toStdString() << " includes " << i.toStdString();
}

TEST_F(Layering, TheKitKnowsNothingOfTheProgram) {
    for (const Source& s : sources) {
        if (!s.path.startsWith("kit/"))
            continue;
        for (const QString& i : s.includes) {
            const QString top = i.section('/', 0, 0);
            EXPECT_FALSE(i.contains('/') && ProgramFolders.contains(top) && top != "kit")
                << s.path.toStdString() << " includes " << i.toStdString();
        }
    }
}

TEST_F(Layering, ComputingFilesIncludeNoWidgetsAndDrawOnlyWhereTheyMust) {
    for (const Source& s : sources) {
        if (!computing(s.path))
            continue;
        const bool draws = DrawingFiles.contains(stem(s.path));
        for (const QString& i : s.includes) {
            SCOPED_TRACE(s.path.toStdString() + " includes " + i.toStdString());
            EXPECT_FALSE(widgets.contains(i) || i.startsWith("kit/widgets/"));
            if (draws)
                continue;
            QSet<QString> seen;
            EXPECT_FALSE(isQtGui(i) || (i.startsWith("kit/") && bringsGui(i, seen)));
        }
    }
}

// A header that includes itself through others cannot be read on its own,
// and a cycle of form folders would tie two subsystems' windows together.
TEST_F(Layering, NoIncludeCycles) {
    QMap<QString, int> state; // 1 on the path, 2 done
    QStringList path;
    std::function<void(const QString&)> visit = [&](const QString& file) {
        state[file] = 1;
        path << file;
        for (const QString& i : byPath[file].includes) {
            if (!byPath.contains(i))
                continue;
            if (state.value(i) == 1)
                ADD_FAILURE() << "cycle: "
                              << (path.mid(path.indexOf(i)) << i).join(" -> ").toStdString();
            else if (state.value(i) == 0)
                visit(i);
        }
        path.removeLast();
        state[file] = 2;
    };
    for (const Source& s : sources)
        if (state.value(s.path) == 0)
            visit(s.path);

    // The form folders: which includes which.
    QMap<QString, QSet<QString>> folders;
    for (const Source& s : sources) {
        if (!inForm(s.path))
            continue;
        const QString from = s.path.section('/', 0, 1);
        for (const QString& i : s.includes)
            if (inForm(i) && i.section('/', 0, 1) != from)
                folders[from] << i.section('/', 0, 1);
    }
    for (auto a = folders.cbegin(); a != folders.cend(); ++a)
        for (const QString& b : a.value())
            EXPECT_FALSE(folders.value(b).contains(a.key()))
                << a.key().toStdString() << " and " << b.toStdString() << " include each other";
}

// One namespace for the whole kit; the program's own may see into it, and
// nothing else is declared there.
TEST_F(Layering, TheKitUsesOneNamespace) {
    static const QRegularExpression named(R"(\bnamespace\s+([\w:]+)\s*\{([^{}]*))");
    const QString root = kvl::test::repoPath(QString());
    for (const Source& s : sources) {
        if (!s.path.startsWith("kit/"))
            continue;
        QFile f(root + "/" + s.path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        auto m = named.globalMatch(QString::fromUtf8(f.readAll()));
        while (m.hasNext()) {
            const auto n = m.next();
            const bool seesTheKit =
                n.captured(1) == "kvl" && n.captured(2).trimmed() == "using namespace kit;";
            EXPECT_TRUE(n.captured(1) == "kit" || seesTheKit)
                << s.path.toStdString() << ": namespace " << n.captured(1).toStdString();
        }
    }
}
