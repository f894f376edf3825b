#include "kit/rtl/FailureLog.h"

#include <QMutex>
#include <QSet>
#include <exception>

// Only debug messages are written to it, and debug is off unless a rule turns it on.
Q_LOGGING_CATEGORY(lcKvelary, "kvelary", QtInfoMsg)

namespace kit {
namespace {
QMutex& failingMutex() {
    static QMutex m;
    return m;
}
QSet<QString>& failingSteps() {
    static QSet<QString> s;
    return s;
}
} // namespace

void ReportFailure(const QString& step, const QString& reason) {
    {
        QMutexLocker lock(&failingMutex());
        if (failingSteps().contains(step))
            return;
        failingSteps().insert(step);
    }
    qCDebug(lcKvelary).noquote() << step << "failed:" << reason;
}

void ReportSuccess(const QString& step) {
    QMutexLocker lock(&failingMutex());
    failingSteps().remove(step);
}

void ForgetReportedFailures() {
    QMutexLocker lock(&failingMutex());
    failingSteps().clear();
}

QString CurrentExceptionText() {
    try {
        throw;
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown exception");
    }
}

} // namespace kit
