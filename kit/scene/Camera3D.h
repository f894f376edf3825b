#pragma once
// The eye. In its own frame it looks along +z with +y down on the screen and +x
// to the right (the scene's y axis points down). With a target it turns to look
// at the target's origin, keeping its own frame's "up" (-y) as near up as it can.

#include "kit/scene/Object3D.h"

namespace kit {

class Camera3D : public Object3D {
public:
    explicit Camera3D(const QString& name = {}) : Object3D(name) { setHitTest(false); }
    Kind kind() const override { return Kind::Camera; }

    // Vertical angle of view in degrees.
    double angleOfView() const { return m_angle; }
    void setAngleOfView(double deg) {
        if (deg == m_angle)
            return;
        m_angle = deg;
        changed();
    }
    Object3D* target() const { return m_target; }
    void setTarget(Object3D* t) {
        if (t == m_target)
            return;
        m_target = t;
        changed();
    }

    // Scene to eye coordinates (OpenGL convention: looking along -z, y up).
    Mat4 viewMatrix() const;

private:
    double m_angle = 60.0;
    Object3D* m_target = nullptr;
};

} // namespace kit
