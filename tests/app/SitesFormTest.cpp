// The site box and its editing on the settings page, and the observer mark's
// clicks, on the built-in site list of a first run (Longyearbyen selected).

#include "app/DataFiles.h"
#include "app/SiteRules.h"
#include "kit/rtl/TextFile.h"
#include "tests/app/FormFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>

using namespace kvl;

namespace {

// Drives the real form through its site box, number boxes, buttons and mark handlers, and compares
// the places where a site is held: StationList, the entries of ComboBoxSite, and the selected
// site's copy in SiteName, SiteLatitude and the like. An edit changes the list first and reaches
// the copy at the next selection. FlyAlong serves as the flight detector: a test sets it and a
// flight clears it. Box entries count from 0 but StationAt and Index from 1, so box entry 8 is
// StationAt(9). Tests that need another list write the location file before make(), which reads
// it.
struct SiteView {
    QString name;
    double lat, lon, alt, view;
    int index;
    bool operator==(const SiteView&) const = default;
};
// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// SiteView; failed comparisons then print the fields.
void PrintTo(const SiteView& s, std::ostream* os) {
    *os << s.index << ' ' << s.name.toStdString() << ' ' << s.lat << ' ' << s.lon << ' ' << s.alt
        << ' ' << s.view;
}

// Copies values out of the linked list, so a snapshot stays usable after stations are edited,
// deleted or read anew.
std::vector<SiteView> siteList() {
    std::vector<SiteView> v;
    for (TStation p = StationList; p; p = p->Next)
        v.push_back({p->Name, p->latitude, p->Longitude, p->Altitude, p->ViewAltitude, p->Index});
    return v;
}

// Reads the box itself and not StationList, so a test can notice when the two no longer match.
QStringList boxItems(const kit::ComboBox* box) {
    QStringList l;
    for (int i = 0; i < box->Count(); ++i)
        l << box->itemText(i);
    return l;
}

} // namespace

class SitesFormTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the form
        // would still be made.
        if (IsSkipped())
            return;
        make();
    }
    TForm1& f() { return *form; }
    // Selects without counting that selection's flight.
    void select(int index) {
        f().ComboBoxSite->SetItemIndex(index);
        // This has to follow SetItemIndex, whose change handler may fly and clear the flag.
        FlyAlong = true;
    }
    // Setting the texts stores nothing; a station changes only once Enter, Modify or Add is used.
    void enterBoxes(const QString& lat, const QString& lon, const QString& alt) {
        f().NumberBox1->SetText(lat);
        f().NumberBox2->SetText(lon);
        f().NumberBox3->SetText(alt);
    }
    // Takes the user's path: the double click opens Edit10 for the selected entry, and
    // returnPressed ends the renaming with its text.
    void rename(const QString& text) {
        f().ComboBoxSiteDblClick(f().NameRow);
        f().Edit10->setText(text);
        emit f().Edit10->returnPressed();
    }
    // The flight to the site stops following a satellite: FlyAlong falls.
    bool flew() const { return !FlyAlong; }
};

TEST_F(SitesFormTest, SelectingCopiesTheSiteAndFliesOnlyWhenTheBoxIsTheSender) {
    select(3);
    // The index really changes, from 3 to 8, so the box's own change handler runs with the box as
    // sender.
    f().ComboBoxSite->SetItemIndex(8); // "Alta"
    EXPECT_TRUE(flew());
    EXPECT_EQ(SiteName, "Alta");
    EXPECT_DOUBLE_EQ(SiteLatitude, 69.9508);
    EXPECT_DOUBLE_EQ(SiteLongitude, 23.1994);
    EXPECT_DOUBLE_EQ(SiteAltitude, 0);
    EXPECT_DOUBLE_EQ(SiteViewAltitude, -6);
    EXPECT_DOUBLE_EQ(Observer.ViewAltitude, -6);
    EXPECT_EQ(f().NumberBox1->Text(), "69.95080");
    EXPECT_EQ(f().NumberBox2->Text(), "23.19940");
    EXPECT_EQ(f().NumberBox3->Text(), "0.0");

    FlyAlong = true;
    StationAt(9)->latitude = 70; // an edit waiting for the next selection
    // Any sender but the box, a null one included, refreshes the copy without a flight. FlyAlong
    // is set once before the loop, so a flight in any of the three calls would show after it.
    for (QObject* other : {(QObject*)f().Image38, (QObject*)nullptr, (QObject*)f().NumberBox1}) {
        f().ComboSiteBoxChange(other);
        EXPECT_DOUBLE_EQ(SiteLatitude, 70);
    }
    EXPECT_FALSE(flew());
}

