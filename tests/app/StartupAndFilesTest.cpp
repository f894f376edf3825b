/*
 * Starts the main window again and again on data folders prepared beforehand, then checks what it
 * shows and which bytes it leaves on disk. Most cases follow one path: files are written or their
 * modes changed, make() opens the window on them, and the window's state, the global settings and
 * the files are compared with what went in. Cases that go through several variants in a loop
 * destroy the window and reset the home folder first, because the data folder and the globals
 * outlive a single window. Folder contents and modes must be in place before make(), as the files
 * are read while the window is made. Write faults are hooked in globally, so a case that sets one
 * takes it out again.
 */
#include "app/DataFiles.h"
#include "app/Services.h"
#include "tests/app/FormFixture.h"
#include "tests/app/SettingsFixtures.h"
#include "tests/support/FileSystemFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>

using namespace kvl;

namespace {
QStringList readLines(const QString& name) {
    QStringList l;
    ReadAnsiLines(DataFilePath(name), l);
    return l;
}
// Returns nothing because ASSERT_TRUE needs a void function. A failed assertion leaves this helper
// only, and the calling case runs on.
void writeLines(const QString& name, const QStringList& lines) {
    ASSERT_TRUE(WriteAnsiLines(DataFilePath(name), lines));
}
// Undecoded bytes, so a comparison also catches a change in line ends or encoding that readLines
// would not show.
QByteArray rawFile(const QString& name) {
    QFile f(DataFilePath(name));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
// The built-in settings file's lines, for a case to change one of them and
// write the file into the data folder, made empty and ready.
void builtInSettingsInFreshFolder(QStringList& lines) {
    QDir().mkpath(DataFolderPath());
    QFile res(":/KVLRINIF");
    ASSERT_TRUE(res.open(QIODevice::ReadOnly));
    lines = SplitLines(DecodeAnsi(res.readAll()));
}
// chmod takes the path as bytes, so the name is encoded the way Qt encodes file names.
void setMode(const QString& path, mode_t mode) {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}
// A site the user adds on the settings page.
void addSite(TForm1& f, const QString& name) {
    // The handlers are called directly, in the order the user's actions would fire them; Return in
    // the name box finishes the entry. On the built-in list of 21 sites the new one becomes number
    // 22, index 21.
    f.ComboBoxSite->SetItemIndex(4);
    f.NumberBox1->SetValue(60.5);
    f.NumberBox2->SetValue(10.25);
    f.NumberBox3->SetValue(100);
    f.AddSiteClick(nullptr);
    f.ComboBoxSiteDblClick(nullptr);
    f.Edit10->setText(name);
    f.Edit10KeyDown(nullptr, Qt::Key_Return);
}
} // namespace

TEST_F(FormTest, FirstRunInstallsTheBuiltInFilesAndSelectsLongyearbyen) {
    // Without this check, files left over from another run would let the later existence checks
    // pass with nothing installed.
    for (const char* name : {"KVLRINIF.txt", "KVLRLOCC.txt", "KVLRFCST.txt"})
        ASSERT_FALSE(QFileInfo::exists(DataFilePath(name))) << name;
    TForm1& f = make();
    EXPECT_EQ(DataFolderPath(), test::dataFolder());
    for (const char* name : {"KVLRINIF.txt", "KVLRLOCC.txt", "KVLRFCST.txt"})
        EXPECT_TRUE(QFileInfo::exists(DataFilePath(name))) << name;
    // Compared as bytes to pin the CRLF line ends. The first line is the site index, the third the
    // Kp; the 4 here is why item 4, Longyearbyen, is selected below.
    EXPECT_TRUE(rawFile("KVLRINIF.txt").startsWith("4\r\n0\r\n3.0\r\n"));
    EXPECT_TRUE(rawFile("KVLRINIF.txt").endsWith("DeviceToken\r\n\r\n\r\n"));
    EXPECT_EQ(f.ComboBoxSite->Count(), 21);
    EXPECT_EQ(f.ComboBoxSite->ItemIndex(), 4);
    EXPECT_EQ(f.ComboBoxSite->currentText(), QString("Longyearbyen"));
    EXPECT_EQ(SiteName, QString("Longyearbyen")); // the box's handler ran
    EXPECT_EQ(f.geometry().size(), QSize(320, 542));
    // Times are days counted from 30.12.1899 with the time of day as the fraction, so 44131.0 is
    // midnight on 27.10.2020.
    EXPECT_DOUBLE_EQ(ForecastTimes[0], 44131.0);
    EXPECT_EQ(FormatDateTime("dd.mm.yyyy", ForecastTimes[0]), QString("27.10.2020"));
    EXPECT_DOUBLE_EQ(ForecastKp[2], 4.0);
    EXPECT_EQ(ForecastCounter, -1); // 639 in the file is not kept
    EXPECT_EQ(PickedStar, 12533);
    EXPECT_EQ(StarSphere, ssStarMap);
    EXPECT_EQ(TLEURL, Services().TLEProvider + "/NORAD/elements/gp.php?NAME=ISS&FORMAT=TLE");
    EXPECT_EQ(AppState, -1);
    EXPECT_EQ(UTCOffsetHours, 1);
    EXPECT_DOUBLE_EQ(UniversalTime, EncodeDateTime(2026, 12, 31, 10, 0, 0));
    // The date box shows the stored forecast's issue time.
    EXPECT_DOUBLE_EQ(f.DateEdit1->Date(), 44131.0);
}

TEST_F(FormTest, ExistingFilesAreNeverReplaced) {
    QDir().mkpath(DataFolderPath());
    // Five lines make one site, the name first and the view altitude last, so this file gives a
    // list of one. The built-in list of 21 would show at once if it had replaced the file.
    writeLines("KVLRLOCC.txt", {"Home", "60.5", "10.25", "100", "-7"});
    writeLines("KVLRINIF.txt", {"0", "0", "5.5"});
    TForm1& f = make();
    EXPECT_EQ(readLines("KVLRLOCC.txt"), QStringList({"Home", "60.5", "10.25", "100", "-7"}));
    EXPECT_EQ(f.ComboBoxSite->Count(), 1);
    EXPECT_EQ(StationList->Name, QString("Home"));
    EXPECT_DOUBLE_EQ(StationList->ViewAltitude, -7);
    EXPECT_DOUBLE_EQ(CurrentKp, 5.5);
}

TEST_F(FormTest, ShortSettingsFileReadsZerosAndIsNotRewritten) {
    QDir().mkpath(DataFolderPath());
    // Only site index, tour, Kp and the terminator switch are given. Each line after them reads as
    // 0 or empty, which is why the star sphere comes out as ssConstellations (0) and not the
    // built-in file's ssStarMap. No sites file is written, so index 2 is looked up in the
    // installed list.
    const QStringList shortFile = {"2", "0", "4.00", "1"};
    writeLines("KVLRINIF.txt", shortFile);
    TForm1& f = make();
    EXPECT_EQ(readLines("KVLRINIF.txt"), shortFile);
    EXPECT_EQ(f.ComboBoxSite->ItemIndex(), 2);
    EXPECT_TRUE(f.ShowTerminator->IsChecked());
    EXPECT_EQ(f.EditTLE->text(), QString());
    EXPECT_EQ(f.ComboBoxRockets->ItemIndex(), 0);
    EXPECT_EQ(f.MagEpoch->ItemIndex(), 0);
    EXPECT_EQ(StarSphere, ssConstellations);
}

TEST_F(FormTest, ValueThatFailsToApplyTakesTheDefaultsAndRewritesTheFile) {
    struct Case {
        int line; // 0-based line of the settings file
        const char* value;
    } cases[] = {{24, "19"}, {25, "4"}, {28, "2"}, {25, "-3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line + 1 << " = " << c.value);
        form.reset();
        test::resetHome();
        QStringList lines;
        // A failure in the helper must stop the case here: with no lines read, the index below
        // would run past the end of the list.
        ASSERT_NO_FATAL_FAILURE(builtInSettingsInFreshFolder(lines));
        lines[c.line] = c.value;
        writeLines("KVLRINIF.txt", lines);
        TForm1& f = make();
        // The defaults differ from the built-in file, which has site 4, star 12533 and a height of
        // 542. These values therefore show that the whole record was dropped, not just the one bad
        // line.
        EXPECT_EQ(f.ComboBoxSite->ItemIndex(), 1);
        EXPECT_EQ(PickedStar, 8890);
        EXPECT_EQ(PickedKind, 1);
        EXPECT_EQ(StarSphere, ssStarMap);
        EXPECT_EQ(f.ComboBoxRockets->ItemIndex(), 0);
        EXPECT_EQ(f.MagEpoch->ItemIndex(), 0);
        EXPECT_EQ(f.ComboBoxOvals->ItemIndex(), 0);
        EXPECT_EQ(f.EditTLE->text(), QString("ISS"));
        EXPECT_DOUBLE_EQ(ForecastIssueTime, EncodeDate(1966, 12, 10));
        EXPECT_DOUBLE_EQ(f.CameraDistance(), -10);
        EXPECT_EQ(f.geometry().size(), QSize(320, 480));
        const QStringList rewritten = readLines("KVLRINIF.txt");
        ASSERT_EQ(rewritten.size(), 30);
        EXPECT_EQ(rewritten[0], QString("1"));
        EXPECT_EQ(rewritten[10], QString("8890"));
    }
}

// An index that names no site is no reason to give up the rest of the file.
TEST_F(FormTest, SiteIndexNamingNoSiteSelectsTheFirst) {
    // With two sites the valid indexes are 0 and 1, so 2 is the first one past the end and -1 the
    // first one below.
    for (const char* index : {"9", "2", "-1", "-7"}) {
        SCOPED_TRACE(index);
        form.reset();
        test::resetHome();
        QDir().mkpath(DataFolderPath());
        writeLines("KVLRLOCC.txt", {"A", "1", "2", "3", "-6", "B", "4", "5", "6", "-6"});
        const QStringList settings = {index, "1", "5.00", "1"};
        writeLines("KVLRINIF.txt", settings);
        TForm1& f = make();
        EXPECT_EQ(f.ComboBoxSite->ItemIndex(), 0);
        EXPECT_EQ(SiteName, QString("A"));
        EXPECT_EQ(TourAtStart, 1);
        EXPECT_DOUBLE_EQ(CurrentKp, 5);
        EXPECT_TRUE(f.ShowTerminator->IsChecked());
        // The index is corrected in memory only. Starting up does not write the file, unlike the
        // case above where a value fails to apply.
        EXPECT_EQ(readLines("KVLRINIF.txt"), settings);
    }
}

// A run without sites (an empty sites file, or one that could not be read)
// saves no site selection; the next run with the sites back still has every
// other setting the user made.
TEST_F(FormTest, ARunWithoutSitesCostsNoOtherSetting) {
    SettingsRecord user = AUsersSettings();
    // The saved lines are compared with these in full, so the record must already hold the counter
    // that a start puts there.
    user.forecastCounter = -1; // what every start sets
    const QStringList userLines = FormatSettings(user);
    // Drops the site index, the one line that a run without sites may change.
    const auto fromLine2 = [](const QStringList& l) { return l.mid(1); };
    const QStringList usersSites = {"Home",  "60.5", "10.25", "100", "-7",
                                    "Cabin", "61.5", "11.25", "200", "-6"};

    for (const bool unreadable : {false, true}) {
        SCOPED_TRACE(unreadable ? "unreadable sites file" : "empty sites file");
        form.reset();
        test::resetHome();
        QDir().mkpath(DataFolderPath());
        writeLines("KVLRINIF.txt", userLines);
        if (unreadable) {
            writeLines("KVLRLOCC.txt", usersSites);
            setMode(DataFilePath("KVLRLOCC.txt"), 0);
            setMode(test::homeDir(), 0711);
            setMode(DataFolderPath(), 0777);
            // Root can read a file of mode 0, so the window has to be made while this object
            // lives; it ends with the block.
            test::AsOrdinaryUser ordinary;
            make();
        } else {
            writeLines("KVLRLOCC.txt", {});
            make();
        }
        EXPECT_EQ(form->ComboBoxSite->Count(), 0);
        EXPECT_EQ(form->ComboBoxSite->ItemIndex(), -1);
        EXPECT_EQ(form->EditTLE->text(), QString("NOAA 19"));
        // Closing saves the settings, with no press of the save button, so the file must be read
        // after this.
        form->close();
        form.reset();
        if (unreadable) {
            setMode(test::homeDir(), 0700);
            setMode(DataFilePath("KVLRLOCC.txt"), 0644);
        }
        const QStringList afterEmpty = readLines("KVLRINIF.txt");
        ASSERT_EQ(afterEmpty.size(), 30);
        // -1 stands for no selection. In the next run it names no site, so the first one, Home, is
        // selected and the close writes 0.
        EXPECT_EQ(afterEmpty[0], QString("-1"));
        EXPECT_EQ(fromLine2(afterEmpty), fromLine2(userLines));

        // The sites are back.
        writeLines("KVLRLOCC.txt", usersSites);
        TForm1& f = make();
        EXPECT_EQ(f.ComboBoxSite->ItemIndex(), 0);
        EXPECT_EQ(SiteName, QString("Home"));
        EXPECT_TRUE(f.ShowPaxton->IsChecked());
        EXPECT_EQ(f.MagEpoch->ItemIndex(), 3);
        EXPECT_EQ(f.ComboBoxOvals->ItemIndex(), 1);
        EXPECT_EQ(StarSphere, ssConstellations);
        f.close();
        const QStringList afterBack = readLines("KVLRINIF.txt");
        ASSERT_EQ(afterBack.size(), 30);
        EXPECT_EQ(afterBack[0], QString("0"));
        EXPECT_EQ(fromLine2(afterBack), fromLine2(userLines));
    }
}

// A hand-edited Kp that is no Kp is shown, drawn and saved as the nearest
// value on the scale.
TEST_F(FormTest, AnAbsurdKpInTheSettingsIsShownAndSavedOnTheScale) {
    // The needle turns 20 degrees per Kp from -90, so Kp 0 gives -90 and Kp 9 gives 9 * 20 - 90 =
    // 90. 1e999 is beyond the range of a double and ends at the top of the scale; nan and -5 end
    // at the bottom.
    const struct {
        const char* text;
        QString shown, saved;
        double needle;
    } cases[] = {{"nan", "Kp = 0.0", "0.00", -90},
                 {"1e999", "Kp = 9.0", "9.00", 90},
                 {"-5", "Kp = 0.0", "0.00", -90}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        form.reset();
        test::resetHome();
        QStringList lines;
        ASSERT_NO_FATAL_FAILURE(builtInSettingsInFreshFolder(lines));
        lines[2] = c.text;
        writeLines("KVLRINIF.txt", lines);
        TForm1& f = make();
        activate();
        tick();
        EXPECT_EQ(f.Text4->Text(), c.shown);
        EXPECT_EQ(f.Text5->Text(), c.shown);
        EXPECT_DOUBLE_EQ(f.Image8->RotationAngle(), c.needle);
        f.close();
        const QStringList saved = readLines("KVLRINIF.txt");
        ASSERT_EQ(saved.size(), 30);
        EXPECT_EQ(saved[2], c.saved);
        EXPECT_EQ(saved[3], lines[3]); // the settings were not given up for the defaults
    }
}

TEST_F(FormTest, EmptySitesFileGivesAnEmptyList) {
    QDir().mkpath(DataFolderPath());
    // The file exists but has no lines. Existence alone decides whether the built-in list is
    // installed, so the 21 sites must not appear.
    writeLines("KVLRLOCC.txt", {});
    TForm1& f = make();
    EXPECT_EQ(StationList, nullptr);
    EXPECT_EQ(f.ComboBoxSite->Count(), 0);
    EXPECT_EQ(f.ComboBoxSite->ItemIndex(), -1);
}

TEST_F(FormTest, SaveWritesSitesThenSettingsAndReportsTheSite) {
    TForm1& f = make();
    f.SetCameraDistance(-8.5);
    QStringList order;
    // Used here only to listen: returning false lets the write go ahead. It holds a reference to
    // the local list, so it must be removed before the case ends.
    SetWriteFaultInjector([&](const QString& path) {
        order << QFileInfo(path).fileName();
        return false;
    });
    f.SaveButtonClick(nullptr);
    SetWriteFaultInjector(nullptr);
    EXPECT_EQ(order, QStringList({"KVLRLOCC.txt", "KVLRINIF.txt"}));
    EXPECT_EQ(f.Label11->Text(), QString("Settings saved (#4)"));
    EXPECT_EQ(SettingsMessageTicks, 0);
    // The camera distance went into the selected site only.
    const auto sites = ParseLocations(readLines("KVLRLOCC.txt"));
    // Site 4 is the selected one and takes -8.5; its neighbour still has -6.0, which shows that
    // the distance was not spread over the list.
    ASSERT_EQ(sites.size(), 21u);
    EXPECT_DOUBLE_EQ(sites[4].ViewAltitude, -8.5);
    EXPECT_DOUBLE_EQ(sites[5].ViewAltitude, -6.0);
    EXPECT_DOUBLE_EQ(Observer.ViewAltitude, -8.5);
    const SettingsRecord s = ParseSettings(readLines("KVLRINIF.txt"));
    EXPECT_EQ(s.siteIndex, 4);
    EXPECT_EQ(s.formClientWidth, 320);
    EXPECT_EQ(s.pickedStar, 12533);
}

// The star button's and the figure switch's lines hold any number a file may
// carry: 0 is the constellation sphere and the figure lines, anything else the
// map and no lines, and a save writes the number back as it was read.
TEST_F(FormTest, StarSphereAndFigureSwitchKeepTheNumbersOfTheSettingsFile) {
    struct Case {
        const char *sphere, *figures;
        TStarSphere shownSphere;
        TFigureLines shownFigures;
    } cases[] = {{"0", "0", ssConstellations, flShown},
                 {"1", "1", ssStarMap, flHidden},
                 {"7", "-3", TStarSphere(7), TFigureLines(-3)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sphere << ", " << c.figures);
        form.reset();
        test::resetHome();
        QStringList lines;
        ASSERT_NO_FATAL_FAILURE(builtInSettingsInFreshFolder(lines));
        lines[26] = c.sphere;
        lines[27] = c.figures;
        writeLines("KVLRINIF.txt", lines);
        TForm1& f = make();
        EXPECT_EQ(StarSphere, c.shownSphere);
        EXPECT_EQ(SkyFigureLines, c.shownFigures);
        f.SaveButtonClick(nullptr);
        const QStringList saved = readLines("KVLRINIF.txt");
        ASSERT_GT(saved.size(), 27);
        EXPECT_EQ(saved[26], c.sphere);
        EXPECT_EQ(saved[27], c.figures);
    }
}

TEST_F(FormTest, FailedWriteLeavesTheOldFilesAndReturnsQuietly) {
    TForm1& f = make();
    const QByteArray before = rawFile("KVLRINIF.txt");
    // Returning true makes the write fail, here for both files. The bytes to compare were taken
    // after make(), so they are those of the installed file.
    SetWriteFaultInjector([](const QString&) { return true; });
    f.ShowTerminator->SetChecked(true);
    f.SaveButtonClick(nullptr);
    SetWriteFaultInjector(nullptr);
    EXPECT_EQ(rawFile("KVLRINIF.txt"), before);
}

TEST_F(FormTest, ForecastFilesAreWrittenOnlyWhileAForecastIsHeld) {
    TForm1& f = make();
    // Nothing has marked a forecast as held yet, although the stored one has already filled the
    // times and Kp values. Those same values are what gets written once the flag is set below.
    f.WriteForecastFiles();
    EXPECT_FALSE(QFileInfo::exists(DataFilePath("Kp3DsDecimal.txt")));
    ForecastValid = true;
    ForecastCounter = 3;
    ForecastRationale = "Quiet";
    f.WriteForecastFiles();
    const QStringList dec = readLines("Kp3DsDecimal.txt");
    ASSERT_EQ(dec.size(), 48);
    EXPECT_EQ(dec[2], QString("27.10.2020 03:00:00"));
    EXPECT_EQ(dec[3], QString("2.00"));
    EXPECT_EQ(readLines("Message.txt"), QStringList({"3", "Quiet", ""}));
    // The stored forecast keeps the number in full scientific form with a leading space, where the
    // decimal file above has two places.
    EXPECT_EQ(readLines("KVLRFCST.txt")[1], QString(" 2.00000000000000E+0000"));
}

TEST_F(FormTest, AFileThatCannotBeReadIsKeptAsItIsForTheWholeRun) {
    QDir().mkpath(DataFolderPath());
    writeLines("KVLRLOCC.txt", {"Home", "60.5", "10.25", "100", "-7"});
    // Taken before the mode changes, as the file cannot be counted on to open afterwards.
    const QByteArray sites = rawFile("KVLRLOCC.txt");
    setMode(DataFilePath("KVLRLOCC.txt"), 0);
    // Only the sites file is closed to the program: its folder stays open.
    setMode(test::homeDir(), 0711);
    setMode(DataFolderPath(), 0777);
    {
        test::AsOrdinaryUser user;
        make();
    }
    setMode(test::homeDir(), 0700);
    TForm1& f = *form;
    EXPECT_EQ(f.ComboBoxSite->Count(), 0);
    activate();
    tick();
    EXPECT_EQ(f.Text1->Text(), QString("Cannot read KVLRLOCC.txt: kept as it is"));
    // The refusal rests on the failed read at the start, not on a failed write. The list in memory
    // is empty, and saving it would wipe out Home.
    f.SaveButtonClick(nullptr);
    EXPECT_EQ(f.Label11->Text(),
              QString("Not saved: KVLRLOCC.txt (unreadable at start, kept as it is)"));
    // The settings file was read, so it is saved as usual.
    EXPECT_EQ(ParseSettings(readLines("KVLRINIF.txt")).siteIndex, -1);
    f.close();
    // Opened up again only after the close, so that the comparison also covers what closing the
    // window might have written.
    setMode(DataFilePath("KVLRLOCC.txt"), 0644);
    EXPECT_EQ(rawFile("KVLRLOCC.txt"), sites);
}

TEST_F(FormTest, AFailedSaveSaysWhichFileAndTheNextSaveStillHasTheData) {
    TForm1& f = make();
    const QByteArray before = rawFile("KVLRLOCC.txt");
    // The returned number is the error to report, and 0 means no fault. Only the sites file is
    // hit, so the message names that file and not the settings.
    SetWriteStageFault([](const QString& path, WriteStage stage) {
        return path.endsWith("KVLRLOCC.txt") && stage == WriteStage::Commit ? EROFS : 0;
    });
    addSite(f, "Skarsvag");
    f.SaveButtonClick(nullptr);
    EXPECT_EQ(f.Label11->Text(), QString("Not saved: KVLRLOCC.txt (Read-only file system)"));
    EXPECT_EQ(rawFile("KVLRLOCC.txt"), before);
    SetWriteStageFault(nullptr);
    f.SaveButtonClick(nullptr);
    // The added site was kept in memory through the failed save and is still selected: #21 is the
    // last of 22, counted from 0.
    EXPECT_EQ(f.Label11->Text(), QString("Settings saved (#21)"));
    const auto sites = ParseLocations(readLines("KVLRLOCC.txt"));
    ASSERT_EQ(sites.size(), 22u);
    EXPECT_EQ(sites.back().Name, QString("Skarsvag"));
}

// A data folder on a real file system that is full or read-only when the
// program starts: said once at start, each save names what it could not
// write, and every file is still the old whole file after the close.
TEST_F(FormTest, AFullOrReadOnlyDataFolderIsSaidAndLosesNoFile) {
    struct Case {
        const char* name;
        bool readOnly;
        QString notice, saveFailure;
    } cases[] = {
        {"full", false, "Disk full: changes will not be saved",
         "Not saved: KVLRLOCC.txt (No space left on device), KVLRINIF.txt (No space left on "
         "device)"},
        {"read-only", true, "Data folder is read-only: changes will not be saved",
         "Not saved: KVLRLOCC.txt (Read-only file system), KVLRINIF.txt (Read-only file "
         "system)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.reset();
        test::resetHome();
        // Mounted over the data folder itself, so the program meets real errors from the file
        // system. It is made anew in each pass, after the home folder has been reset.
        test::ScratchTmpfs disk(DataFolderPath(), 2 * 1024 * 1024);
        if (!disk.mounted())
            GTEST_SKIP() << disk.whyNot().toStdString();
        test::PointServicesAtLoopback();
        // This run needs a disk that can still be written, so that the next one has old files to
        // lose.
        make().close(); // the first run installs the files
        form.reset();
        const QByteArray sites = rawFile("KVLRLOCC.txt");
        const QByteArray settings = rawFile("KVLRINIF.txt");
        // An unreadable or empty file would give no bytes, and the comparison at the end would
        // then prove nothing.
        ASSERT_GT(sites.size(), 900);
        if (c.readOnly)
            ASSERT_TRUE(disk.setReadOnly(true));
        else
            disk.fill();
        TForm1& f = make();
        activate();
        tick();
        EXPECT_EQ(f.Text1->Text(), c.notice);
        // Gives the save something new to write, so unchanged bytes at the end mean that the old
        // file was kept.
        addSite(f, "Skarsvag");
        f.SaveButtonClick(nullptr);
        // Both files are tried even though the first one fails, and they are named in the order of
        // writing, sites before settings.
        EXPECT_EQ(f.Label11->Text(), c.saveFailure);
        f.close();
        form.reset();
        // Read while the disk is still mounted, since the files exist only on it.
        EXPECT_EQ(rawFile("KVLRLOCC.txt"), sites);
        EXPECT_EQ(rawFile("KVLRINIF.txt"), settings);
    }
}
