#pragma once
// A made-up oval for the sky pictures' tests: both boundaries on circles of
// latitude round the geographic pole, the samples a longitude step apart, with
// a chosen sample on a chosen meridian, so which piece stands where in a
// site's sky is known without the models.

#include "spaceweather/OvalMeshes.h"

#include <vector>

namespace kvl::test {

inline std::vector<TOvalPoint> SyntheticOval(double equatorward, double poleward,
                                             int sampleOnMeridian, double meridian) {
    std::vector<TOvalPoint> p(OvalPointCount);
    for (int i = 0; i < OvalSampleCount; ++i) {
        // Magnetic local time runs against longitude, 1.5 degrees a sample.
        const float lon = float(meridian - 1.5 * (i - sampleOnMeridian));
        p[size_t(i)] = {float(equatorward), lon};
        p[size_t(OvalSampleCount + i)] = {float(poleward), lon};
    }
    return p;
}

inline constexpr double TromsoLatitude = 69.65, TromsoLongitude = 18.96;

} // namespace kvl::test