TEST_F(SitesFormTest, TheFirstThreeSitesHaveReadOnlyBoxes) {
    // The order crosses the limit between entries 2 and 3 in both directions, so the boxes must be
    // unlocked as well as locked again.
    for (int index : {0, 1, 2, 3, 20, 1}) {
        SCOPED_TRACE(index);
        select(index);
        for (kit::NumberBox* b : {f().NumberBox1, f().NumberBox2, f().NumberBox3})
            EXPECT_EQ(b->ReadOnly(), index < 3);
    }
}

TEST_F(SitesFormTest, EnterInANumberBoxStoresThatFieldOnly) {
    select(8);
    enterBoxes("70.5", "25.25", "42");
    const SiteView before = siteList()[8];
    struct Case {
        kit::NumberBox* box;
        int key;
        SiteView want;
    };
    // The list is not reset between cases, so the expected values build up: first latitude 70.5,
    // then longitude 25.25 as well, then altitude 42. All three boxes hold new texts from the
    // start, so a key that stored more than its own field would fail the first comparisons.
    SiteView lat = before, lon = before, alt = before;
    lat.lat = 70.5;
    lon.lat = 70.5;
    lon.lon = 25.25;
    alt.lat = 70.5;
    alt.lon = 25.25;
    alt.alt = 42;
    // An ordinary key must store nothing. Qt reports the main key as Key_Return and the keypad's
    // as Key_Enter, and both must work.
    const Case cases[] = {{f().NumberBox1, Qt::Key_A, before},
                          {f().NumberBox1, Qt::Key_Return, lat},
                          {f().NumberBox2, Qt::Key_Enter, lon},
                          {f().NumberBox3, Qt::Key_Return, alt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString() + " " + std::to_string(c.key));
        c.box->OnKeyDown(c.box, c.key);
        EXPECT_EQ(siteList()[8], c.want);
    }
    // The selected site's copy, the observer and the globe stay until the next selection.
    EXPECT_DOUBLE_EQ(SiteLatitude, 69.9508);
    EXPECT_FALSE(flew());
    EXPECT_TRUE(f().Label11->Text().isEmpty());
}

TEST_F(SitesFormTest, ARefusedEntryShowsItsMessageAndChangesNothing) {
    select(8);
    struct Case {
        QString lat, lon, alt, name, message;
    };
    // The last failed check decides the message. In the first case the empty altitude fails too,
    // but the comma in the name is found later and gives "Invalid name".
    const Case cases[] = {
        {"69", "23", "", "Alta, Finnmark", "Invalid name"},
        {"69", "23", "10000.5", "Alta", "Altitude error!"},
        {"91", "23", "0", "Alta", "Latitude error!"},
        {"69", "x", "0", "Alta", "Longitude invalid!"},
    };
    const std::vector<SiteView> before = siteList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // The name under test is taken from the box entry. Changing its text leaves the station's
        // own name alone, so the list can still be compared with the snapshot.
        f().ComboBoxSite->setItemText(8, c.name);
        enterBoxes(c.lat, c.lon, c.alt);
        SettingsMessageTicks = 3;
        f().NumberBox1->OnKeyDown(f().NumberBox1, Qt::Key_Return);
        EXPECT_EQ(f().Label11->Text(), c.message);
        EXPECT_EQ(SettingsMessageTicks, 0); // it stands its full five ticks
        // Adding goes through the same checks as modifying, so a refused entry must not append a
        // station either.
        f().AddSiteClick(f().Image38);
        EXPECT_EQ(f().Label11->Text(), c.message);
        EXPECT_EQ(siteList(), before);
    }
    // Altitude 10000 is still a valid entry.
    f().ComboBoxSite->setItemText(8, "Alta");
    enterBoxes("69", "23", "10000");
    // The sender tells which field to store, here the altitude.
    f().ModifySiteClick(f().NumberBox3);
    EXPECT_DOUBLE_EQ(StationAt(9)->Altitude, 10000);
}

