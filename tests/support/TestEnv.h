#pragma once
// Test environment: every test program runs with HOME and XDG_CONFIG_HOME in a
// fresh temporary folder, so the data folder is <tmp>/Documents/Kvelary3D and
// never the user's.

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

// Readable QString values in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
// Window places and sizes as x,y wxh.
inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << p.x() << "," << p.y();
}
inline void PrintTo(const QSize& s, std::ostream* os) {
    *os << s.width() << "x" << s.height();
}
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
QT_END_NAMESPACE

namespace kvl::test {

// The temporary home of this test process.
QString homeDir();
// <home>/Documents/Kvelary3D
QString dataFolder();
// Removes and recreates the temporary home (a first run).
void resetHome();

// The path of a file of the repository, from its root ("tests/data/...").
QString repoPath(const QString& relative);
// Reads a file of the repository whole, unpacking a ".gz" one. False when it is
// missing or does not unpack.
bool ReadRepoFile(const QString& relative, QByteArray& bytes);
// The rows of a comma-separated file of the repository, without blank and '#'
// lines and rows of another column count; none when it is missing.
QList<QStringList> RepoCsvRows(const QString& relative, int columns);

// Writes a services file that sends every service to 127.0.0.1 (a port where
// nothing listens unless a test starts its own server there) and loads it.
void PointServicesAtLoopback(const QString& base = "http://127.0.0.1:9");

// A file's bytes as they are on disk (empty when it cannot be read), and a
// file made of exactly these bytes (false when it cannot be written).
QByteArray fileBytes(const QString& path);
bool putFileBytes(const QString& path, const QByteArray& bytes);

// True when a GUI application object exists (tests ran under an X server).
bool haveGui();

} // namespace kvl::test

// The contents of a data file the repository holds; the test fails when it is
// missing, since every clone carries it.
#define KVL_REPO_FILE(var, rel)                                                                    \
    QByteArray var;                                                                                \
    ASSERT_TRUE(::kvl::test::ReadRepoFile(rel, var))                                               \
        << "missing from the repository: " << QString(rel).toStdString()

#define KVL_REQUIRE_GUI()                                                                          \
    if (!::kvl::test::haveGui())                                                                   \
    GTEST_SKIP() << "needs an X server (run the suite with ./test)"
