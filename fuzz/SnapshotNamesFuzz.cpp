// Site names from the sites file become the names of the tour's pictures:
// whatever the file holds, each name stays a plain file of the Snapshots
// folder.

#include "app/DataFiles.h"
#include "app/SiteRules.h"
#include "app/Tour.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList lines = kvl::fuzz::LinesOf(kvl::fuzz::BytesOf(data, size));
    QStringList names;
    for (const Station_rec& site : ParseLocations(lines))
        names << site.Name;
    // The raw lines too: a name the reader would refuse may still be typed.
    names << lines;
    for (const QString& site : names) {
        const QString stem = SnapshotStem(site);
        kvl::fuzz::Check(!stem.isEmpty() && stem.size() <= SnapshotStemMaxLength,
                         "stem empty or too long");
        kvl::fuzz::Check(!stem.startsWith('.') && !stem.startsWith(' ') && !stem.endsWith(' '),
                         "stem hides the file or ends in a blank");
        for (QChar c : stem)
            kvl::fuzz::Check(SiteNameCharAllowed(c), "stem holds a character a name may not");
        for (int tab : {int(tabGlobe), int(tabSky), int(tabSun)})
            kvl::fuzz::Check(TourPictureName(tab, site).toUtf8().size() < 256,
                             "picture name too long for the file system");
    }
    return 0;
}
