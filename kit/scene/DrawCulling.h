#pragma once
// Work the software rasterizer would do for pixels that never change, found
// beforehand on the CPU. Each test is conservative: it leaves out only what
// cannot reach the picture, so a frame drawn with it is the frame drawn
// without it.
//  - occlusion: an opaque sphere that fills the whole view hides every object
//    lying wholly beyond the farthest point of it that can be seen (the star
//    spheres behind a zoomed-in Earth);
//  - dark side: a layer shown only past the terminator needs only the
//    triangles that reach it (none in the midnight sun).
#include "kit/scene/Mat4.h"
#include "kit/scene/MeshData.h"
#include "kit/scene/Scene3D.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kit {

// Where the dark-side layer starts to show: the cosine of the Sun's angle from
// the surface normal above which it adds nothing. The renderer's shader and
// the triangle choice below share it.
inline constexpr double kDarkSideEnd = 0.05;

// The radius of the largest ball inside a built-in sphere of unit radius made
// of `axes` by `height` facets (its flat faces lie inside the true sphere).
double sphereInnerRadius(int axes, int height);

// The eye and the rays through the four corners of a width x height view,
// worked out once a frame (each ray costs a walk up the camera's frames).
struct ViewCorners {
    Vec3 eye;
    Ray3D rays[4];
};
ViewCorners viewCorners(const Scene3D& scene, double width, double height);

// The farthest distance from the eye at which `item`, an opaque built-in
// sphere, writes depth, when it covers every pixel of the view; nothing when
// some pixel may miss it.
std::optional<double> coveringDepth(const DrawItem& item, const ViewCorners& view);

// The nearest distance from `eye` of any point `item` can draw: a lower bound,
// 0 when nothing better is known (meshes, an eye inside the shape's hull).
double nearestSurfaceDistance(const DrawItem& item, const Vec3& eye);

// The triangles of `data` (a built-in sphere drawn with frame `shape`) that can
// show a dark-side layer lit from `lightPos`, as an index list in their own
// order; nothing when the bound does not hold (a light near the object, a
// stretched sphere), which means every triangle.
std::optional<std::vector<std::uint32_t>> darkSideTriangles(const MeshData& data, const Mat4& shape,
                                                            const Vec3& lightPos);

} // namespace kit
