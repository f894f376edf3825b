#pragma once
// How an object's surface looks. Three kinds:
//  - Color: one flat colour, unlit (its alpha multiplies the object's opacity);
//  - Light: lit by the scene's point light: picture (or white) times
//    (ambient + diffuse * lambert + emissive, each channel at most 1); no specular highlight, so
//    shininess is kept but has no visible effect;
//  - Texture: the picture as it is, self-lit.
// A Light material may be marked dark-side-only: it then shows only where the
// surface faces away from the light, fading in across the terminator, and is
// added to what lies beneath (city lights over the day map).
// Colours are ARGB; an emissive colour with alpha 0 means none.
// Materials belong to a scene (Scene3D::createMaterial); every change asks the
// scene's views to repaint (setting the value already held is no change).
//
// A picture given as a file's bytes is decoded on a worker and let go once
// uploaded (see TextureImage): a 2048 x 1024 map is 8 MB decoded and lives
// in the renderer's texture from then on.

#include "kit/scene/TextureImage.h"

#include <QImage>
#include <QRgb>
#include <QString>
#include <cstdint>

namespace kit {

class Scene3D;

class Material3D {
public:
    enum class Kind { Color, Light, Texture };

    Material3D(Kind kind, const QString& name, Scene3D* scene = nullptr);

    Kind kind() const { return m_kind; }
    const QString& name() const { return m_name; }

    QRgb color() const { return m_color; }
    void setColor(QRgb argb);
    QRgb diffuse() const { return m_diffuse; }
    void setDiffuse(QRgb argb);
    QRgb ambient() const { return m_ambient; }
    void setAmbient(QRgb argb);
    QRgb emissive() const { return m_emissive; }
    void setEmissive(QRgb argb);
    int shininess() const { return m_shininess; }
    void setShininess(int s);
    bool darkSideOnly() const { return m_darkSideOnly; }
    void setDarkSideOnly(bool on);

    // The picture, decoded again if it was let go after its upload.
    QImage texture() const { return m_texture.image(); }
    bool hasTexture() const { return !m_texture.isNull(); }
    // A null image is refused and the old picture stays.
    bool setTexture(const QImage& image);
    // Loads a picture file (a regular file up to PictureFileBound); on any
    // failure the old picture stays.
    bool loadTexture(const QString& path);
    // The bytes of a picture file known to be good (built in). Soon: decoded
    // on a worker from now on, for a picture drawn at once; WhenDrawn: decoded
    // when first asked for.
    enum class Decode { Soon, WhenDrawn };
    void setEncodedTexture(const QByteArray& encoded, Decode when);
    // The renderer has its own copy: the decoded picture goes if it can be
    // decoded again.
    void textureUploaded() const { m_texture.letGo(); }
    bool textureDecoded() const { return m_texture.isDecoded(); }

    // Grows with every change of the picture, so a renderer knows when to upload.
    std::uint64_t textureRevision() const { return m_textureRevision; }
    // True when drawing it lets what lies behind show through.
    bool isTranslucent() const;
    // True when drawing it changes no pixel: a flat colour of alpha 0 (the
    // invisible spheres that only take clicks).
    bool isClear() const { return m_kind == Kind::Color && qAlpha(m_color) == 0; }

private:
    void changed();
    void setPicture(const TextureImage& picture);

    Kind m_kind;
    QString m_name;
    Scene3D* m_scene;
    QRgb m_color = 0xFFFFFFFF;
    QRgb m_diffuse = 0xFFFFFFFF;
    QRgb m_ambient = 0xFF202020;
    QRgb m_emissive = 0x00000000;
    int m_shininess = 30;
    bool m_darkSideOnly = false;
    TextureImage m_texture;
    std::uint64_t m_textureRevision = 0;
};

} // namespace kit
