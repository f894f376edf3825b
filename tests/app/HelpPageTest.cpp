// The help page on the "?" tab: what its first showing writes into the data
// folder, what later runs leave alone, and the built-in page and figures.

#include "app/HelpPage.h"
#include "kit/rtl/BoundedRead.h"
#include "tests/app/FormFixture.h"
#include "tests/support/OddFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>

namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QString inData(const QString& name) {
    return kvl::test::dataFolder() + "/" + name;
}

class HelpPageTest : public FormTest {
protected:
    TForm1& showHelpTab() {
        TForm1& f = form ? *form : make();
        activate();
        tick();
        f.TabControl1->setCurrentIndex(tabHelp);
        return f;
    }
};

TEST_F(HelpPageTest, TheFirstShowingWritesThePageAndItsFiguresAndShowsIt) {
    TForm1& f = showHelpTab();
    EXPECT_TRUE(HelpLoaded);
    EXPECT_EQ(bytesOf(inData("web92acom.html")), bytesOf(":/WEB"));
    for (int i = 1; i <= 18; ++i) {
        SCOPED_TRACE(i);
        const QString figure = inData(QStringLiteral("Figure%1i.png").arg(i));
        EXPECT_EQ(bytesOf(figure), bytesOf(QStringLiteral(":/PngImage_%1").arg(i)));
        EXPECT_FALSE(QImage(figure, "PNG").isNull());
    }
    EXPECT_EQ(f.Label56->text(), "file://" + kvl::test::dataFolder() + "/web92acom.html");
    EXPECT_TRUE(f.Label56->isHidden());
    EXPECT_FALSE(f.WebBrowser1->isHidden());
    EXPECT_FALSE(f.WebInfo->isHidden());
    EXPECT_TRUE(f.WebBrowser1->toPlainText().contains("Kp indicator"));
    EXPECT_EQ(f.WebBrowser1->source(), QUrl::fromLocalFile(inData("web92acom.html")));

    // Later visits in the same run install nothing again.
    QFile::remove(inData("Figure1i.png"));
    f.TabControl1->setCurrentIndex(1);
    f.TabControl1->setCurrentIndex(tabHelp);
    EXPECT_FALSE(QFileInfo::exists(inData("Figure1i.png")));
}

