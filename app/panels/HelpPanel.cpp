#include "app/panels/HelpPanel.h"

#include "app/HelpPage.h"
#include "kit/rtl/BoundedRead.h"

#include <QUrl>

HelpPanel::HelpPanel(const HelpControls& controls, bool& helpLoaded,
                     std::function<QString()> dataFolder)
    : c(controls), m_helpLoaded(helpLoaded), m_dataFolder(std::move(dataFolder)) {}

void HelpPanel::LoadHELP() {
    const QString folder = m_dataFolder();
    // A failed write is in the failure log; the page is shown as far as it exists.
    InstallHelpPage(folder);
    const QString page = folder + QLatin1Char('/') + QLatin1String(HelpPageFile);
    m_helpLoaded = true;
    // Something there that is no page the browser could show (a pipe, a
    // device, a huge file) is left as it is, and the tab says so instead.
    QByteArray bytes;
    if (kit::ReadRegularFile(page, kit::HelpPageBound, bytes) == kit::BoundedRead::Unreadable) {
        c.Label56.setText(
            QStringLiteral("Cannot read %1: kept as it is").arg(QLatin1String(HelpPageFile)));
        return;
    }
    c.Label56.setText(HelpPageAddress(folder));
    // From the path, not the text: a folder name with "#" or "%" stays a path.
    c.WebBrowser1.setSource(QUrl::fromLocalFile(page));
}

void HelpPanel::WebBrowser1DidFinishLoad() {
    if (!c.WebBrowser1.isHidden())
        return;
    c.Label56.setVisible(false);
    c.WebBrowser1.setVisible(true);
}
