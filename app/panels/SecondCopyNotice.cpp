#include "app/panels/SecondCopyNotice.h"

#include <QMessageBox>
#include <QSocketNotifier>
#include <memory>
#include <unistd.h>

QString SecondCopyText(const QString& dataFolder) {
    return QStringLiteral("Kvelary 3D is already running with this data folder:\n%1\n\n"
                          "This copy ends without changing any of its files.")
        .arg(dataFolder);
}

int ShowSecondCopyNotice(const QString& dataFolder, int sessionEnd) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Kvelary 3D"), SecondCopyText(dataFolder),
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("SecondCopyNotice"));
    std::unique_ptr<QSocketNotifier> notifier;
    if (sessionEnd >= 0) {
        notifier = std::make_unique<QSocketNotifier>(sessionEnd, QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, &box,
                         [&box, &notifier, sessionEnd] {
                             char c;
                             [[maybe_unused]] const ssize_t n = ::read(sessionEnd, &c, 1);
                             notifier->setEnabled(false);
                             box.reject();
                         });
    }
    box.exec();
    return 1;
}
