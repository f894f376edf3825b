#pragma once
// The propagation of a whole list at one update moment, shared out over a
// pool of threads of its own when the list is long. Each record is worked by
// one thread only and nothing else is touched, so the records end exactly as
// PropagateSatellite one after the other leaves them; the caller waits, and
// only then reads them.

#include "satellites/Satelliteu.h"

#include <span>

namespace kvl {

// Below this many records the hand-over would cost more than it saves.
inline constexpr std::size_t kSatellitesPerSlice = 512;

// PropagateSatellite(*records[i], m, &where[i]) for every i, where[i] left
// all zero when the update gives that record no place; where holds at least
// as many entries as records.
void PropagateSatellites(std::span<Satellites_rec* const> records, const UpdateMoment& m,
                         std::span<SubPoint> where);

} // namespace kvl