TEST_F(SitesFormTest, RenameWithEnterStoresTheTrimmedNameWithoutAFlight) {
    select(8);
    const QString name = QString::fromUtf8("Alta \u00d8st 2");
    f().ComboBoxSiteDblClick(f().NameRow);
    EXPECT_FALSE(f().Edit10->isHidden());
    EXPECT_TRUE(f().ComboBoxSite->isHidden());
    EXPECT_EQ(f().Edit10->text(), "Alta");
    // Selection changes are ignored while renaming lasts.
    f().ComboBoxSite->SetItemIndex(9);
    EXPECT_EQ(SiteName, "Alta");
    // The rename applies to the entry selected when Enter arrives, so the box must be back on
    // "Alta" first.
    f().ComboBoxSite->SetItemIndex(8);

    f().Edit10->setText("  " + name + " ");
    emit f().Edit10->returnPressed();
    EXPECT_TRUE(f().Edit10->isHidden());
    EXPECT_FALSE(f().ComboBoxSite->isHidden());
    EXPECT_EQ(f().ComboBoxSite->ItemIndex(), 8);
    EXPECT_EQ(f().ComboBoxSite->currentText(), name);
    EXPECT_EQ(StationAt(9)->Name, name);
    // The entry's text is replaced in place; a count of 22 would mean the new name had been added
    // beside the old one.
    EXPECT_EQ(f().ComboBoxSite->Count(), 21);
    EXPECT_FALSE(flew());
    // The new name is the current site's at its next selection.
    f().ComboSiteBoxChange(nullptr);
    EXPECT_EQ(SiteName, name);
}

TEST_F(SitesFormTest, ARefusedRenameLeavesTheSiteItsNameUntilItIsSelectedAgain) {
    select(8);
    rename("Alta_2");
    EXPECT_EQ(f().Label11->Text(), "Invalid name");
    // After a refusal the box and the list differ on purpose: the box shows the refused text while
    // the station keeps its name. The next selection writes the name from the list back into the
    // box.
    EXPECT_EQ(f().ComboBoxSite->currentText(), "Alta_2");
    EXPECT_EQ(StationAt(9)->Name, "Alta");
    EXPECT_TRUE(f().Edit10->isHidden());
    f().ComboSiteBoxChange(nullptr);
    EXPECT_EQ(f().ComboBoxSite->currentText(), "Alta");
}

