#pragma once
// Where things float over the globe. The Earth sphere of the scene has radius
// 0.5; the site and pole lines, the marks on them and the auroral ovals end a
// little above it, and the observer's mark and pointer higher still, so each
// stays visible over the other.

namespace kvl {

inline constexpr double kMarkLineRadius = 0.515;
inline constexpr double kObserverMarkRadius = 0.53;
inline constexpr double kObserverPointerRadius = 0.61;

} // namespace kvl
