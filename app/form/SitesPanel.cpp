#include "app/form/SitesPanel.h"
#include "app/Services.h"
#include "app/SiteRules.h"
#include "globe/GlobeMath.h"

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

SitesPanel::SitesPanel(const SitesControls& controls, SiteState& sites, ShellState& shell,
                       const GlobeState& globe, SitesHooks hooks)
    : m_c(controls), m_sites(sites), m_shell(shell), m_globe(globe), m_hooks(std::move(hooks)) {}

void SitesPanel::BindSiteRenameClicks() {
    for (QLabel* l : {m_c.StationHeader, m_c.NameRow})
        l->installEventFilter(new ClickFilter(l, [this, l] { ComboBoxSiteDblClick(l); }));
}

void SitesPanel::FillSiteCombo() {
    m_c.ComboBoxSite->ClearItems();
    int i = 1;
    for (TStation p = m_sites.StationList; p; p = p->Next) {
        p->Index = i++;
        m_c.ComboBoxSite->AddItem(p->Name);
    }
}

void SitesPanel::ComboSiteBoxChange(QObject* sender) {
    // Renaming refills the items; that must neither reselect nor fly.
    if (!m_c.Edit10->isHidden())
        return;
    const bool fixedSite = m_c.ComboBoxSite->ItemIndex() < 3;
    for (kit::NumberBox* b : {m_c.NumberBox1, m_c.NumberBox2, m_c.NumberBox3})
        b->SetReadOnly(fixedSite);
    const TStation site = FindStationByIndex(selectedIndex(m_c.ComboBoxSite));
    if (!site)
        return;
    // A site the file gave impossible numbers is refused like a bad entry.
    if (const int code = CheckSiteValues(*site)) {
        m_c.Label11->SetText(SiteErrorText(code));
        m_shell.SettingsMessageTicks = 0;
        return;
    }
    m_sites.SiteName = site->Name;
    m_sites.SiteLatitude = site->latitude;
    m_sites.SiteLongitude = site->Longitude;
    m_sites.SiteAltitude = site->Altitude;
    m_sites.SiteViewAltitude = site->ViewAltitude;
    m_sites.Observer.ViewAltitude = site->ViewAltitude;
    // A rename refused by the check left its text in the box; the site's own
    // name comes back.
    m_c.ComboBoxSite->setItemText(m_c.ComboBoxSite->ItemIndex(), site->Name);
    m_c.NumberBox1->SetValue(site->latitude);
    m_c.NumberBox2->SetValue(site->Longitude);
    m_c.NumberBox3->SetValue(site->Altitude);
    if (sender == m_c.ComboBoxSite)
        m_hooks.goHome();
}

void SitesPanel::ComboBoxSiteDblClick(QObject*) {
    if (m_c.ComboBoxSite->ItemIndex() < 3) {
        m_c.Label11->SetText("Read Only!");
        m_shell.SettingsMessageTicks = 0;
        return;
    }
    m_c.Edit10->setText(m_c.ComboBoxSite->currentText());
    m_c.Edit10->setGeometry(m_c.ComboBoxSite->geometry());
    m_c.Edit10->setVisible(true);
    m_c.Edit10->setFocus();
    m_c.ComboBoxSite->setVisible(false);
}

void SitesPanel::Edit10KeyDown(QObject*, int key) {
    if (!isEnter(key))
        return;
    // Deleting a site while the edit is open moves the selection to the first
    // site; the name typed for the deleted one must not land on a fixed site.
    if (m_c.ComboBoxSite->ItemIndex() < 3) {
        m_c.Label11->SetText("Read Only!");
        m_shell.SettingsMessageTicks = 0;
        m_c.ComboBoxSite->setVisible(true);
        m_c.Edit10->setVisible(false);
        ComboSiteBoxChange(m_c.Edit10); // the selection made meanwhile, without a flight
        return;
    }
    UpdateSiteNames();
    ModifySiteClick(m_c.Edit10);
    m_c.ComboBoxSite->setVisible(true);
    m_c.Edit10->setVisible(false);
}

void SitesPanel::UpdateSiteNames() {
    const int selected = m_c.ComboBoxSite->ItemIndex();
    if (selected < 0)
        return;
    QStringList names;
    for (int i = 0; i < m_c.ComboBoxSite->Count(); ++i)
        names << m_c.ComboBoxSite->itemText(i);
    names[selected] = m_c.Edit10->text().trimmed();
    // Re-added so that the closed box shows the new text at once.
    m_c.ComboBoxSite->ClearItems();
    for (const QString& n : names)
        m_c.ComboBoxSite->AddItem(n);
    m_c.ComboBoxSite->SetItemIndex(selected);
}