TEST_F(SitesFormTest, ARenameOutlivingADeleteNeverRenamesAFixedSite) {
    select(8);
    f().ComboBoxSiteDblClick(f().NameRow);
    // Edit10 is still open for a site that no longer exists, and the box now stands on a read-only
    // entry. Enter must therefore check the entry selected now, not the one the renaming began
    // with.
    f().DeleteSiteClick(f().Image37); // "Alta" goes, the box moves to "My Location"
    ASSERT_EQ(f().ComboBoxSite->ItemIndex(), 0);
    f().Edit10->setText("Alta Vest");
    emit f().Edit10->returnPressed();
    EXPECT_EQ(StationList->Name, "My Location");
    EXPECT_EQ(f().ComboBoxSite->itemText(0), "My Location");
    EXPECT_EQ(f().Label11->Text(), "Read Only!");
    EXPECT_TRUE(f().Edit10->isHidden());
    EXPECT_FALSE(f().ComboBoxSite->isHidden());
    // The page shows the site now selected, still without a flight.
    EXPECT_EQ(SiteName, "My Location");
    EXPECT_TRUE(f().NumberBox1->ReadOnly());
    // Outside a rename, deleting flies to the first site. Here Edit10 was open, so the move of the
    // box to entry 0 was ignored and the page caught up only when Enter closed the rename.
    EXPECT_FALSE(flew());
}

TEST_F(SitesFormTest, TheHeaderAndNameRowStartRenamingButNotOnTheFirstThree) {
    for (QLabel* l : {f().StationHeader, f().NameRow}) {
        SCOPED_TRACE(l->text().toStdString());
        select(1);
        // Cleared so that the message must come from this label's click and not from the previous
        // pass.
        f().Label11->SetText(QString());
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(l, &release);
        EXPECT_EQ(f().Label11->Text(), "Read Only!");
        EXPECT_TRUE(f().Edit10->isHidden());
        select(6);
        QCoreApplication::sendEvent(l, &release);
        EXPECT_FALSE(f().Edit10->isHidden());
        EXPECT_EQ(f().Edit10->text(), "Andersdalen");
        // Closes the editor, so that the next label starts with Edit10 hidden.
        f().Edit10KeyDown(f().Edit10, Qt::Key_Return);
        EXPECT_TRUE(f().Edit10->isHidden());
    }
}

TEST_F(SitesFormTest, AddingAppendsTheSelectedNameAtTheBoxValuesAndSelectsIt) {
    select(8);
    enterBoxes("70.25", "24.5", "15");
    SettingsMessageTicks = 4;
    f().Image38->OnClick(f().Image38);
    ASSERT_EQ(StationCount(), 22);
    // Name and numbers come from the box and the three number boxes, but the view altitude is -10
    // and not the -6 of the selected "Alta". Index 22 follows from the 21 sites before it. Two
    // sites may share a name.
    EXPECT_EQ(siteList().back(), (SiteView{"Alta", 70.25, 24.5, 15, -10, 22}));
    EXPECT_EQ(siteList()[8].name, "Alta"); // the first one stays
    EXPECT_EQ(boxItems(f().ComboBoxSite).last(), "Alta");
    // Entry 21 is the 22nd site. Its selection changes the box index, which is why the flight and
    // the copied values follow.
    EXPECT_EQ(f().ComboBoxSite->ItemIndex(), 21);
    EXPECT_TRUE(flew());
    EXPECT_DOUBLE_EQ(SiteLatitude, 70.25);
    EXPECT_DOUBLE_EQ(Observer.ViewAltitude, -10);
    EXPECT_FALSE(f().NumberBox1->ReadOnly());
    EXPECT_EQ(f().Label11->Text(), "Station added");
    EXPECT_EQ(SettingsMessageTicks, 0);
}

TEST_F(SitesFormTest, DeletingTheFifthSiteRenumbersAndSelectsTheFirst) {
    const std::vector<SiteView> before = siteList();
    ASSERT_EQ(f().ComboBoxSite->ItemIndex(), 4); // "Longyearbyen"
    f().Image37->OnClick(f().Image37);
    std::vector<SiteView> want = before;
    // Erasing offset 4 removes the fifth site. Each later site moves up by one, so the one with
    // Index 6 must now carry 5.
    want.erase(want.begin() + 4);
    for (size_t i = 0; i < want.size(); ++i)
        want[i].index = int(i) + 1;
    EXPECT_EQ(siteList(), want);
    EXPECT_EQ(boxItems(f().ComboBoxSite).size(), 20);
    EXPECT_FALSE(boxItems(f().ComboBoxSite).contains("Longyearbyen"));
    // The box position and the list have to move together, since an entry is matched to its
    // station by position.
    EXPECT_EQ(f().ComboBoxSite->ItemIndex(), 0);
    EXPECT_EQ(SiteName, "My Location");
    EXPECT_TRUE(flew());
    EXPECT_EQ(f().Label11->Text(), "Station deleted");
}