TEST_F(HelpPageTest, ALaterRunWritesNothingAndKeepsAnEditedPage) {
    QDir().mkpath(kvl::test::dataFolder());
    const QByteArray edited = "<html><body><p>My own notes on the aurora</p></body></html>";
    {
        QFile page(inData("web92acom.html"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write(edited);
    }
    TForm1& f = showHelpTab();
    EXPECT_EQ(bytesOf(inData("web92acom.html")), edited);
    for (int i = 1; i <= 18; ++i)
        EXPECT_FALSE(QFileInfo::exists(inData(QStringLiteral("Figure%1i.png").arg(i)))) << i;
    EXPECT_TRUE(f.WebBrowser1->toPlainText().contains("My own notes"));
    EXPECT_FALSE(f.WebBrowser1->isHidden());
}

// A figure that cannot be written (here a folder in its place, as a full disk
// would) leaves the page unwritten, so the next run installs everything.
TEST(HelpPage, APageIsWrittenOnlyWithAllItsFigures) {
    kvl::test::resetHome();
    const QString folder = kvl::test::dataFolder();
    ASSERT_TRUE(QDir().mkpath(folder + "/Figure7i.png"));
    EXPECT_FALSE(InstallHelpPage(folder));
    EXPECT_FALSE(QFileInfo::exists(folder + "/web92acom.html"));
    EXPECT_TRUE(QFileInfo::exists(folder + "/Figure18i.png"));

    ASSERT_TRUE(QDir(folder + "/Figure7i.png").removeRecursively());
    EXPECT_TRUE(InstallHelpPage(folder));
    EXPECT_TRUE(QFileInfo(folder + "/Figure7i.png").isFile());
    EXPECT_TRUE(QFileInfo::exists(folder + "/web92acom.html"));
    EXPECT_FALSE(InstallHelpPage(folder)); // there now: nothing is written
}

// The built-in page shows exactly the 18 built-in figures, which stay small.
TEST(HelpPage, ThePageShowsEveryBuiltInFigureAndTheyStaySmall) {
    const QString page = QString::fromUtf8(bytesOf(":/WEB"));
    QSet<QString> shown;
    const QRegularExpression img(QStringLiteral("<img src=\"([^\"]+)\""));
    for (auto m = img.globalMatch(page); m.hasNext();)
        shown.insert(m.next().captured(1));
    QSet<QString> figures;
    qint64 total = 0;
    for (int i = 1; i <= 18; ++i) {
        figures.insert(HelpFigureFile(i));
        const QByteArray png = bytesOf(QStringLiteral(":/PngImage_%1").arg(i));
        EXPECT_FALSE(QImage::fromData(png, "PNG").isNull()) << i;
        total += png.size();
    }
    EXPECT_EQ(shown, figures);
    EXPECT_LT(total, 2 * 1024 * 1024);
}

} // namespace

namespace {
// Neither the page nor a figure in the data folder may hold the "?" tab: a
// pipe, a device or a huge file in their place is refused and left alone.
TEST_F(HelpPageTest, APageThatCannotBeReadIsSaidAndKept) {
    for (kvl::test::OddFile kind : kvl::test::AllOddFiles()) {
        SCOPED_TRACE(kvl::test::OddFileName(kind));
        form.reset();
        kvl::test::resetHome();
        ASSERT_TRUE(kvl::test::MakeOddFile(kind, inData("web92acom.html")));
        const QString before = kvl::test::OddFileIdentity(inData("web92acom.html"));
        TForm1& f = showHelpTab();
        EXPECT_EQ(f.Label56->text(), "Cannot read web92acom.html: kept as it is");
        EXPECT_FALSE(f.Label56->isHidden());
        EXPECT_TRUE(f.WebBrowser1->isHidden());
        EXPECT_EQ(kvl::test::OddFileIdentity(inData("web92acom.html")), before);
    }
}

TEST_F(HelpPageTest, APageOverItsBoundIsRefusedAndOneWithinIsShown) {
    QDir().mkpath(kvl::test::dataFolder());
    const QByteArray head = "<html><body><p>Notes</p>";
    const QByteArray tail = "</body></html>";
    for (qint64 size : {kit::HelpPageBound, kit::HelpPageBound + 1}) {
        SCOPED_TRACE(size);
        QByteArray page = head + QByteArray(size - head.size() - tail.size(), ' ') + tail;
        ASSERT_TRUE(kvl::test::putFileBytes(inData("web92acom.html"), page));
        form.reset();
        TForm1& f = showHelpTab();
        EXPECT_EQ(f.WebBrowser1->isHidden(), size > kit::HelpPageBound);
        EXPECT_EQ(f.WebBrowser1->toPlainText().contains("Notes"), size <= kit::HelpPageBound);
    }
}

TEST_F(HelpPageTest, AFigureThatCannotBeReadIsLeftOutAndTheOthersShow) {
    TForm1& f = showHelpTab(); // installs the page and its figures
    for (kvl::test::OddFile kind : kvl::test::AllOddFiles()) {
        SCOPED_TRACE(kvl::test::OddFileName(kind));
        ASSERT_TRUE(kvl::test::MakeOddFile(kind, inData("Figure1i.png")));
        const QString before = kvl::test::OddFileIdentity(inData("Figure1i.png"));
        // As the page's layout asks for its pictures: by the names the page gives.
        EXPECT_FALSE(f.WebBrowser1->loadResource(QTextDocument::ImageResource, QUrl("Figure1i.png"))
                         .isValid());
        const QVariant other =
            f.WebBrowser1->loadResource(QTextDocument::ImageResource, QUrl("Figure2i.png"));
        EXPECT_EQ(other.toByteArray(), bytesOf(":/PngImage_2"));
        EXPECT_EQ(kvl::test::OddFileIdentity(inData("Figure1i.png")), before);
    }
}
} // namespace
