#include "kit/widgets/FileTextBrowser.h"

#include "kit/rtl/BoundedRead.h"

#include <QTextDocument>
#include <QUrl>

namespace kit {

QVariant FileTextBrowser::loadResource(int type, const QUrl& name) {
    QUrl url = name;
    if (url.isRelative()) {
        // A picture is named relative to the page; before the first page
        // there is nothing to resolve it against but the document's base.
        const QUrl base = source().isEmpty() ? document()->baseUrl() : source();
        url = base.resolved(name);
    }
    // The built-in resources are the program's own and never a device.
    if (url.scheme() == QLatin1String("qrc"))
        return QTextBrowser::loadResource(type, name);
    if (!url.isLocalFile() && !url.scheme().isEmpty())
        return {};
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.path();
    const qint64 bound = type == QTextDocument::ImageResource ? PictureFileBound : HelpPageBound;
    QByteArray bytes;
    if (ReadRegularFile(path, bound, bytes) != BoundedRead::Read)
        return {};
    return bytes;
}

} // namespace kit
