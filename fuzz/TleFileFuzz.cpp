// "Satellites.txt" as a download or the user leaves it: read record by record
// as the loader does, and each satellite the reader accepts propagated, placed
// and given a ground track.

#include "fuzz/FuzzSupport.h"
#include "satellites/Satelliteu.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using kvl::fuzz::Check;
    const QStringList lines = kvl::fuzz::LinesOf(kvl::fuzz::BytesOf(data, size));
    HoldsElementSet(lines);
    for (int i = 0; i < lines.size(); i += 3) {
        Satellites_rec s;
        ReadTleRecord(lines[i], lines.value(i + 1), lines.value(i + 2), s);
        if (!s.Unusable.isEmpty())
            continue;
        // What reaches the propagator is an orbit it can work with.
        Check(s.SatRec.Ecco >= 0 && s.SatRec.Ecco < 1, "accepted an eccentricity outside [0, 1)");
        Check(std::isfinite(s.SatRec.JDSatEpoch), "accepted an epoch that is no date");
        const kvl::TDateTime epoch = s.SatRec.JDSatEpoch - 2415018.5;
        PropagateSatellite(s, epoch + 0.5, 69.65, 18.96, 0);
        PropagateSatellite(s, epoch + 0.5 + 1 / 86400.0, -33.9, 18.4, 100);
        GroundTrackNode* track = BuildGroundTrack(s, epoch + 0.5, 1.0 / 12742);
        int nodes = 0;
        for (const GroundTrackNode* n = track; n; n = n->Next)
            ++nodes;
        Check(nodes <= 2 * kGroundTrackMaxHalfMinutes + 1, "ground track longer than its bound");
        FreeGroundTrackNodes(track);
    }
    return 0;
}