// The limit is the same as for the read-only number boxes: entries 0 to 2 are fixed. A refusal
// leaves the selection where it was.
TEST_F(SitesFormTest, TheFirstThreeSitesCannotBeDeleted) {
    for (int index : {0, 1, 2}) {
        SCOPED_TRACE(index);
        select(index);
        SettingsMessageTicks = 2;
        f().DeleteSiteClick(f().Image37);
        EXPECT_EQ(f().Label11->Text(), "Cannot be Deleted!");
        EXPECT_EQ(SettingsMessageTicks, 0);
        EXPECT_EQ(StationCount(), 21);
        EXPECT_EQ(f().ComboBoxSite->ItemIndex(), index);
    }
}

TEST_F(SitesFormTest, SavedAndReadBackAfterEveryKindOfEditTheListIsTheSame) {
    select(8);
    enterBoxes("70.125", "-24.5", "15.5");
    // Adding also selects the new entry, so the rename and the altitude edit below act on the copy
    // and not on the first "Alta".
    f().AddSiteClick(nullptr);             // a second "Alta" at index 21
    rename(QString::fromUtf8("Bjørnøya")); // ... renamed
    f().NumberBox3->SetText("99");
    f().NumberBox3KeyDown(f().NumberBox3, Qt::Key_Return); // ... its altitude edited
    select(5);
    f().DeleteSiteClick(nullptr); // "Hammerfest" goes
    // The delete moved the box to entry 0, so the camera distance is saved as the view altitude of
    // the first site.
    f().SetCameraDistance(-7.5);
    f().WriteLocations();
    const std::vector<SiteView> saved = siteList();
    // The added site had Index 22; deleting "Hammerfest" before it makes that 21.
    EXPECT_EQ(saved.back(), (SiteView{QString::fromUtf8("Bjørnøya"), 70.125, -24.5, 99, -10, 21}));
    EXPECT_DOUBLE_EQ(saved[0].view, -7.5); // the selected site takes the camera's distance

    f().ReadLocations(DataFilePath("KVLRLOCC.txt"));
    // SiteView compares doubles exactly, so the file must hold enough digits to give back the very
    // same numbers.
    EXPECT_EQ(siteList(), saved);
    QStringList names;
    for (const SiteView& s : saved)
        names << s.name;
    EXPECT_EQ(boxItems(f().ComboBoxSite), names);
}

