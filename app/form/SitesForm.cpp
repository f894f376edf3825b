// The observing sites on the settings page: selection, renaming, editing,
// adding and deleting, and the observer mark's clicks on the globe.

#include "app/Services.h"
#include "app/SiteRules.h"
#include "app/form/TForm1.h"

#include <QEvent>
#include <QLabel>

namespace {

// The site box's item n is the site with Index n + 1.
int selectedIndex(const kit::ComboBox* box) {
    return box->ItemIndex() + 1;
}

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Runs an action on a left click of a widget that has no click of its own.
class ClickFilter : public QObject {
public:
    ClickFilter(QObject* parent, std::function<void()> action)
        : QObject(parent), m_action(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease && m_action)
            m_action();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

} // namespace

void TForm1::BindSiteRenameClicks() {
    for (QLabel* l : {StationHeader, NameRow})
        l->installEventFilter(new ClickFilter(l, [this, l] { ComboBoxSiteDblClick(l); }));
}

void TForm1::FillSiteCombo() {
    ComboBoxSite->ClearItems();
    int i = 1;
    for (TStation p = StationList; p; p = p->Next) {
        p->Index = i++;
        ComboBoxSite->AddItem(p->Name);
    }
}

void TForm1::ComboSiteBoxChange(QObject* sender) {
    // Renaming refills the items; that must neither reselect nor fly.
    if (!Edit10->isHidden())
        return;
    const bool fixedSite = ComboBoxSite->ItemIndex() < 3;
    for (kit::NumberBox* b : {NumberBox1, NumberBox2, NumberBox3})
        b->SetReadOnly(fixedSite);
    const TStation site = FindStationByIndex(selectedIndex(ComboBoxSite));
    if (!site)
        return;
    // A site the file gave impossible numbers is refused like a bad entry.
    if (const int code = CheckSiteValues(*site)) {
        Label11->SetText(SiteErrorText(code));
        Label11->Tag = 0;
        return;
    }
    SiteName = site->Name;
    SiteLatitude = site->latitude;
    SiteLongitude = site->Longitude;
    SiteAltitude = site->Altitude;
    SiteViewAltitude = site->ViewAltitude;
    Observer.ViewAltitude = site->ViewAltitude;
    // A rename refused by the check left its text in the box; the site's own
    // name comes back.
    ComboBoxSite->setItemText(ComboBoxSite->ItemIndex(), site->Name);
    NumberBox1->SetValue(site->latitude);
    NumberBox2->SetValue(site->Longitude);
    NumberBox3->SetValue(site->Altitude);
    if (sender == ComboBoxSite)
        GoHome1(sender);
}

void TForm1::ComboBoxSiteDblClick(QObject*) {
    if (ComboBoxSite->ItemIndex() < 3) {
        Label11->SetText("Read Only!");
        Label11->Tag = 0;
        return;
    }
    Edit10->setText(ComboBoxSite->currentText());
    Edit10->setGeometry(ComboBoxSite->geometry());
    Edit10->setVisible(true);
    Edit10->setFocus();
    ComboBoxSite->setVisible(false);
}

void TForm1::Edit10KeyDown(QObject*, int key) {
    if (!isEnter(key))
        return;
    // Deleting a site while the edit is open moves the selection to the first
    // site; the name typed for the deleted one must not land on a fixed site.
    if (ComboBoxSite->ItemIndex() < 3) {
        Label11->SetText("Read Only!");
        Label11->Tag = 0;
        ComboBoxSite->setVisible(true);
        Edit10->setVisible(false);
        ComboSiteBoxChange(Edit10); // the selection made meanwhile, without a flight
        return;
    }
    UpdateSiteNames();
    ModifySiteClick(Edit10);
    ComboBoxSite->setVisible(true);
    Edit10->setVisible(false);
}

void TForm1::UpdateSiteNames() {
    const int selected = ComboBoxSite->ItemIndex();
    if (selected < 0)
        return;
    QStringList names;
    for (int i = 0; i < ComboBoxSite->Count(); ++i)
        names << ComboBoxSite->itemText(i);
    names[selected] = Edit10->text().trimmed();
    // Re-added so that the closed box shows the new text at once.
    ComboBoxSite->ClearItems();
    for (const QString& n : names)
        ComboBoxSite->AddItem(n);
    ComboBoxSite->SetItemIndex(selected);
}

int TForm1::ValidateSite() {
    return CheckSiteEntry(
        {NumberBox1->Text(), NumberBox2->Text(), NumberBox3->Text(), ComboBoxSite->currentText()});
}

QString TForm1::SiteErrorText(int code) {
    return SiteErrorMessage(code);
}

void TForm1::ModifySiteClick(QObject* sender) {
    const int code = ValidateSite();
    if (code != 0) {
        Label11->SetText(SiteErrorText(code));
        Label11->Tag = 0;
        return;
    }
    const TStation site = FindStationByIndex(selectedIndex(ComboBoxSite));
    if (!site)
        return;
    // The site changes on its own; the current site, the observer and the
    // globe follow when it is next selected.
    double v = 0;
    if (sender == Edit10)
        site->Name = ComboBoxSite->currentText();
    else if (sender == NumberBox1 && NumberBox1->TryValue(v))
        site->latitude = v;
    else if (sender == NumberBox2 && NumberBox2->TryValue(v))
        site->Longitude = v;
    else if (sender == NumberBox3 && NumberBox3->TryValue(v))
        site->Altitude = v;
}

void TForm1::NumberBox1KeyDown(QObject* sender, int key) {
    if (isEnter(key))
        ModifySiteClick(sender);
}

void TForm1::NumberBox2KeyDown(QObject* sender, int key) {
    if (isEnter(key))
        ModifySiteClick(sender);
}

void TForm1::NumberBox3KeyDown(QObject* sender, int key) {
    if (isEnter(key))
        ModifySiteClick(sender);
}

void TForm1::AddSiteClick(QObject*) {
    Label11->Tag = 0;
    const int code = ValidateSite();
    if (code != 0) {
        Label11->SetText(SiteErrorText(code));
        return;
    }
    Station_rec s;
    s.Name = ComboBoxSite->currentText();
    NumberBox1->TryValue(s.latitude);
    NumberBox2->TryValue(s.Longitude);
    NumberBox3->TryValue(s.Altitude);
    s.ViewAltitude = -10;
    s.Index = ComboBoxSite->Count() + 1;
    AppendStation(s); // an empty list takes it as its head
    FillSiteCombo();
    ComboBoxSite->SetItemIndex(ComboBoxSite->Count() - 1);
    ComboSiteBoxChange(Image38);
    Label11->SetText("Station added");
}

void TForm1::DeleteSiteClick(QObject*) {
    Label11->Tag = 0;
    if (ComboBoxSite->ItemIndex() < 3) {
        Label11->SetText("Cannot be Deleted!");
        return;
    }
    DeleteStationByIndex(selectedIndex(ComboBoxSite));
    FillSiteCombo();
    ComboBoxSite->SetItemIndex(0);
    ComboSiteBoxChange(Image37);
    Label11->SetText("Station deleted");
}

void TForm1::Ball2Click(QObject*) {
    // Only near the Earth, where the mark is big enough to be meant.
    if (!(CameraDistance() > -5 - 2 * ZoomStep))
        return;
    MarkerLatitude = Observer.latitude;
    MarkerLongitude = Observer.Longitude;
    double x = 0, y = 0, z = 0;
    LatLonToXYZ(MarkerLatitude, MarkerLongitude, SiteMarkRadius, x, y, z);
    PlaceBall5(x, y, z);
    Image2->SetOpacity(1);
    InfoLink = ReverseGeocodingLink(Services().ReverseGeocoding, MarkerLatitude, MarkerLongitude);
}

void TForm1::Ball2DblClick(QObject* sender) {
    // "My Location" is the list head; a site file may hold no sites at all.
    if (!StationList)
        return;
    StationList->latitude = Observer.latitude;
    StationList->Longitude = Observer.Longitude;
    ComboBoxSite->SetItemIndex(0);
    ComboSiteBoxChange(sender);
}
