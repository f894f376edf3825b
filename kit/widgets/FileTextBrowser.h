#pragma once
// A text browser for pages in local files that the user may replace: the page
// and every picture it shows are read through the bounded reader, so a pipe,
// a device or a huge file named by the page (or in its place) is refused at
// once instead of freezing the window while it is read.

#include <QTextBrowser>

namespace kit {

class FileTextBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    // A page or style sheet up to HelpPageBound, a picture up to PictureFileBound;
    // a refused file gives nothing, as a missing one does.
    QVariant loadResource(int type, const QUrl& name) override;
};

} // namespace kit
