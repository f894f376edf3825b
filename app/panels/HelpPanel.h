#pragma once
// The "?" tab: the help page, installed into the data folder at its first
// showing in a run and shown in the embedded browser from there.

#include <QLabel>
#include <QString>
#include <QTextBrowser>
#include <functional>

struct HelpControls {
    QLabel& Label56;           // "Loads information ...", then the page's address
    QTextBrowser& WebBrowser1; // hidden until the page has loaded
};

class HelpPanel {
public:
    // dataFolder gives the data folder at the time of the call (it follows HOME).
    HelpPanel(const HelpControls& controls, bool& helpLoaded, std::function<QString()> dataFolder);

    void LoadHELP();
    void WebBrowser1DidFinishLoad();

private:
    HelpControls c;
    bool& m_helpLoaded;
    std::function<QString()> m_dataFolder;
};
