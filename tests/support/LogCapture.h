#pragma once
// Records every message the program writes while it lives, with its category,
// from any thread; the previous handler comes back at its end.

#include <QLoggingCategory>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace kvl::test {

class LogCapture {
public:
    // rules as for QLoggingCategory::setFilterRules, e.g. "kvelary.debug=true".
    explicit LogCapture(const QString& rules) {
        QLoggingCategory::setFilterRules(rules);
        current() = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
        QLoggingCategory::setFilterRules(QString());
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // "category: text" of every message so far.
    QStringList lines() const {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }
    // How many messages contain the text.
    int count(const QString& text) const {
        QMutexLocker lock(&m_mutex);
        int n = 0;
        for (const QString& l : m_lines)
            n += l.contains(text) ? 1 : 0;
        return n;
    }

private:
    static LogCapture*& current() {
        static LogCapture* c = nullptr;
        return c;
    }
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& text) {
        LogCapture* c = current();
        if (!c)
            return;
        QMutexLocker lock(&c->m_mutex);
        c->m_lines << QString::fromUtf8(context.category ? context.category : "") +
                          QStringLiteral(": ") + text;
    }

    mutable QMutex m_mutex;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

} // namespace kvl::test