TEST_F(SitesFormTest, TheMarkClickActsOnlyWithTheCameraClose) {
    struct Case {
        double cameraZ, zoomStep;
        bool acts;
    };
    // The limit itself is outside: at zoom step 1 a camera at -6.5 acts and one at -7 does not. A
    // larger step moves the limit out, so -10 acts at step 3.
    const Case cases[] = {
        {-6.5, 1, true}, {-7, 1, false}, {-7.5, 1, false}, {-10, 3, true}, {-11, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cameraZ) + " / " + std::to_string(c.zoomStep));
        // Mark, marker position, link and opacity start from values a successful click would
        // change, so each case shows its own effect and nothing left by the one before.
        f().Globe->Ball5->setVisible(false);
        MarkerLatitude = MarkerLongitude = 0;
        InfoLink = "before";
        f().Image2->SetOpacity(0.5);
        Observer.latitude = 69.6496;
        Observer.Longitude = 18.9553;
        f().SetCameraDistance(c.cameraZ);
        ZoomStep = c.zoomStep;
        f().Ball2Click(nullptr);
        EXPECT_EQ(MarkerLatitude, c.acts ? 69.6496 : 0);
        EXPECT_EQ(MarkerLongitude, c.acts ? 18.9553 : 0);
        EXPECT_EQ(f().Image2->Opacity(), c.acts ? 1 : 0.5);
        EXPECT_EQ(f().Globe->Ball5->isVisible(), c.acts);
        if (c.acts) {
            double x, y, z;
            // The mark must stand at the observer's own coordinates, raised to SiteMarkRadius.
            f().LatLonToXYZ(69.6496, 18.9553, SiteMarkRadius, x, y, z);
            const kit::Vec3 p = f().Globe->Ball5->position();
            EXPECT_NEAR(p.x, x, 1e-6);
            EXPECT_NEAR(p.y, y, 1e-6);
            EXPECT_NEAR(p.z, z, 1e-6);
        }
        // The marker keeps 69.6496 in full while the link carries it rounded to 69.65. Comparing
        // only the end of the link keeps the test independent of the server address.
        if (c.acts)
            EXPECT_TRUE(
                InfoLink.endsWith("/ui/reverse.html?format=html&lat=69.65000&lon=18.96000&zoom=10"))
                << InfoLink.toStdString();
        else
            EXPECT_EQ(InfoLink, "before");
    }
}

TEST_F(SitesFormTest, TheMarkDoubleClickMovesMyLocationToTheViewCentre) {
    struct Case {
        int selectedBefore;
        bool flies;
    };
    // The box flies when its index changes; the mark itself never does.
    const Case cases[] = {{8, true}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selectedBefore);
        select(c.selectedBefore);
        Observer.latitude = 60.5;
        // The longitude differs per case, 18.25 and then 10.25, so the second case cannot pass on
        // values left by the first.
        Observer.Longitude = 10.25 + c.selectedBefore;
        f().Ball2DblClick(nullptr);
        EXPECT_EQ(f().ComboBoxSite->ItemIndex(), 0);
        EXPECT_DOUBLE_EQ(StationList->latitude, 60.5);
        EXPECT_DOUBLE_EQ(StationList->Longitude, Observer.Longitude);
        EXPECT_DOUBLE_EQ(SiteLongitude, Observer.Longitude);
        EXPECT_EQ(f().NumberBox2->Text(), QString::number(Observer.Longitude, 'f', 5));
        // From entry 8 the box index changes to 0 and the box handler flies. From entry 0 there is
        // no change, yet the list, the copy and the number box must still be updated.
        EXPECT_EQ(flew(), c.flies);
        EXPECT_EQ(StationAt(2)->Name, "Magnetic NP"); // no other site moves
    }
}

TEST_F(FormTest, AnEmptySiteListCrashesNothing) {
    QDir().mkpath(DataFolderPath());
    // A file without lines is not the same as no file: it gives an empty list, where a first run
    // gets the built-in sites.
    ASSERT_TRUE(WriteAnsiLines(DataFilePath("KVLRLOCC.txt"), {}));
    TForm1& f = make();
    ASSERT_EQ(StationList, nullptr);
    ASSERT_EQ(f.ComboBoxSite->Count(), 0);
    f.ComboSiteBoxChange(f.ComboBoxSite);
    Observer.latitude = 10;
    f.Ball2DblClick(nullptr);
    // With no entries nothing is selected, and the handlers treat that like one of the fixed
    // sites: they refuse with a message and touch no station.
    f.ComboBoxSiteDblClick(f.NameRow);
    EXPECT_EQ(f.Label11->Text(), "Read Only!");
    f.DeleteSiteClick(nullptr);
    EXPECT_EQ(f.Label11->Text(), "Cannot be Deleted!");
    // The three numbers are valid, so the missing name is the only check left to fail.
    f.NumberBox1->SetText("1");
    f.NumberBox2->SetText("2");
    f.NumberBox3->SetText("3");
    f.AddSiteClick(nullptr); // no selected item gives no name
    EXPECT_EQ(f.Label11->Text(), "Station is empty!");
    EXPECT_EQ(StationList, nullptr);
    EXPECT_FALSE(f.ComboBoxSite->isHidden());
}

