#include "kit/scene/Material3D.h"

#include "kit/rtl/BoundedRead.h"
#include "kit/scene/Scene3D.h"

#include <QFileInfo>
#include <atomic>

namespace kit {

namespace {
// Shared by all materials, so a revision number never repeats across them.
std::atomic<std::uint64_t> g_serial{0};
} // namespace

Material3D::Material3D(Kind kind, const QString& name, Scene3D* scene)
    : m_kind(kind), m_name(name), m_scene(scene) {}

void Material3D::changed() {
    if (m_scene)
        m_scene->notifyChanged();
}

void Material3D::setColor(QRgb argb) {
    if (m_color == argb)
        return;
    m_color = argb;
    changed();
}
void Material3D::setDiffuse(QRgb argb) {
    if (m_diffuse == argb)
        return;
    m_diffuse = argb;
    changed();
}
void Material3D::setAmbient(QRgb argb) {
    if (m_ambient == argb)
        return;
    m_ambient = argb;
    changed();
}
void Material3D::setEmissive(QRgb argb) {
    if (m_emissive == argb)
        return;
    m_emissive = argb;
    changed();
}
void Material3D::setShininess(int s) {
    if (m_shininess == s)
        return;
    m_shininess = s;
    changed();
}
void Material3D::setDarkSideOnly(bool on) {
    if (m_darkSideOnly == on)
        return;
    m_darkSideOnly = on;
    changed();
}

void Material3D::setPicture(const TextureImage& picture) {
    m_texture = picture;
    m_textureRevision = ++g_serial;
    changed();
}

bool Material3D::setTexture(const QImage& image) {
    if (image.isNull())
        return false;
    setPicture(TextureImage(image));
    return true;
}

bool Material3D::loadTexture(const QString& path) {
    QByteArray bytes;
    if (ReadRegularFile(path, PictureFileBound, bytes) != BoundedRead::Read)
        return false;
    const QByteArray format = QFileInfo(path).suffix().toLatin1();
    // Decoded now, so a file that is no picture leaves the old one in place.
    const QImage img = TextureImage::decode(bytes, format);
    if (img.isNull())
        return false;
    setPicture(TextureImage(bytes, format, img));
    return true;
}

void Material3D::setEncodedTexture(const QByteArray& encoded, Decode when) {
    TextureImage picture(encoded);
    if (picture.isNull())
        return;
    if (when == Decode::Soon)
        picture.decodeSoon();
    setPicture(picture);
}

bool Material3D::isTranslucent() const {
    if (m_darkSideOnly)
        return true;
    if (m_kind == Kind::Color)
        return qAlpha(m_color) < 255;
    return false;
}

} // namespace kit
