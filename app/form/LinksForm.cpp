// The link buttons and the help page: the window's forwards to their panels.

#include "app/DataFiles.h"
#include "app/form/TForm1.h"
#include "app/panels/HelpPanel.h"
#include "app/panels/LinksPanel.h"

void TForm1::CreateLinkPanels() {
    Links =
        std::make_unique<LinksPanel>(LinksControls{*Image2, *Image22, *Image61, *Image67, *Image68,
                                                   *Text1, *RecText5, *Text14, *Image43, *WebInfo},
                                     LinksState{InfoLink, OpenedLinks, Observer});
    Help = std::make_unique<HelpPanel>(HelpControls{*Label56, *WebBrowser1}, HelpLoaded,
                                       [] { return DataFolderPath(); });

    Image2->OnClick = [this](QObject* sender) { Image2Click(sender); };
    Image22->OnClick = [this](QObject* sender) { Image22Click(sender); };
    Image67->OnClick = [this](QObject* sender) { Image67Click(sender); };
    Image68->OnClick = [this](QObject* sender) { Image68Click(sender); };
    connect(Image61, &QPushButton::clicked, this, [this] { Image61Click(Image61); });
    connect(WebBrowser1, &QTextBrowser::sourceChanged, this,
            [this] { WebBrowser1DidFinishLoad(); });
}

void TForm1::Image2Click(QObject* sender) {
    Links->Image2Click(sender);
}
void TForm1::Image22Click(QObject* sender) {
    Links->Image22Click(sender);
}
void TForm1::Image61Click(QObject* sender) {
    Links->Image61Click(sender);
}
void TForm1::Image67Click(QObject* sender) {
    Links->Image67Click(sender);
}
void TForm1::Image68Click(QObject* sender) {
    Links->Image68Click(sender);
}
void TForm1::OpenLink(const QString& address, QObject* sender) {
    Links->OpenLink(address, sender);
}
void TForm1::LoadHELP() {
    Help->LoadHELP();
}
void TForm1::WebBrowser1DidFinishLoad() {
    Help->WebBrowser1DidFinishLoad();
}
