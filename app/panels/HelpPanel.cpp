#include "app/panels/HelpPanel.h"

#include "app/HelpPage.h"

#include <QUrl>

HelpPanel::HelpPanel(const HelpControls& controls, bool& helpLoaded,
                     std::function<QString()> dataFolder)
    : c(controls), m_helpLoaded(helpLoaded), m_dataFolder(std::move(dataFolder)) {}

void HelpPanel::LoadHELP() {
    const QString folder = m_dataFolder();
    // A failed write is in the failure log; the page is shown as far as it exists.
    InstallHelpPage(folder);
    const QString address = HelpPageAddress(folder);
    c.Label56.setText(address);
    // From the path, not the text: a folder name with "#" or "%" stays a path.
    c.WebBrowser1.setSource(
        QUrl::fromLocalFile(folder + QLatin1Char('/') + QLatin1String(HelpPageFile)));
    m_helpLoaded = true;
}

void HelpPanel::WebBrowser1DidFinishLoad() {
    if (!c.WebBrowser1.isHidden())
        return;
    c.Label56.setVisible(false);
    c.WebBrowser1.setVisible(true);
}
