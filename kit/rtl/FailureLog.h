#pragma once
// The program's one logging category. It is off by default, so the program
// writes nothing; a developer turns it on with
//   QT_LOGGING_RULES="kvelary.debug=true"
// A failing step is reported once, and again only after it has succeeded in
// between, so a step that fails every second does not flood the log.

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcKvelary)

namespace kit {

// Reports that the named step failed, with its reason, unless it already did
// so since its last success. Safe to call from any thread.
void ReportFailure(const QString& step, const QString& reason);
// The named step succeeded: its next failure is reported again.
void ReportSuccess(const QString& step);
// Forgets every step reported as failing, so that the next failure of each
// is reported: a new start in one process (each test of a test program).
void ForgetReportedFailures();
// The reason text of the exception being handled (inside a catch block).
QString CurrentExceptionText();

} // namespace kit
