// The link buttons as the user meets them: a click, the check against a local
// server, what the browser was asked to open and what the window then shows.

#include "app/Services.h"
#include "app/panels/LinksPanel.h"
#include "astro/Planets.h"
#include "kit/thread/WorkerRegistry.h"
#include "stars/Stars.h"
#include "tests/app/FormFixture.h"
#include "tests/support/HttpTestServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGraphicsOpacityEffect>
#include <QSettings>

using kvl::test::answer;
using kvl::test::HttpTestServer;

namespace {

class LinksFormTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        if (IsSkipped())
            return;
        kvl::HttpClient::allowRequests();
        LinksPanel::UrlOpener = [this](const QUrl& url) {
            opened << url.toString();
            return true;
        };
        pointServicesAt(server.url().toString());
        server.setDefaultAnswer(answer(200, ""));
    }
    void TearDown() override {
        waitForLinks();
        FormTest::TearDown();
        kvl::test::PointServicesAtLoopback();
    }
    void pointServicesAt(const QString& base) {
        {
            QSettings ini(DataFilePath("Services.ini"), QSettings::IniFormat);
            for (const char* key : {"Encyclopedia", "WeatherMap", "SpaceWeatherHome", "DemoVideo"})
                ini.setValue(QStringLiteral("Services/") + key, base);
        }
        ReloadServices();
    }
    // Runs the main loop until every link worker has handed over and ended.
    bool waitForLinks(int ms = 20000) {
        QDeadlineTimer deadline(ms);
        while (kvl::WorkerRegistry::instance().runningWorkers() > 0) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        QCoreApplication::processEvents();
        return true;
    }
    // A left click in the middle of a button of the GLOBE page.
    void clickOnGlobe(kit::Node* button) {
        const QPointF at = button->LocalToAbsolute(button->LocalRect().center());
        form->GlobeLayer->MouseDown(at, Qt::LeftButton, Qt::LeftButton);
        form->GlobeLayer->MouseUp(at, Qt::LeftButton, Qt::NoButton);
    }
    void expectLinksOn(bool on) {
        EXPECT_EQ(form->Image2->Enabled(), on);
        EXPECT_EQ(form->Image22->Enabled(), on);
        EXPECT_EQ(form->Image61->isEnabled(), on);
        EXPECT_EQ(form->Text1->Text() == "No Internet", !on);
        EXPECT_EQ(form->RecText5->Text() == "No Internet", !on);
        EXPECT_EQ(form->Text14->text() == "No Internet", !on);
        EXPECT_EQ(form->Image43->Visible(), !on);
    }
    double videoButtonOpacity() const {
        return qobject_cast<QGraphicsOpacityEffect*>(form->Image61->graphicsEffect())->opacity();
    }

    HttpTestServer server;
    QStringList opened;
};

TEST_F(LinksFormTest, TheSameLinkTwiceOpensOnceAndIsStillCheckedTwice) {
    TForm1& f = make();
    f.Image2->SetOpacity(1); // a pick lit it
    f.Image22->SetOpacity(1);
    const QString page = server.url("/wiki/Vega").toString();
    InfoLink = page;
    clickOnGlobe(f.Image2);
    EXPECT_DOUBLE_EQ(f.Image2->Opacity(), 0.5);
    EXPECT_DOUBLE_EQ(f.Image22->Opacity(), 0.5);
    ASSERT_TRUE(waitForLinks());
    f.Image22->OnClick(f.Image22); // the SKY twin opens the same link
    ASSERT_TRUE(waitForLinks());
    EXPECT_EQ(opened, QStringList{page});
    EXPECT_EQ(OpenedLinks, (QStringList{"START", page}));
    EXPECT_EQ(server.requestCount("HEAD"), 2);
    expectLinksOn(true);

    // Once the service is gone the same link shows "No Internet".
    server.setDefaultAnswer(answer(404, ""));
    clickOnGlobe(f.Image2);
    ASSERT_TRUE(waitForLinks());
    EXPECT_EQ(server.requestCount("HEAD"), 3);
    expectLinksOn(false);
}

TEST_F(LinksFormTest, AnAnswerOf400OrMoreCountsAsNoConnection) {
    struct Case {
        int status;
        bool reachable;
    };
    for (const Case c : {Case{200, true}, Case{404, false}}) {
        SCOPED_TRACE(c.status);
        OpenedLinks = QStringList{"START"};
        opened.clear();
        TForm1& f = make();
        server.setDefaultAnswer(answer(c.status, ""));
        InfoLink = server.url("/wiki/Aurora").toString();
        clickOnGlobe(f.Image2);
        ASSERT_TRUE(waitForLinks());
        expectLinksOn(c.reachable);
        EXPECT_EQ(opened.size(), c.reachable ? 1 : 0);
        EXPECT_EQ(OpenedLinks.size(), c.reachable ? 2 : 1);
    }
}

