#pragma once
// A point light at the object's scene position; lights every Light material the
// same way whatever the distance.

#include "kit/scene/Object3D.h"

#include <QRgb>

namespace kit {

class Light3D : public Object3D {
public:
    explicit Light3D(const QString& name = {}) : Object3D(name) { setHitTest(false); }
    Kind kind() const override { return Kind::Light; }
    QRgb color() const { return m_color; }
    void setColor(QRgb c) {
        if (c == m_color)
            return;
        m_color = c;
        changed();
    }

private:
    QRgb m_color = 0xFFFFFFFF;
};

} // namespace kit
