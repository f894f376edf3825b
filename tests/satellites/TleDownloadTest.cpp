// One element-set download on its own, against the local server: only a body
// that holds element sets replaces "Satellites.txt"; every other answer leaves
// the old file as it was, byte for byte.

#include "satellites/form/TleDownload.h"
#include "kit/net/HttpClient.h"
#include "kit/rtl/TextFile.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TestEnv.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kvl::test::answer;
using kvl::test::HttpTestAnswer;
using kvl::test::HttpTestServer;

namespace {

// The marker keeps a file that is gone apart from an empty one, so a download that deleted the old
// file would fail the comparison.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

// Each case seeds a fresh folder with the old file, sets the server's two answers, runs one
// download and checks the outcome, the requests sent and the file left behind.
TEST(TleDownload, OnlyABodyWithElementSetsReplacesTheFile) {
    KVL_REPO_FILE(stations, "tests/data/tle/stations-2025-05.txt");
    KVL_REPO_FILE(alternates, "tests/data/tle/stations-2025-05_alternates.txt");
    HttpTestAnswer silent;
    silent.silent = true;
    HttpTestAnswer cut = answer(200, alternates);
    cut.truncateAfter = 300;
    HttpTestAnswer html = answer(200, "<!DOCTYPE html><html><body>Service busy</body></html>");
    html.contentType = "text/html";
    const QByteArray firstSetOnly = alternates.left(alternates.indexOf('\n', 200) + 1);
    QByteArray badChecksum = firstSetOnly;
    badChecksum[24 + 1 + 68] = badChecksum[24 + 1 + 68] == '0' ? '1' : '0';

    using O = TleDownloadOutcome;
    // head is the answer for the provider's root and get the one for the query. fetched tells
    // whether the query may go out at all: it is false in the two rows where the root gives no
    // good answer.
    struct Case {
        const char* name;
        HttpTestAnswer head, get;
        O outcome;
        bool fetched;
        bool writeFails = false;
    } cases[] = {
        {"new sets", answer(200, ""), answer(200, alternates), O::Saved, true},
        {"root refused", answer(404, ""), answer(200, alternates), O::Unreachable, false},
        {"root never answers", silent, answer(200, alternates), O::Unreachable, false},
        {"query 404", answer(200, ""), answer(404, alternates), O::QueryFailed, true},
        {"query 500", answer(200, ""), answer(500, "Internal error"), O::QueryFailed, true},
        {"an HTML page", answer(200, ""), html, O::QueryFailed, true},
        {"an empty body", answer(200, ""), answer(200, ""), O::QueryFailed, true},
        {"a notice", answer(200, ""), answer(200, "No GP data found\r\n"), O::QueryFailed, true},
        {"a wrong checksum", answer(200, ""), answer(200, badChecksum), O::QueryFailed, true},
        {"query cut off", answer(200, ""), cut, O::QueryFailed, true},
        {"query never answers", answer(200, ""), silent, O::QueryFailed, true},
        {"too large", answer(200, ""), answer(200, QByteArray(5 << 20, '1')), O::QueryFailed, true},
        {"one good set", answer(200, ""), answer(200, firstSetOnly), O::Saved, true},
        {"the write fails", answer(200, ""), answer(200, alternates), O::WriteFailed, true, true},
    };
    // One server serves all cases and its request log keeps growing, so the GET count below is
    // taken as a difference.
    HttpTestServer server;
    kvl::HttpClient::allowRequests();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir tmp;
        TleDownloadInput in;
        in.fileName = tmp.path() + "/Satellites.txt";
        in.providerRoot = server.url().toString() + "/";
        in.queryUrl = server.url("/NORAD/elements/gp.php?NAME=ISS&FORMAT=TLE").toString();
        in.userAgent = "NeutralAgent/3";
        // Short limits keep the silent cases quick. Even if both requests used up both limits, the
        // waits would come to 2 × (1000 + 400) = 2800 ms, inside the 5000 ms checked below.
        in.connectTimeoutMs = 1000;
        in.responseTimeoutMs = 400;
        ASSERT_TRUE(kvl::WriteFileAtomic(in.fileName, stations));
        server.setAnswer("/", c.head);
        server.setAnswer("/NORAD/elements/gp.php?NAME=ISS&FORMAT=TLE", c.get);
        const int getsBefore = server.requestCount("GET");
        // Set only after the old file is written, since the injector fails writes for every path.
        // It is cleared right after the run, or the next case could not write its own old file.
        if (c.writeFails)
            kvl::SetWriteFaultInjector([](const QString&) { return true; });
        QElapsedTimer t;
        t.start();
        const O outcome = RunTleDownload(in);
        kvl::SetWriteFaultInjector(nullptr);
        EXPECT_LT(t.elapsed(), 5000);
        EXPECT_EQ(int(outcome), int(c.outcome));
        // A good run expects one GET, not two: the request to the root is of another kind and does
        // not count here.
        EXPECT_EQ(server.requestCount("GET") - getsBefore, c.fetched ? 1 : 0);
        if (outcome == O::Saved) {
            // Saved as the program's text files are: CR LF after every line.
            const QByteArray want = QByteArray(c.get.body).replace("\n", "\r\n");
            // The bodies must use bare LF, as a CR LF in one would become CR CR LF here.
            EXPECT_EQ(readAll(in.fileName), want);
        } else {
            EXPECT_EQ(readAll(in.fileName), stations);
        }
    }
    // Checked over the whole log, so it covers the root requests as well as the queries.
    for (const kvl::test::HttpTestRequest& q : server.requests())
        EXPECT_EQ(q.userAgent, "NeutralAgent/3");
}