int SitesPanel::ValidateSite() {
    return CheckSiteEntry({m_c.NumberBox1->Text(), m_c.NumberBox2->Text(), m_c.NumberBox3->Text(),
                           m_c.ComboBoxSite->currentText()});
}

QString SitesPanel::SiteErrorText(int code) {
    return SiteErrorMessage(code);
}

void SitesPanel::ModifySiteClick(QObject* sender) {
    const int code = ValidateSite();
    if (code != 0) {
        m_c.Label11->SetText(SiteErrorText(code));
        m_shell.SettingsMessageTicks = 0;
        return;
    }
    const TStation site = FindStationByIndex(selectedIndex(m_c.ComboBoxSite));
    if (!site)
        return;
    // The site changes on its own; the current site, the observer and the
    // globe follow when it is next selected.
    double v = 0;
    if (sender == m_c.Edit10)
        site->Name = m_c.ComboBoxSite->currentText();
    else if (sender == m_c.NumberBox1 && m_c.NumberBox1->TryValue(v))
        site->latitude = v;
    else if (sender == m_c.NumberBox2 && m_c.NumberBox2->TryValue(v))
        site->Longitude = v;
    else if (sender == m_c.NumberBox3 && m_c.NumberBox3->TryValue(v))
        site->Altitude = v;
}

void SitesPanel::NumberBox1KeyDown(QObject* sender, int key) {
    if (isEnter(key))
        ModifySiteClick(sender);
}

void SitesPanel::NumberBox2KeyDown(QObject* sender, int key) {
    if (isEnter(key))
        ModifySiteClick(sender);
}

void SitesPanel::NumberBox3KeyDown(QObject* sender, int key) {
    if (isEnter(key))
        ModifySiteClick(sender);
}

void SitesPanel::AddSiteClick(QObject*) {
    m_shell.SettingsMessageTicks = 0;
    const int code = ValidateSite();
    if (code != 0) {
        m_c.Label11->SetText(SiteErrorText(code));
        return;
    }
    Station_rec s;
    s.Name = m_c.ComboBoxSite->currentText();
    m_c.NumberBox1->TryValue(s.latitude);
    m_c.NumberBox2->TryValue(s.Longitude);
    m_c.NumberBox3->TryValue(s.Altitude);
    s.ViewAltitude = -10;
    s.Index = m_c.ComboBoxSite->Count() + 1;
    AppendStation(s); // an empty list takes it as its head
    FillSiteCombo();
    m_c.ComboBoxSite->SetItemIndex(m_c.ComboBoxSite->Count() - 1);
    ComboSiteBoxChange(m_c.Image38);
    m_c.Label11->SetText("Station added");
}

void SitesPanel::DeleteSiteClick(QObject*) {
    m_shell.SettingsMessageTicks = 0;
    if (m_c.ComboBoxSite->ItemIndex() < 3) {
        m_c.Label11->SetText("Cannot be Deleted!");
        return;
    }
    DeleteStationByIndex(selectedIndex(m_c.ComboBoxSite));
    FillSiteCombo();
    m_c.ComboBoxSite->SetItemIndex(0);
    ComboSiteBoxChange(m_c.Image37);
    m_c.Label11->SetText("Station deleted");
}

void SitesPanel::Ball2Click(QObject*) {
    // Only near the Earth, where the mark is big enough to be meant.
    if (!(m_hooks.cameraDistance() > -5 - 2 * m_globe.ZoomStep))
        return;
    m_sites.MarkerLatitude = m_sites.Observer.latitude;
    m_sites.MarkerLongitude = m_sites.Observer.Longitude;
    double x = 0, y = 0, z = 0;
    kvl::LatLonToXYZ(m_sites.MarkerLatitude, m_sites.MarkerLongitude, m_globe.SiteMarkRadius, x, y,
                     z);
    m_hooks.placeBall5(x, y, z);
    m_c.Image2->SetOpacity(1);
    m_shell.InfoLink = ReverseGeocodingLink(Services().ReverseGeocoding, m_sites.MarkerLatitude,
                                            m_sites.MarkerLongitude);
}

void SitesPanel::Ball2DblClick(QObject* sender) {
    // "My Location" is the list head; a site file may hold no sites at all.
    if (!m_sites.StationList)
        return;
    m_sites.StationList->latitude = m_sites.Observer.latitude;
    m_sites.StationList->Longitude = m_sites.Observer.Longitude;
    m_c.ComboBoxSite->SetItemIndex(0);
    ComboSiteBoxChange(sender);
}
