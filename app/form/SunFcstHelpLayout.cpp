// The SUN, FCST and "?" pages, and the hidden one.

#include "app/form/FormControls.h"
#include "app/form/LayoutParts.h"
#include "kit/widgets/FileTextBrowser.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>

using namespace layout;

void FormControls::BuildSunFcstHelpPages() {
    SunHost = paintedPage(TabItem7, "TabItem7", "SunHost");
    Rectangle7 = box(SunHost->Root(), "Rectangle7", 0, 0, 350, 600, Black);
    Image59 = picture(Rectangle7, "Image59", 0, 0, 350, 525);
    Image59->SetCursor(Qt::CrossCursor); // a click picks a time
    Image66 = picture(Rectangle7, "Image66", 0, 0, 10, 10);
    Image66->SetOpacity(0);
    Rectangle9 = box(SunHost->Root(), "Rectangle9", 350, 0, 50, 60, 0x00000000);
    Image67 = button(Rectangle9, "Image67", 5, 10, ButtonIcon::Link);

    FcstHost = paintedPage(TabItem6, "TabItem6", "FcstHost");
    Rectangle8 = box(FcstHost->Root(), "Rectangle8", 0, 0, 350, 600, Black);
    Image58 = picture(Rectangle8, "Image58", 0, 0, 350, 525);
    Text18 = text(Rectangle8, "Text18", 8, 540, 340, 40, 13);
    Rectangle10 = box(FcstHost->Root(), "Rectangle10", 350, 0, 50, 60, 0x00000000);
    Image68 = button(Rectangle10, "Image68", 5, 10, ButtonIcon::Link);

    TabItem4 = new QWidget;
    TabItem4->setObjectName("TabItem4");
    auto* hl = new QVBoxLayout(TabItem4);
    Label56 = new QLabel("Loads information ...");
    Label56->setObjectName("Label56");
    hl->addWidget(Label56);
    WebBrowser1 = new kit::FileTextBrowser;
    WebBrowser1->setObjectName("WebBrowser1");
    // The page's own anchors are followed; it holds no outside links.
    WebBrowser1->setOpenExternalLinks(false);
    WebBrowser1->setVisible(false);
    // Hidden until the page is loaded, it keeps its room so the bar stays at the bottom.
    QSizePolicy room = WebBrowser1->sizePolicy();
    room.setRetainSizeWhenHidden(true);
    WebBrowser1->setSizePolicy(room);
    hl->addWidget(WebBrowser1, 1);
    WebInfo = new QWidget;
    WebInfo->setObjectName("WebInfo");
    auto* wl = new QHBoxLayout(WebInfo);
    Text14 = new QLabel("Youtube demonstration  (20 minutes)");
    Text14->setObjectName("Text14");
    Image61 = new QPushButton;
    Image61->setObjectName("Image61");
    Image61->setIcon(QIcon(QPixmap::fromImage(MakeButtonIcon(ButtonIcon::Tour))));
    Image61->setIconSize(QSize(40, 40));
    wl->addWidget(Text14, 1);
    wl->addWidget(Image61);
    hl->addWidget(WebInfo);

    TabItem2 = new QWidget;
    TabItem2->setObjectName("TabItem2");
    Memo1 = new QWidget(TabItem2);
    Memo1->setObjectName("Memo1");
}
