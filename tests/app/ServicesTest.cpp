// The services file: public defaults, overrides by key, and a file the program
// only reads.

#include "app/Services.h"
#include "app/DataFiles.h"
#include "tests/support/OddFiles.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Each test puts a Services.ini in the data folder, calls ReloadServices and compares what
// Services() returns with a default-constructed ServiceAddresses. Reading the file back, or
// comparing its identity, shows that loading left it alone. Both the file and the loaded addresses
// outlive a single case, so each pass has to set up its file, reload, and only then compare. The
// writer returns the text it was given, which serves as the expected content afterwards.
QByteArray writeServicesFile(const QByteArray& text) {
    QDir().mkpath(DataFolderPath());
    QFile f(DataFilePath("Services.ini"));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
    return text;
}

// An absent file reads as a marker text and an empty one as an empty array, so the case without a
// file also proves that loading creates none.
QByteArray readServicesFile() {
    QFile f(DataFilePath("Services.ini"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(Services, FileOverridesOnlyTheKeysItSets) {
    const ServiceAddresses defaults;
    struct Case {
        const char* name;
        QByteArray file; // empty: no file at all
        QString forecast, tle, agent;
    };
    // An ini reader such as QSettings splits an unquoted value at its commas into a list; the
    // query case demands the whole text up to "1,2,3".
    const Case cases[] = {
        {"no file", "", defaults.ForecastService, defaults.TLEProvider, defaults.UserAgent},
        {"one key", "[Services]\nForecastService=http://127.0.0.1:8080\n", "http://127.0.0.1:8080",
         defaults.TLEProvider, defaults.UserAgent},
        {"an empty value keeps the default", "[Services]\nForecastService=\nUserAgent=Probe/1\n",
         defaults.ForecastService, defaults.TLEProvider, "Probe/1"},
        {"a comma in the query", "[Services]\nTLEProvider=http://127.0.0.1:9/q?a=1,2,3\n",
         defaults.ForecastService, "http://127.0.0.1:9/q?a=1,2,3", defaults.UserAgent},
        {"plain key=value lines without the group",
         "TLEProvider=http://127.0.0.1:7\nUserAgent=Probe/2\n", defaults.ForecastService,
         "http://127.0.0.1:7", "Probe/2"},
        {"the group wins over a plain line",
         "TLEProvider=http://127.0.0.1:7\n[Services]\nTLEProvider=http://127.0.0.1:6\n",
         defaults.ForecastService, "http://127.0.0.1:6", defaults.UserAgent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case writes nothing, so a file left by an earlier test would otherwise be read
        // in its place.
        QFile::remove(DataFilePath("Services.ini"));
        const QByteArray written =
            c.file.isEmpty() ? QByteArray("<missing>") : writeServicesFile(c.file);
        ReloadServices();
        EXPECT_EQ(Services().ForecastService, c.forecast);
        EXPECT_EQ(Services().TLEProvider, c.tle);
        EXPECT_EQ(Services().UserAgent, c.agent);
        EXPECT_EQ(readServicesFile(), written) << "the program never writes the file";
    }
    // The defaults are the public services over HTTPS.
    for (const QString& s : {defaults.ForecastService, defaults.TLEProvider, defaults.Encyclopedia,
                             defaults.SpaceWeatherHome})
        EXPECT_TRUE(s.startsWith("https://")) << s.toStdString();
    // The last case leaves ForecastService at its public default, which later tests in this
    // process would otherwise inherit.
    kvl::test::PointServicesAtLoopback();
}

// A pipe or device in the file's place would hold the window before it is made.
TEST(Services, AFileThatCannotBeReadGivesTheDefaultsAndStays) {
    const ServiceAddresses defaults;
    for (kvl::test::OddFile kind : kvl::test::AllOddFiles()) {
        SCOPED_TRACE(kvl::test::OddFileName(kind));
        // A readable override is loaded and confirmed first, so the default seen later can only
        // come from the second reload.
        writeServicesFile("[Services]\nForecastService=http://127.0.0.1:8080\n");
        ReloadServices();
        ASSERT_EQ(Services().ForecastService, QString("http://127.0.0.1:8080"));
        ASSERT_TRUE(kvl::test::MakeOddFile(kind, DataFilePath("Services.ini")));
        const QString before = kvl::test::OddFileIdentity(DataFilePath("Services.ini"));
        ReloadServices();
        EXPECT_EQ(Services().ForecastService, defaults.ForecastService);
        EXPECT_EQ(kvl::test::OddFileIdentity(DataFilePath("Services.ini")), before);
        QDir(DataFilePath("Services.ini")).removeRecursively(); // a folder left by its case
        // QFile::remove does not delete folders, hence the two calls; the path must be free before
        // the next kind writes its ordinary file.
        QFile::remove(DataFilePath("Services.ini"));
    }
}
