#include "globe/GlobeScene.h"

#include "globe/GlobeMath.h"
#include "kit/2D/ImageFiles.h"
#include "kit/rtl/AtomicFile.h"
#include "kit/rtl/BoundedRead.h"

#include <QDir>
#include <QImage>
#include <QResource>

namespace kvl {

using kit::Material3D;
using kit::Vec3;

const std::array<const char*, 8> GlobeScene::kPlanetNames = {
    "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"};

namespace {

// Built-in pictures of bodies without a file in the data folder.
QImage builtIn(const char* resource) {
    return QImage(QStringLiteral(":/") + resource);
}

// The file bytes of a built-in picture, without a copy: the materials decode
// them on workers while the window is being made, and again only if a
// picture let go after its upload is asked for.
QByteArray builtInBytes(const char* resource) {
    const QResource r(QStringLiteral(":/") + resource);
    return r.isValid() ? r.uncompressedData() : QByteArray();
}

// Shown from the first frame on, so decoded at once; the others when first drawn.
void setBuiltIn(kit::Material3D* m, const char* resource,
                Material3D::Decode when = Material3D::Decode::Soon) {
    m->setEncodedTexture(builtInBytes(resource), when);
}

// The bytes of the PNG file installed for a built-in picture: encoded at
// build time, or here when the build had none.
QByteArray installedBytes(const char* resource) {
    const QResource encoded(QStringLiteral(":/png/") + resource);
    if (encoded.isValid())
        return encoded.uncompressedData();
    return kit::EncodeImageFile(builtIn(resource), QStringLiteral("picture.png"));
}

kit::Material3D* light(kit::Scene3D& s, const QString& name, QRgb diffuse, QRgb ambient,
                       int shininess) {
    auto* m = s.createMaterial(int(Material3D::Kind::Light), name);
    m->setDiffuse(diffuse);
    m->setAmbient(ambient);
    m->setEmissive(0);
    m->setShininess(shininess);
    return m;
}

} // namespace

GlobeScene::GlobeScene(kit::Scene3D& scene) : m_scene(scene) {
    build();
}

GlobeScene::~GlobeScene() = default;

void GlobeScene::build() {
    kit::Scene3D& s = m_scene;
    kit::Object3D* root = s.root();
    s.setBackground(0xFF000000);

    // Colour materials 1..10: red, orange, yellow, none, lime, lime, white,
    // silver, dodger blue, sky blue.
    const QRgb colours[10] = {0xFFFF0000, 0xFFFFA500, 0xFFFFFF00, 0x00000000, 0xFF00FF00,
                              0xFF00FF00, 0xFFFFFFFF, 0xFFC0C0C0, 0xFF1E90FF, 0xFF87CEEB};
    for (int i = 0; i < 10; ++i) {
        ColorMaterialSource[size_t(i)] = s.createMaterial(
            int(Material3D::Kind::Color), QString("ColorMaterialSource%1").arg(i + 1));
        ColorMaterialSource[size_t(i)]->setColor(colours[i]);
    }
    atmColor = s.createMaterial(int(Material3D::Kind::Color), "atmColor");
    atmColor->setColor(0x00000000);

    LightMaterialSourceEarth = light(s, "LightMaterialSourceEarth", 0xFFFFFFFF, 0xFF303030, 1);
    setBuiltIn(LightMaterialSourceEarth, "EARTHMAP_2048X1024");
    LightMaterialSourceCities = light(s, "LightMaterialSourceCities", 0xFFFFFF00, 0xFFFFA500, 30);
    LightMaterialSourceCities->setDarkSideOnly(true);
    setBuiltIn(LightMaterialSourceCities, "EARTHMAPNIGHT_2048X1024");
    TextureMaterialSourceStars =
        s.createMaterial(int(Material3D::Kind::Texture), "TextureMaterialSourceStars");
    setBuiltIn(TextureMaterialSourceStars, "TYCHOII_2048X1024");
    TextureMaterialSourceAster =
        s.createMaterial(int(Material3D::Kind::Texture), "TextureMaterialSourceAster");
    // Shown only when the constellation view is asked for.
    setBuiltIn(TextureMaterialSourceAster, "ASTERISM_2048X1024", Material3D::Decode::WhenDrawn);
    LightMaterialSourceMoon = light(s, "LightMaterialSourceMoon", 0xFFFFFFFF, 0xFF000000, 30);
    setBuiltIn(LightMaterialSourceMoon, "MOON");
    LightMaterialSourceSaturnRings =
        light(s, "LightMaterialSourceSaturnRings", 0xFFFFFFFF, 0xFF000000, 30);
    LightMaterialSourceSaturnRings->setEmissive(0xFFFFFF00);
    setBuiltIn(LightMaterialSourceSaturnRings, "SATURNRINGS");
    TextureMaterialSourceSun =
        s.createMaterial(int(Material3D::Kind::Texture), "TextureMaterialSourceSun");
    setBuiltIn(TextureMaterialSourceSun, "SUN");
    TextureMaterialSourcePaxton =
        s.createMaterial(int(Material3D::Kind::Texture), "TextureMaterialSourcePaxton");

    // Planets without a picture show their display colour (set again at start-up).
    const QRgb planetDiffuse[8] = {0xFFFFFF00, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
                                   0xFFD2B48C, 0xFF87CEFA, 0xFF4169E1, 0xFFFFA500};
    const char* planetPicture[8] = {nullptr, "VENUS", "MARS",  "JUPITER",
                                    nullptr, nullptr, nullptr, nullptr};
    for (int i = 0; i < 8; ++i) {
        auto* m = light(s, QString("LightMaterialSource") + kPlanetNames[size_t(i)],
                        planetDiffuse[i], 0xFF000000, 30);
        if (planetPicture[i])
            setBuiltIn(m, planetPicture[i]);
        PlanetMaterials[size_t(i)] = m;
    }

    auto sphere = [](kit::Object3D* parent, const char* name, int axes = 16, int height = 12) {
        return parent->create<kit::Sphere3D>(QString::fromLatin1(name), axes, height);
    };
    auto mark = [&](const char* name, double scale, kit::Material3D* m) {
        auto* b = sphere(SphereEarth, name);
        b->setScale(scale);
        b->setHitTest(false);
        b->setMaterial(m);
        return b;
    };

    SphereEarth = sphere(root, "SphereEarth", 48, 36);
    SphereEarth->setScale(7);
    SphereEarth->setHitTest(false);
    SphereEarth->setMaterial(LightMaterialSourceEarth);
    Night = sphere(SphereEarth, "Night", 48, 36);
    Night->setDepthWrite(false);
    Night->setHitTest(false);
    Night->setMaterial(LightMaterialSourceCities);
    Ball = mark("Ball", 0.01, ColorMaterialSource[0]);
    MNP = mark("MNP", 0.01, ColorMaterialSource[0]);
    MSP = mark("MSP", 0.01, ColorMaterialSource[0]);
    Ball3 = mark("Ball3", 0.01, ColorMaterialSource[2]);
    Ball2 = mark("Ball2", 0.015, ColorMaterialSource[1]);
    Ball2->setOpacity(0.5);
    Ball2->setDepthWrite(false);
    Ball2->setHitTest(true);
    Ball4 = sphere(SphereEarth, "Ball4", 32, 24);
    Ball4->setScale(0.07);
    Ball4->setOpacity(0.12);
    Ball4->setDepthWrite(false);
    Ball4->setHitTest(false);
    Ball4->setMaterial(ColorMaterialSource[6]);
    Ball5 = mark("Ball5", 0.01, ColorMaterialSource[9]);

    // The bands lie over one another at one radius (proton over electron,
    // cusp against band): without depth writes none hides another by rounding.
    auto mesh = [](kit::Object3D* parent, const char* name, kit::Material3D* m) {
        auto* o = parent->create<kit::Mesh3D>(QString::fromLatin1(name));
        o->setHitTest(false);
        o->setDepthWrite(false);
        o->setMaterial(m);
        return o;
    };
    // Lime bands at 0.3 with red cusps and blue proton ovals as children.
    auto* ovalColour = ColorMaterialSource[4];
    auto* protonColour = s.createMaterial(int(Material3D::Kind::Color), "ProtonOvalColor");
    protonColour->setColor(0xFF1E90FF);
    OvalN = mesh(SphereEarth, "OvalN", ovalColour);
    OvalN->setOpacity(0.3);
    CuspN = mesh(OvalN, "CuspN", ColorMaterialSource[0]);
    ProtonOvalN = mesh(OvalN, "ProtonOvalN", protonColour);
    OvalS = mesh(SphereEarth, "OvalS", ovalColour);
    OvalS->setOpacity(0.3);
    CuspS = mesh(OvalS, "CuspS", ColorMaterialSource[0]);
    ProtonOvalS = mesh(OvalS, "ProtonOvalS", protonColour);
    ProtonOvalN->setVisible(false);
    ProtonOvalS->setVisible(false);

    Paxton = sphere(SphereEarth, "Paxton", 48, 36);
    Paxton->setScale(1.038);
    Paxton->setDepthWrite(false);
    Paxton->setHitTest(false);
    Paxton->setMaterial(TextureMaterialSourcePaxton);
    Paxton->setVisible(false);

    DummyY = root->create<kit::Object3D>(QStringLiteral("DummyY"));
    DummyX = DummyY->create<kit::Object3D>(QStringLiteral("DummyX"));
    CameraZ = DummyX->create<kit::Camera3D>(QStringLiteral("CameraZ"));
    CameraZ->setAngleOfView(60);
    CameraZ->setPosition({0, 0, -20});
    CameraZ->setTarget(SphereEarth);
    s.setCamera(CameraZ);

    Sun = sphere(root, "Sun", 48, 36);
    Sun->setScale(10);
    Sun->setCursor(Qt::CrossCursor);
    Sun->setMaterial(TextureMaterialSourceSun);
    Sun->setPosition({-300, 0, 0});
    SunLight = root->create<kit::Light3D>(QStringLiteral("SunLight"));
    SunLight->setColor(0xFFFFFFFF);
    SunLight->setPosition({-300, 0, 0});
    s.setLight(SunLight);

    Moon = sphere(root, "Moon", 48, 36);
    Moon->setCursor(Qt::CrossCursor);
    Moon->setMaterial(LightMaterialSourceMoon);
    Moon->setPosition({-10, 0, 0});

    for (int i = 0; i < 8; ++i) {
        auto* p = sphere(root, kPlanetNames[size_t(i)]);
        p->setHitTest(false);
        p->setMaterial(PlanetMaterials[size_t(i)]);
        p->setPosition({-200.0 + 100.0 * i, 0, 0});
        auto* t = sphere(p, (QByteArray("atm") + kPlanetNames[size_t(i)]).constData());
        t->setCursor(Qt::CrossCursor);
        t->setDepthWrite(false);
        t->setMaterial(atmColor);
        Planets[size_t(i)] = p;
        PlanetTouch[size_t(i)] = t;
    }
    Planets[5]->setOpacity(0.8); // Uranus
    Rings = Planets[4]->create<kit::Disk3D>(QStringLiteral("Rings"));
    Rings->setSize({1, 0.001, 1});
    Rings->setScale(3);
    Rings->setRotationX(26.7);
    Rings->setHitTest(false);
    Rings->setMaterial(LightMaterialSourceSaturnRings);

    Aries = sphere(root, "Aries");
    Aries->setHitTest(false);
    Aries->setMaterial(ColorMaterialSource[0]);
    atmAries = sphere(Aries, "atmAries");
    atmAries->setCursor(Qt::CrossCursor);
    atmAries->setDepthWrite(false);
    atmAries->setMaterial(atmColor);

    Starmap = sphere(root, "Starmap", 48, 36);
    Starmap->setTwoSided(true);
    Starmap->setScale(500);
    Starmap->setHitTest(false);
    Starmap->setMaterial(TextureMaterialSourceStars);
    Aster = sphere(root, "Aster", 48, 36);
    Aster->setTwoSided(true);
    Aster->setScale(501);
    Aster->setHitTest(false);
    Aster->setMaterial(TextureMaterialSourceAster);
    Aster->setVisible(false);

    // The flight: three plain-number animations of the rig.
    auto anim = [](std::function<void(double)> set) {
        auto a = std::make_unique<kit::FloatAnimation>();
        a->SetDuration(1.0);
        a->SetInterpolation(kit::FloatAnimation::Interpolation::QuadraticInOut);
        a->Setter = std::move(set);
        return a;
    };
    FloatAnimationX = anim([this](double v) { DummyX->setRotationX(v); });
    FloatAnimationY = anim([this](double v) { DummyY->setRotationY(v); });
    FloatAnimationZ = anim([this](double v) {
        const Vec3 p = CameraZ->position();
        CameraZ->setPosition({p.x, p.y, v});
    });
    FloatAnimationX->OnFinish = [this](QObject*) { FloatAnimationX->SetEnabled(false); };
    FloatAnimationY->OnFinish = [this](QObject*) { FloatAnimationY->SetEnabled(false); };
    FloatAnimationZ->OnFinish = [this](QObject*) {
        FloatAnimationZ->SetEnabled(false);
        Ball4->setVisible(true);
        if (onFlightFinished)
            onFlightFinished();
    };
}

void GlobeScene::StartFlight(double lat, double lon, double viewAltitude) {
    Ball4->setVisible(false);
    const GlobeFlightTarget t = GlobeFlightTargets(lat, lon, viewAltitude);
    FloatAnimationX->SetStartValue(DummyX->rotation().x);
    FloatAnimationX->SetStopValue(t.rotationX);
    FloatAnimationY->SetStartValue(DummyY->rotation().y);
    FloatAnimationY->SetStopValue(t.rotationY);
    FloatAnimationZ->SetStartValue(CameraZ->position().z);
    FloatAnimationZ->SetStopValue(t.cameraZ);
    FloatAnimationX->Start();
    FloatAnimationY->Start();
    FloatAnimationZ->Start();
}

QStringList GlobeScene::LoadTextures(const QString& dataFolder) {
    QDir().mkpath(dataFolder);
    struct Row {
        const char* file;
        const char* resource;
        kit::Material3D* material;
        kit::Sphere3D* sphere;
        bool show;
    } rows[] = {
        {"EarthMap_2048x1024.png", "EARTHMAP_2048X1024", LightMaterialSourceEarth, SphereEarth,
         true},
        {"EarthMapNight_2048x1024.png", "EARTHMAPNIGHT_2048X1024", LightMaterialSourceCities, Night,
         true},
        {"TychoII_2048x1024.png", "TYCHOII_2048X1024", TextureMaterialSourceStars, Starmap, true},
        {"Asterism_2048x1024.png", "ASTERISM_2048X1024", TextureMaterialSourceAster, Aster, false},
    };
    QStringList unreadable;
    for (const Row& r : rows) {
        const QString path = dataFolder + "/" + r.file;
        const QByteArray whole = installedBytes(r.resource);
        QByteArray have;
        const kit::BoundedRead read = kit::ReadRegularFile(path, kit::PictureFileBound, have);
        // Something there that cannot be read is the user's, whatever it is:
        // it is neither a cut-off copy nor replaced, and the built-in picture
        // stays in the material.
        if (read == kit::BoundedRead::Unreadable) {
            unreadable << path;
            r.sphere->setVisible(r.show);
            continue;
        }
        // The material already holds the built-in picture, so a file that is
        // (or becomes) the installed copy needs no decoding. A copy cut short
        // by a kill during an earlier install is installed again; a picture
        // the user put there is never replaced.
        const bool installed = !whole.isEmpty() && have == whole;
        const bool cutOff =
            !whole.isEmpty() && have.size() < whole.size() && whole.startsWith(have);
        if (!installed && cutOff && !WriteFileAtomic(path, whole))
            continue;
        if (!installed && !cutOff && !r.material->loadTexture(path))
            continue;
        r.sphere->setVisible(r.show);
    }
    const QString icon = dataFolder + "/ICON64x64.png";
    QByteArray iconBytes;
    switch (kit::ReadRegularFile(icon, kit::PictureFileBound, iconBytes)) {
    case kit::BoundedRead::Missing:
        kit::SaveImageFile(builtIn("MAINICON"), icon);
        break;
    case kit::BoundedRead::Unreadable:
        unreadable << icon;
        break;
    case kit::BoundedRead::Read:
        if (QImage::fromData(iconBytes).isNull())
            kit::ReinstallIfCutOff(builtIn("MAINICON"), icon);
        break;
    }
    return unreadable;
}

bool GlobeScene::LoadCustomEarthTexture(const QString& path) {
    if (!LightMaterialSourceEarth->loadTexture(path))
        return false;
    SphereEarth->setVisible(true);
    return true;
}

void GlobeScene::LightAllBodies(bool constellationView) {
    LightMaterialSourceEarth->setEmissive(0xFFFFFFFF);
    LightMaterialSourceMoon->setEmissive(0xFFFFFFFF);
    for (auto* m : PlanetMaterials)
        m->setEmissive(m->diffuse());
    Night->setVisible(false);
    Starmap->setVisible(false);
    if (constellationView)
        Aster->setVisible(false);
}

void GlobeScene::NormalLighting(bool constellationView) {
    LightMaterialSourceEarth->setEmissive(0);
    LightMaterialSourceMoon->setEmissive(0);
    for (auto* m : PlanetMaterials)
        m->setEmissive(0);
    Night->setVisible(true);
    Starmap->setVisible(!constellationView);
    Aster->setVisible(constellationView);
}

void GlobeScene::SetBodyHitTests(bool on) {
    Sun->setHitTest(on);
    for (auto* t : PlanetTouch)
        t->setHitTest(on);
}

} // namespace kvl
