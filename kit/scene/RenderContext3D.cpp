#include "kit/scene/RenderContext3D.h"

#include <algorithm>

namespace kit {

bool RenderContext3D::beginScene() {
    ++m_depth;
    return true;
}

void RenderContext3D::endScene() {
    if (m_depth > 0)
        --m_depth;
}

void RenderContext3D::clear() {
    m_lines.clear();
    m_triangles.clear();
    m_depth = 0;
}

RenderContext3D::Vertex RenderContext3D::vertex(const Vec3& p, double opacity, QRgb c) const {
    const Vec3 w = m_frame.mapPoint(p);
    const double a = std::clamp(qAlpha(c) / 255.0 * opacity, 0.0, 1.0);
    return {float(w.x),
            float(w.y),
            float(w.z),
            float(qRed(c) / 255.0),
            float(qGreen(c) / 255.0),
            float(qBlue(c) / 255.0),
            float(a)};
}

void RenderContext3D::drawLine(const Vec3& from, const Vec3& to, double opacity, QRgb argb) {
    if (!inScene())
        return;
    m_lines.push_back(vertex(from, opacity, argb));
    m_lines.push_back(vertex(to, opacity, argb));
}

void RenderContext3D::cubeCorners(const Vec3& c, const Vec3& s, Vec3 out[8]) const {
    // Corner k has bit 0 for +x, bit 1 for +y, bit 2 for +z.
    for (int k = 0; k < 8; ++k)
        out[k] = {c.x + (k & 1 ? 0.5 : -0.5) * s.x, c.y + (k & 2 ? 0.5 : -0.5) * s.y,
                  c.z + (k & 4 ? 0.5 : -0.5) * s.z};
}

void RenderContext3D::fillCube(const Vec3& centre, const Vec3& size, double opacity, QRgb argb) {
    if (!inScene())
        return;
    Vec3 p[8];
    cubeCorners(centre, size, p);
    static const int faces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                    {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    for (const auto& f : faces)
        for (int t : {0, 1, 2, 0, 2, 3})
            m_triangles.push_back(vertex(p[f[t]], opacity, argb));
}

void RenderContext3D::drawCube(const Vec3& centre, const Vec3& size, double opacity, QRgb argb) {
    if (!inScene())
        return;
    Vec3 p[8];
    cubeCorners(centre, size, p);
    for (int a = 0; a < 8; ++a)
        for (int bit : {1, 2, 4})
            if (!(a & bit))
                drawLine(p[a], p[a | bit], opacity, argb);
}

} // namespace kit
