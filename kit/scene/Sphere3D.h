#pragma once
// A sphere of diameter `size` (radius 0.5 at size 1) built from `axes` segments
// around its polar (y) axis and `height` rings. Takes hit tests as the true
// ellipsoid, not its facets.

#include "kit/scene/Object3D.h"

namespace kit {

class Sphere3D : public Object3D {
public:
    explicit Sphere3D(const QString& name = {}, int axes = 16, int height = 12)
        : Object3D(name), m_axes(axes), m_height(height) {}
    Kind kind() const override { return Kind::Sphere; }

    int subdivisionsAxes() const { return m_axes; }
    int subdivisionsHeight() const { return m_height; }
    void setSubdivisions(int axes, int height) {
        if (axes == m_axes && height == m_height)
            return;
        m_axes = axes;
        m_height = height;
        changed();
    }

private:
    int m_axes;
    int m_height;
};

} // namespace kit