TEST_F(LinksFormTest, WithoutNetworkTheButtonsGoOffAndAFurtherClickDoesNothing) {
    TForm1& f = make();
    pointServicesAt("http://127.0.0.1:9"); // nothing listens there
    InfoLink = "http://127.0.0.1:9/wiki/Aurora";
    clickOnGlobe(f.Image2);
    ASSERT_TRUE(waitForLinks());
    expectLinksOn(false);
    EXPECT_TRUE(opened.isEmpty());

    f.Text1->SetText("later text");
    InfoLink = server.url("/wiki/Aurora").toString(); // reachable, but the links are off
    f.Image22->OnClick(f.Image22);
    f.Image68->OnClick(f.Image68);
    EXPECT_EQ(kvl::WorkerRegistry::instance().runningWorkers(), 0);
    ASSERT_TRUE(waitForLinks());
    EXPECT_EQ(server.requestCount("HEAD"), 0);
    EXPECT_EQ(f.Text1->Text(), "later text");
    EXPECT_TRUE(opened.isEmpty());
}

// An edited services file may hold any scheme; only web addresses leave the program.
TEST_F(LinksFormTest, AnAddressThatIsNotHttpIsNeitherCheckedNorOpened) {
    TForm1& f = make();
    for (const char* address :
         {"file:///etc/passwd", "javascript:alert(1)", "ftp://127.0.0.1/x", ""}) {
        SCOPED_TRACE(address);
        if (*address) { // an empty key keeps the default service
            pointServicesAt(QString::fromUtf8(address));
            f.Image61->click();
        }
        InfoLink = QString::fromUtf8(address);
        clickOnGlobe(f.Image2);
        ASSERT_TRUE(waitForLinks());
    }
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(OpenedLinks, QStringList{"START"});
    expectLinksOn(true);
    EXPECT_TRUE(f.WebInfo->isVisibleTo(f.TabItem4));
}

TEST_F(LinksFormTest, TheWeatherButtonOpensTheMapOfTheObserver) {
    TForm1& f = make();
    Observer.latitude = 69.6622;
    Observer.Longitude = 18.9419;
    f.Image67->OnClick(f.Image67);
    EXPECT_DOUBLE_EQ(f.Image67->Opacity(), 0.5);
    ASSERT_TRUE(waitForLinks());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].endsWith("/en/map/weather/69.660,18.940")) << opened[0].toStdString();
    EXPECT_EQ(InfoLink, opened[0]);
}

TEST_F(LinksFormTest, TheSpaceWeatherButtonOpensTheCentresHomePage) {
    TForm1& f = make();
    f.Image68->OnClick(f.Image68);
    EXPECT_DOUBLE_EQ(f.Image68->Opacity(), 0.5);
    ASSERT_TRUE(waitForLinks());
    EXPECT_EQ(opened, QStringList{server.url("/").toString()});
}

TEST_F(LinksFormTest, AReachableVideoHidesTheBarAndDimsItsButton) {
    TForm1& f = make();
    f.WebInfo->setVisible(true);
    f.Image61->click();
    EXPECT_DOUBLE_EQ(videoButtonOpacity(), 0.5);
    ASSERT_TRUE(waitForLinks());
    EXPECT_EQ(opened, QStringList{server.url().toString()});
    EXPECT_FALSE(f.WebInfo->isVisibleTo(f.TabItem4));

    // The info buttons do not hide the video bar.
    f.WebInfo->setVisible(true);
    InfoLink = server.url("/wiki/Moon").toString();
    clickOnGlobe(f.Image2);
    ASSERT_TRUE(waitForLinks());
    EXPECT_EQ(opened.size(), 2);
    EXPECT_TRUE(f.WebInfo->isVisibleTo(f.TabItem4));
}

// Other panels open what they pick through the window.
TEST_F(LinksFormTest, OpenLinkSetsTheLinkAndOpensItOnce) {
    TForm1& f = make();
    const QString page = server.url("/satellite/?s=25544").toString();
    f.OpenLink(page, f.Image2);
    f.OpenLink(page, f.Image2);
    ASSERT_TRUE(waitForLinks());
    EXPECT_EQ(InfoLink, page);
    EXPECT_EQ(opened, QStringList{page});
}

// The encyclopedia key of the services file, with or without its "/wiki",
// is where the aurora, the bodies and the constellations link to.
TEST_F(LinksFormTest, EveryEncyclopediaLinkFollowsTheServicesFile) {
    pointServicesAt("https://wiki.test/wiki/");
    TForm1& f = make();
    EXPECT_EQ(InfoLink, "https://wiki.test/wiki/Aurora");
    EXPECT_EQ(kvl::Bodies[1].www, "https://wiki.test/wiki/Moon");
    f.LoadStarsAndConstellations();
    ASSERT_NE(ConstellationList, nullptr);
    EXPECT_TRUE(ConstellationList->www.startsWith("https://wiki.test/wiki/"))
        << ConstellationList->www.toStdString();
    EXPECT_FALSE(ConstellationList->www.contains("/wiki/wiki/"));
}

} // namespace
