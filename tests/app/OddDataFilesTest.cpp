// Pipes, devices, huge files and folders where the data folder's files belong:
// the window still comes, says which files it could not read, and leaves each
// of them exactly as it was through the run and the close.

#include "app/DataFiles.h"
#include "tests/app/FormFixture.h"
#include "tests/support/OddFiles.h"

#include <QDir>
#include <QFileInfo>

using namespace kvl;

namespace {
// Read at creation, read at the first showing, and written at the close.
const QStringList OddNames = {"KVLRLOCC.txt", "KVLRINIF.txt",           "KVLRFCST.txt",
                              "Message.txt",  "EarthMap_2048x1024.png", "Kp3DsDecimal.txt"};
} // namespace

TEST_F(FormTest, OddThingsInPlaceOfTheDataFilesAreSaidAndLeftAsTheyWere) {
    for (test::OddFile kind : test::AllOddFiles()) {
        SCOPED_TRACE(test::OddFileName(kind));
        form.reset();
        test::resetHome();
        test::PointServicesAtLoopback();
        make().close(); // a first run installs the files
        form.reset();
        QMap<QString, QString> before;
        for (const QString& name : OddNames) {
            ASSERT_TRUE(test::MakeOddFile(kind, DataFilePath(name)));
            before[name] = test::OddFileIdentity(DataFilePath(name));
        }

        TForm1& f = make();
        activate();
        tick();
        EXPECT_EQ(f.Text1->Text(), QString("Cannot read KVLRLOCC.txt, KVLRINIF.txt, KVLRFCST.txt, "
                                           "Message.txt, EarthMap_2048x1024.png: kept as it is"));
        f.SaveButtonClick(nullptr);
        EXPECT_TRUE(f.Label11->Text().startsWith(
            "Not saved: KVLRLOCC.txt (unreadable at start, kept as it is), KVLRINIF.txt "
            "(unreadable at start, kept as it is)"))
            << f.Label11->Text().toStdString();
        f.close();
        form.reset();
        for (const QString& name : OddNames)
            EXPECT_EQ(test::OddFileIdentity(DataFilePath(name)), before[name])
                << name.toStdString();
        // Nothing was left beside them either.
        EXPECT_EQ(QDir(DataFolderPath()).entryList({".*.*"}, QDir::Files | QDir::Hidden),
                  QStringList());
    }
}
