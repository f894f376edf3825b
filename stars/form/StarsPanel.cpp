#include "stars/form/StarsPanel.h"

#include "stars/Stars.h"

StarsPanel::StarsPanel(const StarsControls& controls, StarsState& state, StarsHooks hooks)
    : m_c(controls), m_state(state), m_hooks(std::move(hooks)) {}

void StarsPanel::LoadStarsAndConstellations() {
    ::BuildStarCatalogue();
    ::BuildConstellations();
    const int s = ::CountStars(), c = ::CountConstellations();
    // An empty list leaves the flag down, so a later view tries again.
    if (s == 0 || c == 0)
        return;
    m_state.StarsLoaded = true;
    m_hooks.showStatus(StarsLoadedText(c, s));
    kit::ComboBox* box = m_c.ComboBoxAsterism;
    if (!box)
        return;
    // Item k is record k of the list: the pickers select a figure by its position.
    box->setUpdatesEnabled(false);
    for (const QString& name : ConstellationNames())
        box->AddItem(name);
    box->setUpdatesEnabled(true);
    box->SetItemIndex(0);
    box->setEnabled(true);
}

void StarsPanel::FreeStars() {
    ::FreeStars();
}

void StarsPanel::FreeConstellations() {
    // The figure pointer points into the records about to go.
    SelectedFigure = nullptr;
    ::FreeConstellations();
}
