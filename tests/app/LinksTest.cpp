// The web addresses without a window: how each is built from its service key,
// which addresses may be opened at all, the opened-once list under concurrent
// workers, and the reachability check against a local server.

#include "app/Links.h"
#include "app/SiteRules.h"
#include "app/panels/LinksPanel.h"
#include "kit/net/HttpClient.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TestEnv.h"

#include <QTcpServer>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using kvl::test::answer;
using kvl::test::HttpTestServer;

TEST(Links, EachAddressGetsItsPathOnceWhateverTheKeyEndsWith) {
    struct Case {
        const char* what;
        QString got, want;
    };
    const Case cases[] = {
        {"satellite, bare host", SatelliteInfoLink("https://www.n2yo.com", 25544),
         "https://www.n2yo.com/satellite/?s=25544"},
        {"satellite, an older key with the path",
         SatelliteInfoLink("https://www.n2yo.com/satellite/?s=", 25544),
         "https://www.n2yo.com/satellite/?s=25544"},
        {"satellite, trailing slash", SatelliteInfoLink("http://127.0.0.1:9/", 7),
         "http://127.0.0.1:9/satellite/?s=7"},
        {"satellite, path prefix", SatelliteInfoLink("https://mirror.test/sat", 43013),
         "https://mirror.test/sat/satellite/?s=43013"},
        {"encyclopedia, bare host", EncyclopediaLink("https://en.m.wikipedia.org", "Aurora"),
         "https://en.m.wikipedia.org/wiki/Aurora"},
        {"encyclopedia, key ends in /wiki/", EncyclopediaLink("https://wiki.test/wiki/", "Vega"),
         "https://wiki.test/wiki/Vega"},
        {"encyclopedia site for the bodies and figures", EncyclopediaSite("https://wiki.test/wiki"),
         "https://wiki.test"},
        {"weather, Tromsø", WeatherMapLink("https://www.windy.com", 69.6622, 18.9419),
         "https://www.windy.com/en/map/weather/69.660,18.940"},
        {"weather, south and west", WeatherMapLink("https://w.test/", -33.8688, -151.2093),
         "https://w.test/en/map/weather/-33.870,-151.200"},
        {"weather, near zero", WeatherMapLink("https://w.test", 0.00049, 5),
         "https://w.test/en/map/weather/0.000,5.000"},
        {"space weather, bare host", SpaceWeatherHomeLink("https://www.swpc.noaa.gov"),
         "https://www.swpc.noaa.gov/"},
        {"space weather, a page of its own", SpaceWeatherHomeLink("https://sw.test/home/"),
         "https://sw.test/home/"},
        {"video, the whole address", DemoVideoLink(" https://video.test/v/abc "),
         "https://video.test/v/abc"},
        {"reverse geocoding, key with the path",
         ReverseGeocodingLink("https://map.test/ui/reverse.html", 69.6496, 18.9553),
         "https://map.test/ui/reverse.html?format=html&lat=69.65000&lon=18.96000&zoom=10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.want);
    }
}

TEST(Links, OnlyHttpAndHttpsAddressesWithAHostAreWebAddresses) {
    struct Case {
        const char* address;
        bool web;
    };
    const Case cases[] = {
        {"https://en.m.wikipedia.org/wiki/Aurora", true},
        {"http://127.0.0.1:9/en/map/weather/69.660,18.940", true},
        {"HTTPS://EXAMPLE.TEST/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.test", false},
        {"ftp://files.test/x", false},
        {"smb://share/x", false},
        {"/wiki/Aurora", false},
        {"en.m.wikipedia.org/wiki/Aurora", false},
        {"http://", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(IsWebAddress(QString::fromUtf8(c.address)), c.web);
    }
}

// Several link workers claiming the same addresses at once: each address is
// claimed by exactly one of them and written to the list once.
TEST(Links, EachAddressIsClaimedOnceAmongConcurrentWorkers) {
    QStringList opened{"START"};
    std::atomic<int> claims{0};
    constexpr int kAddresses = 200;
    std::vector<std::thread> workers;
    for (int w = 0; w < 8; ++w)
        workers.emplace_back([&] {
            for (int i = 0; i < kAddresses; ++i)
                if (ClaimLinkOnce(opened, QStringLiteral("https://p.test/%1").arg(i)))
                    ++claims;
        });
    for (auto& t : workers)
        t.join();
    EXPECT_EQ(claims.load(), kAddresses);
    EXPECT_EQ(opened.size(), kAddresses + 1);
    EXPECT_EQ(opened.first(), "START");
    EXPECT_EQ(opened.removeDuplicates(), 0);
}

TEST(Links, ReachableMeansAWholeAnswerBelow400) {
    kvl::HttpClient::allowRequests();
    HttpTestServer server;
    struct Case {
        int status;
        bool reachable;
    };
    const Case cases[] = {{200, true},  {204, true},  {304, true},  {399, true},
                          {400, false}, {404, false}, {500, false}, {503, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        server.setDefaultAnswer(answer(c.status, ""));
        EXPECT_EQ(UrlReachable(server.url("/page").toString()), c.reachable);
    }
    EXPECT_EQ(server.requestCount("HEAD"), int(std::size(cases)));
    EXPECT_EQ(server.requestCount("GET"), 0);

    // Nothing listening.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 dead = probe.serverPort();
    probe.close();
    EXPECT_FALSE(UrlReachable(QStringLiteral("http://127.0.0.1:%1/").arg(dead)));
}
