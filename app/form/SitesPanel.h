#pragma once
// The observing sites on the settings page: selection, renaming, editing,
// adding and deleting, and the observer mark's clicks on the globe. The
// flight to a chosen site and the marks on the globe are the globe's, asked
// for through the hooks.

#include "app/ShellState.h"
#include "astro/Site.h"
#include "globe/GlobeState.h"
#include "kit/2D/ImageNode.h"
#include "kit/widgets/ComboBox.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/NumberBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <functional>

struct SitesControls {
    kit::ComboBox* ComboBoxSite = nullptr;
    QLineEdit* Edit10 = nullptr;          // rename edit, hidden
    kit::NumberBox* NumberBox1 = nullptr; // latitude
    kit::NumberBox* NumberBox2 = nullptr; // longitude
    kit::NumberBox* NumberBox3 = nullptr; // altitude
    kit::Label* Label11 = nullptr;        // the page's message line
    QLabel* StationHeader = nullptr;      // a click starts renaming
    QLabel* NameRow = nullptr;            // so does one here
    kit::ImageNode* Image37 = nullptr;    // delete
    kit::ImageNode* Image38 = nullptr;    // add
    kit::ImageNode* Image2 = nullptr;     // the GLOBE info button
};

struct SitesHooks {
    std::function<void()> goHome; // the flight to the selected site
    std::function<double()> cameraDistance;
    std::function<void(double x, double y, double z)> placeBall5; // the second marker, shown
};

class SitesPanel {
public:
    SitesPanel(const SitesControls& controls, SiteState& sites, ShellState& shell,
               const GlobeState& globe, SitesHooks hooks);

    void BindSiteRenameClicks();
    void FillSiteCombo();
    void ComboSiteBoxChange(QObject* sender);
    void ComboBoxSiteDblClick(QObject* sender);
    void Edit10KeyDown(QObject* sender, int key);
    void UpdateSiteNames();
    int ValidateSite();
    QString SiteErrorText(int code);
    void ModifySiteClick(QObject* sender);
    void NumberBox1KeyDown(QObject* sender, int key);
    void NumberBox2KeyDown(QObject* sender, int key);
    void NumberBox3KeyDown(QObject* sender, int key);
    void AddSiteClick(QObject* sender);
    void DeleteSiteClick(QObject* sender);
    void Ball2Click(QObject* sender);
    void Ball2DblClick(QObject* sender);

private:
    SitesControls m_c;
    SiteState& m_sites;
    ShellState& m_shell;
    const GlobeState& m_globe;
    SitesHooks m_hooks;
};
