#pragma once
// The forecast texts of our own in today's layout, kept with the parser's tests
// and served whole by the window's and the download's tests.

#include "tests/support/TestEnv.h"

#include <QByteArray>
#include <QFile>
#include <gtest/gtest.h>

inline QByteArray fixtureBytes(const char* name) {
    QFile f(kvl::test::repoPath(QStringLiteral("tests/spaceweather/data/") + QLatin1String(name)));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}
