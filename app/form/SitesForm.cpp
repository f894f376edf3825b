// The window's methods of the sites and of the chosen time: forwards to the
// sites and time-choice panels of this folder, and their making and wiring.

#include "app/form/TForm1.h"

// Builds the two panels that hold the logic of the observing sites and of the chosen time, then
// binds the widgets to them. An event goes from a widget to a lambda here, on to a method of the
// window and from there to Sites or TimeChoice. The panels work on state held in Shared and call
// back through hooks for what the window does itself, such as the flight to a site. The forwards
// use the panels without a null test, so CreateSitesPanels has to run before them.
void TForm1::CreateSitesPanels() {
    // The controls and hooks are filled by position, in the field order of SitesPanel.h. The three
    // number boxes share one type, so two swapped ones would still compile and a latitude would be
    // stored as a longitude.
    Sites = std::make_unique<SitesPanel>(
        SitesControls{ComboBoxSite, Edit10, NumberBox1, NumberBox2, NumberBox3, Label11,
                      StationHeader, NameRow, Image37, Image38, Image2},
        Shared.Sites, Shared.Shell, Shared.Globe,
        SitesHooks{[this] { GoHome1(ComboBoxSite); }, [this] { return CameraDistance(); },
                   [this](double x, double y, double z) { PlaceBall5(x, y, z); }});
    TimeChoice = std::make_unique<TimeChoicePanel>(
        TimeChoiceControls{DateEdit1, TimeEdit1, TimeOfDay1, TimeOfDay2, Text15, Text16, HintText},
        Shared.Time, Shared.Forecast, Shared.Shell, Shared.Globe,
        TimeChoiceHooks{[this] { KpIndexChange(nullptr); }, [this] { ForecastChange(); },
                        [this](TDateTime t) { return Find3DKpIndex(t); },
                        [] { PaxtonFadedIn = false; }, [this] { Viewport3D1->update(); }});
    ComboBoxSite->OnChange = [this](QObject* sender) { ComboSiteBoxChange(sender); };
    // Needs Sites to exist, and belongs here once: each call adds another click filter to both
    // labels.
    BindSiteRenameClicks();
    // returnPressed carries no key, so Key_Return is supplied; the panel ignores keys other than
    // Return and Enter.
    connect(Edit10, &QLineEdit::returnPressed, this,
            [this] { Edit10KeyDown(Edit10, Qt::Key_Return); });
    NumberBox1->OnKeyDown = [this](QObject* sender, int key) { NumberBox1KeyDown(sender, key); };
    NumberBox2->OnKeyDown = [this](QObject* sender, int key) { NumberBox2KeyDown(sender, key); };
    NumberBox3->OnKeyDown = [this](QObject* sender, int key) { NumberBox3KeyDown(sender, key); };
    Image38->OnClick = [this](QObject* sender) { AddSiteClick(sender); };
    Image37->OnClick = [this](QObject* sender) { DeleteSiteClick(sender); };
    DateEdit1->OnChange = [this](QObject* sender) { DateEdit1Change(sender); };
    // Date and time share one handler.
    TimeEdit1->OnChange = [this](QObject* sender) { DateEdit1Change(sender); };
    DateEdit1->OnCheckChanged = [this](QObject* sender) { DateEdit1CheckChanged(sender); };
    TimeOfDay1->OnRelease = [this](QObject* sender) { TimeOfDay1Click(sender); };
    TimeOfDay2->OnRelease = [this](QObject* sender) { TimeOfDay2Click(sender); };
    Image29->OnClick = [this](QObject* sender) { Image29Click(sender); };
    Image30->OnClick = [this](QObject* sender) { Image30Click(sender); };
}

// ---- sites ----
void TForm1::BindSiteRenameClicks() {
    Sites->BindSiteRenameClicks();
}
void TForm1::FillSiteCombo() {
    Sites->FillSiteCombo();
}
// The sender matters: the panel asks for the flight only when it is the site box.
void TForm1::ComboSiteBoxChange(QObject* sender) {
    Sites->ComboSiteBoxChange(sender);
}
void TForm1::ComboBoxSiteDblClick(QObject* sender) {
    Sites->ComboBoxSiteDblClick(sender);
}
void TForm1::Edit10KeyDown(QObject* sender, int key) {
    Sites->Edit10KeyDown(sender, key);
}
void TForm1::UpdateSiteNames() {
    Sites->UpdateSiteNames();
}
// Returns 0 for a good entry; another code can be turned into text by SiteErrorText.
int TForm1::ValidateSite() {
    return Sites->ValidateSite();
}
QString TForm1::SiteErrorText(int code) {
    return Sites->SiteErrorText(code);
}
void TForm1::ModifySiteClick(QObject* sender) {
    Sites->ModifySiteClick(sender);
}
void TForm1::NumberBox1KeyDown(QObject* sender, int key) {
    Sites->NumberBox1KeyDown(sender, key);
}
void TForm1::NumberBox2KeyDown(QObject* sender, int key) {
    Sites->NumberBox2KeyDown(sender, key);
}
void TForm1::NumberBox3KeyDown(QObject* sender, int key) {
    Sites->NumberBox3KeyDown(sender, key);
}
void TForm1::AddSiteClick(QObject* sender) {
    Sites->AddSiteClick(sender);
}
// Items 0 to 2 are refused. Item 3 is the first that can go, and is looked up as Index 4.
void TForm1::DeleteSiteClick(QObject* sender) {
    Sites->DeleteSiteClick(sender);
}
void TForm1::Ball2Click(QObject* sender) {
    Sites->Ball2Click(sender);
}
void TForm1::Ball2DblClick(QObject* sender) {
    Sites->Ball2DblClick(sender);
}

// ---- the chosen time ----
void TForm1::DateEdit1Change(QObject* sender) {
    TimeChoice->DateEdit1Change(sender);
}
void TForm1::DateEdit1CheckChanged(QObject* sender) {
    TimeChoice->DateEdit1CheckChanged(sender);
}
void TForm1::TimeOfDay1Click(QObject* sender) {
    TimeChoice->TimeOfDay1Click(sender);
}
void TForm1::TimeOfDay2Click(QObject* sender) {
    TimeChoice->TimeOfDay2Click(sender);
}
void TForm1::Image29Click(QObject* sender) {
    TimeChoice->Image29Click(sender);
}
void TForm1::Image30Click(QObject* sender) {
    TimeChoice->Image30Click(sender);
}
