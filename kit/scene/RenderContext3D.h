#pragma once
// What an object's render event draws with: lines and cubes given in that
// object's frame, collected for the frame being drawn and drawn after the
// opaque objects, with depth test. Drawing is accepted only between
// beginScene and endScene; lines have no width (one pixel).

#include "kit/scene/Mat4.h"
#include "kit/scene/Vec3.h"

#include <QRgb>
#include <vector>

namespace kit {

class RenderContext3D {
public:
    struct Vertex {
        float x, y, z;
        float r, g, b, a;
    };

    // The frame (object to scene) that following calls draw in.
    void setFrame(const Mat4& m) { m_frame = m; }
    const Mat4& frame() const { return m_frame; }

    bool beginScene();
    void endScene();
    bool inScene() const { return m_depth > 0; }

    // Colour alpha times opacity gives the drawn alpha.
    void drawLine(const Vec3& from, const Vec3& to, double opacity, QRgb argb);
    // Axis-aligned in the current frame, centred on `centre`, edges `size`.
    void fillCube(const Vec3& centre, const Vec3& size, double opacity, QRgb argb);
    void drawCube(const Vec3& centre, const Vec3& size, double opacity, QRgb argb);

    // Collected primitives, scene coordinates.
    const std::vector<Vertex>& lineVertices() const { return m_lines; }
    const std::vector<Vertex>& triangleVertices() const { return m_triangles; }
    void clear();

private:
    Vertex vertex(const Vec3& p, double opacity, QRgb argb) const;
    void cubeCorners(const Vec3& c, const Vec3& s, Vec3 out[8]) const;

    Mat4 m_frame;
    int m_depth = 0;
    std::vector<Vertex> m_lines;
    std::vector<Vertex> m_triangles;
};

} // namespace kit
