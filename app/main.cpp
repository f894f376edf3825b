// Kvelary 3D: where and when the aurora can be seen.
#include "app/DataFiles.h"
#include "app/DataFolderLock.h"
#include "app/LeftOverTemporaries.h"
#include "app/SessionSignals.h"
#include "app/form/TForm1.h"
#include "app/panels/SecondCopyNotice.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QThreadPool>
#include <unistd.h>

int main(int argc, char** argv) {
    // Before anything else: from here on the end of the session is a request
    // to close, however early it comes.
    const int sessionEnd = InstallSessionSignals();

    QApplication app(argc, argv);
    QApplication::setApplicationName("Kvelary3D");
    // Qt's painting and picture conversions share out large areas to the
    // global pool; its threads would sit idle for half a minute after each
    // burst (a refresh, a tab's pictures). Two seconds keeps them through a
    // burst and lets them go when the program is idle.
    QThreadPool::globalInstance()->setExpiryTimeout(2000);

    // Before the folder is read or written at all; held until the program ends.
    DataFolderLock lock(DataFolderPath());
    switch (lock.take()) {
    case FolderLock::HeldByAnother:
        return ShowSecondCopyNotice(DataFolderPath(), sessionEnd);
    case FolderLock::Held:
        RemoveLeftOverTemporaries(DataFolderPath());
        break;
    case FolderLock::Unavailable:
        // A folder no lock can be made in cannot be saved to either: the
        // write probe finds that and the status line says so.
        break;
    }
    TForm1 form;

    if (sessionEnd >= 0) {
        auto* notifier = new QSocketNotifier(sessionEnd, QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &form,
                         [&form, notifier, sessionEnd] {
                             char c;
                             [[maybe_unused]] const ssize_t n = ::read(sessionEnd, &c, 1);
                             notifier->setEnabled(false);
                             form.close();
                         });
    }

    form.show();
    return app.exec();
}
