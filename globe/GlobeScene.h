#pragma once
// The globe's scene graph as the program builds it at start-up: the Earth with
// its marks and overlays, the camera rig, the Sun and its light, the Moon, the
// planets with their touch spheres, the First Point of Aries and the two sky
// spheres, with their materials. Marks and meshes that other parts of the
// program fill are created here, empty. Every object and material is reachable
// by its name here and through Scene3D::root()->find / Scene3D::material.
//
// The night-side city lights are drawn only on the side of the Earth turned
// away from the Sun, added over the day map and fading in across the
// terminator; the night picture has no transparency of its own.

// FloatAnimation.h needs the clock complete for its QPointer member.
#include "kit/2D/AnimationClock.h"
#include "kit/2D/FloatAnimation.h"
#include "kit/scene/Camera3D.h"
#include "kit/scene/Disk3D.h"
#include "kit/scene/Light3D.h"
#include "kit/scene/Material3D.h"
#include "kit/scene/Mesh3D.h"
#include "kit/scene/Scene3D.h"
#include "kit/scene/Sphere3D.h"

#include <QString>
#include <QStringList>
#include <array>
#include <memory>

namespace kvl {

class GlobeScene {
public:
    explicit GlobeScene(kit::Scene3D& scene);
    ~GlobeScene();

    kit::Scene3D& scene() { return m_scene; }

    // Installs the four textures and the icon into the data folder (each file
    // from its built-in picture when missing or cut off), then loads each file
    // that is not the installed copy into its material. A texture that fails
    // keeps its built-in picture. Returns the paths of the files that are there
    // but cannot be read (no regular file, over the bound): they are left as
    // they are.
    QStringList LoadTextures(const QString& dataFolder);
    // F1: the user's own Earth picture; false (texture unchanged) on failure.
    bool LoadCustomEarthTexture(const QString& path);
    // F11 / F12. constellationView: the star-map toggle shows the constellation
    // sphere (StarSphere is ssConstellations).
    void LightAllBodies(bool constellationView);
    void NormalLighting(bool constellationView);
    // The Sun's and the eight planet touch spheres' hit test.
    void SetBodyHitTests(bool on);

    // The animated flight of the camera rig to a site: 1 s, ease in and out,
    // plain numbers (a flight may turn the long way round). Ball4 hides for its
    // duration. Finishes are reported through onFlightFinished.
    void StartFlight(double siteLatitude, double siteLongitude, double viewAltitude);
    std::function<void()> onFlightFinished;

    // Objects.
    kit::Sphere3D *SphereEarth, *Night, *Ball, *MNP, *MSP, *Ball3, *Ball2, *Ball4, *Ball5, *Paxton;
    kit::Mesh3D *OvalN, *OvalS, *CuspN, *CuspS, *ProtonOvalN, *ProtonOvalS;
    kit::Object3D *DummyY, *DummyX;
    kit::Camera3D* CameraZ;
    kit::Sphere3D* Sun;
    kit::Light3D* SunLight;
    kit::Sphere3D* Moon;
    // Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto.
    std::array<kit::Sphere3D*, 8> Planets{};
    std::array<kit::Sphere3D*, 8> PlanetTouch{}; // atmMercury ... atmPluto
    kit::Disk3D* Rings;
    kit::Sphere3D *Aries, *atmAries, *Starmap, *Aster;

    // Materials.
    kit::Material3D *LightMaterialSourceEarth, *LightMaterialSourceCities,
        *TextureMaterialSourceStars, *TextureMaterialSourceAster, *LightMaterialSourceMoon,
        *LightMaterialSourceSaturnRings, *TextureMaterialSourceSun, *TextureMaterialSourcePaxton,
        *atmColor;
    // Mercury ... Pluto.
    std::array<kit::Material3D*, 8> PlanetMaterials{};
    std::array<kit::Material3D*, 10> ColorMaterialSource{}; // [0] is ColorMaterialSource1

    std::unique_ptr<kit::FloatAnimation> FloatAnimationX, FloatAnimationY, FloatAnimationZ;

    static const std::array<const char*, 8> kPlanetNames;

private:
    void build();

    kit::Scene3D& m_scene;
};

} // namespace kvl