TEST_F(FormTest, ASiteTheFileGaveImpossibleNumbersIsNeverUsedAndSavedAsRead) {
    QDir().mkpath(DataFolderPath());
    // A site takes five lines: name, latitude, longitude, altitude and view altitude. "1e999" does
    // not fit a double and counts as no number, while 9999 is a number outside the latitude range,
    // hence the two messages.
    const QStringList file = {"Home", "60.5", "10.25", "100",  "-7", "Far", "1e999", "10",
                              "0",    "-6",   "Pole",  "9999", "10", "0",   "-6"};
    ASSERT_TRUE(kvl::WriteAnsiLines(DataFilePath("KVLRLOCC.txt"), file));
    // The first line of this file gives the box entry selected at the start, here "Home".
    ASSERT_TRUE(kvl::WriteAnsiLines(DataFilePath("KVLRINIF.txt"), {"0"}));
    TForm1& f = make();
    ASSERT_EQ(SiteName, "Home");
    const struct {
        int index;
        const char* message;
    } cases[] = {{1, "Latitude invalid!"}, {2, "Latitude error!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        FlyAlong = true;
        f.ComboBoxSite->SetItemIndex(c.index);
        EXPECT_EQ(f.Label11->Text(), c.message);
        EXPECT_EQ(SiteName, "Home");
        EXPECT_DOUBLE_EQ(SiteLatitude, 60.5);
        EXPECT_TRUE(FlyAlong); // no flight
        // Back on "Home", so that the next case is again a change of index.
        f.ComboBoxSite->SetItemIndex(0);
    }
    f.ComboBoxSite->SetItemIndex(2);
    // Saving normally gives the selected site the camera's distance. The selected "Pole" was
    // refused, so its view altitude must stay -6 and not become -8.
    f.SetCameraDistance(-8);
    f.SaveButtonClick(nullptr);
    QStringList saved;
    ASSERT_TRUE(kvl::ReadAnsiLines(DataFilePath("KVLRLOCC.txt"), saved));
    // Skips the five lines of "Home" and compares the rest as text, so "1e999" must come back as
    // it was written and not as a converted number.
    EXPECT_EQ(saved.mid(5), file.mid(5));
}

TEST_F(FormTest, ALongNameFromTheFileIsKeptAsReadAndTheBoxKeepsItsWidth) {
    QDir().mkpath(DataFolderPath());
    const QString longName = QString(20000, 'N');
    const QStringList file = {"Home",   "60.5", "10.25", "100", "-7",
                              longName, "61",   "11",    "0",   "-6"};
    ASSERT_TRUE(kvl::WriteAnsiLines(DataFilePath("KVLRLOCC.txt"), file));
    // Selects the second site, so the long name also passes through SiteName and the top text when
    // the form is made.
    ASSERT_TRUE(kvl::WriteAnsiLines(DataFilePath("KVLRINIF.txt"), {"1"}));
    TForm1& f = make();
    ASSERT_EQ(SiteName, longName);
    EXPECT_LT(f.ComboBoxSite->sizeHint().width(), 400);
    EXPECT_LT(f.Text2->Width(), 2000.0); // the top text is cut, not 20000 letters wide
    // The length limit holds for typing in Edit10. A longer name read from the file is not cut to
    // it.
    EXPECT_EQ(f.Edit10->maxLength(), SiteNameMaxLength);
    f.SaveButtonClick(nullptr);
    QStringList saved;
    ASSERT_TRUE(kvl::ReadAnsiLines(DataFilePath("KVLRLOCC.txt"), saved));
    EXPECT_EQ(saved[5], longName);
}
