#include "kit/scene/GlRenderer3D.h"

#include "kit/scene/Disk3D.h"
#include "kit/scene/DrawCulling.h"
#include "kit/scene/Light3D.h"
#include "kit/scene/Material3D.h"
#include "kit/scene/Mesh3D.h"
#include "kit/scene/MeshData.h"
#include "kit/scene/RenderContext3D.h"
#include "kit/scene/Scene3D.h"
#include "kit/scene/Sphere3D.h"

#include <QImage>
#include <algorithm>
#include <vector>

namespace kit {

namespace {

const char* kSurfaceVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aTex;
uniform mat4 uMvp;
uniform mat4 uModel;
uniform mat3 uNormalMat;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vTex;
void main() {
    vWorld = (uModel * vec4(aPos, 1.0)).xyz;
    vNormal = uNormalMat * aNormal;
    vTex = aTex;
    gl_Position = uMvp * vec4(aPos, 1.0);
}
)";

// Mode 0: flat colour; 1: lit; 2: self-lit picture. The mode, the picture and
// the dark-side switch are constants of each program (see surfaceSource), so
// the software rasterizer runs only the branch a material takes, not every
// branch under a mask.
const char* kSurfaceFs = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vTex;
uniform vec4 uColor;
uniform vec3 uDiffuse;
uniform vec3 uAmbient;
uniform vec3 uEmissive;
uniform sampler2D uTex;
uniform bool uHasLight;
uniform vec3 uLightPos;
uniform vec3 uLightColor;
uniform float uOpacity;
out vec4 fragColor;
vec4 picture() {
    return uHasTex ? texture(uTex, vTex) : vec4(1.0);
}
void main() {
    if (uMode == 0) {
        fragColor = vec4(uColor.rgb, uColor.a * uOpacity);
        return;
    }
    if (uMode == 2) {
        vec4 base = picture();
        fragColor = vec4(base.rgb, base.a * uOpacity);
        return;
    }
    float ndl = 1.0;
    if (uHasLight && length(vNormal) > 1e-6) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        ndl = dot(n, normalize(uLightPos - vWorld));
    }
    if (uDarkSide) {
        // Fades in over about 15 degrees past the terminator; drawn additively,
        // so on the lit side, where it adds nothing, it is discarded (and the
        // triangles lying wholly there are not drawn at all: see darkSideCount).
        float f = 1.0 - smoothstep(-0.25, uDarkSideEnd, ndl);
        if (f <= 0.0)
            discard;
        vec4 base = picture();
        fragColor = vec4(base.rgb * uDiffuse * f * uOpacity, 1.0);
        return;
    }
    // The light saturates at the picture's own colour: a fully emissive body
    // shows its picture exactly.
    vec4 base = picture();
    vec3 lit = min(uAmbient + uDiffuse * uLightColor * max(ndl, 0.0) + uEmissive, vec3(1.0));
    fragColor = vec4(base.rgb * lit, base.a * uOpacity);
}
)";

// The fragment program of one kind of material.
QByteArray surfaceSource(int mode, bool hasTex, bool darkSide) {
    return QByteArray("#version 330 core\n") + "const int uMode = " + QByteArray::number(mode) +
           ";\nconst bool uHasTex = " + (hasTex ? "true" : "false") +
           ";\nconst bool uDarkSide = " + (darkSide ? "true" : "false") +
           ";\nconst float uDarkSideEnd = " + QByteArray::number(kDarkSideEnd) + ";\n" + kSurfaceFs;
}

const char* kLineVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
uniform mat4 uMvp;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uMvp * vec4(aPos, 1.0);
}
)";

const char* kLineFs = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

void rgb(QRgb c, float out[3]) {
    out[0] = qRed(c) / 255.f;
    out[1] = qGreen(c) / 255.f;
    out[2] = qBlue(c) / 255.f;
}

} // namespace

GlRenderer3D::GlRenderer3D() = default;
GlRenderer3D::~GlRenderer3D() = default;

bool GlRenderer3D::initialize() {
    if (m_ready)
        return true;
    if (!initializeOpenGLFunctions())
        return false;
    m_lines = std::make_unique<QOpenGLShaderProgram>();
    m_lines->addShaderFromSourceCode(QOpenGLShader::Vertex, kLineVs);
    m_lines->addShaderFromSourceCode(QOpenGLShader::Fragment, kLineFs);
    // The lit picture is the one every globe draws; a driver that cannot
    // build it cannot draw the scene.
    if (!m_lines->link() || !surfaceProgram(1, true, false))
        return false;
    glGenVertexArrays(1, &m_primVao);
    glGenBuffers(1, &m_primVbo);
    glBindVertexArray(m_primVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_primVbo);
    const GLsizei stride = sizeof(RenderContext3D::Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    glGenBuffers(1, &m_darkEbo);
    m_ready = true;
    return true;
}

void GlRenderer3D::freeGeometry(Geometry& g) {
    if (g.vao)
        glDeleteVertexArrays(1, &g.vao);
    if (g.vbo)
        glDeleteBuffers(1, &g.vbo);
    if (g.ebo)
        glDeleteBuffers(1, &g.ebo);
    g = Geometry{};
}

void GlRenderer3D::release() {
    if (!m_ready)
        return;
    for (auto& [k, g] : m_shapes)
        freeGeometry(g);
    for (auto& [k, g] : m_meshes)
        freeGeometry(g);
    for (auto& [k, t] : m_textures)
        glDeleteTextures(1, &t.id);
    m_shapes.clear();
    m_meshes.clear();
    m_textures.clear();
    glDeleteVertexArrays(1, &m_primVao);
    glDeleteBuffers(1, &m_primVbo);
    glDeleteBuffers(1, &m_darkEbo);
    m_surfaces.clear();
    m_current = nullptr;
    m_lines.reset();
    m_ready = false;
}

QOpenGLShaderProgram* GlRenderer3D::surfaceProgram(int mode, bool hasTex, bool darkSide) {
    // Only the lit mode reads the dark-side switch; only modes 1 and 2 a picture.
    darkSide = darkSide && mode == 1;
    hasTex = hasTex && mode != 0;
    const int key = mode | (hasTex ? 4 : 0) | (darkSide ? 8 : 0);
    SurfaceProgram& s = m_surfaces[key];
    if (!s.program) {
        auto p = std::make_unique<QOpenGLShaderProgram>();
        p->addShaderFromSourceCode(QOpenGLShader::Vertex, kSurfaceVs);
        p->addShaderFromSourceCode(QOpenGLShader::Fragment, surfaceSource(mode, hasTex, darkSide));
        if (!p->link()) {
            m_surfaces.erase(key);
            return nullptr;
        }
        s.program = std::move(p);
    }
    QOpenGLShaderProgram* p = s.program.get();
    if (s.frame != m_frame) {
        s.frame = m_frame;
        useSurface(p);
        p->setUniformValue("uHasLight", m_hasLight);
        p->setUniformValue("uLightPos", m_lightPos[0], m_lightPos[1], m_lightPos[2]);
        p->setUniformValue("uLightColor", m_lightColor[0], m_lightColor[1], m_lightColor[2]);
    }
    return p;
}

void GlRenderer3D::useSurface(QOpenGLShaderProgram* p) {
    if (p != m_current) {
        p->bind();
        m_current = p;
    }
}

GlRenderer3D::Geometry& GlRenderer3D::shapeFor(const Object3D& o) {
    if (o.kind() == Object3D::Kind::Mesh) {
        const auto& mesh = static_cast<const Mesh3D&>(o);
        Geometry& g = m_meshes[&o];
        g.seen = true;
        if (g.vao && g.revision == mesh.revision())
            return g;
        if (!g.vao) {
            glGenVertexArrays(1, &g.vao);
            glGenBuffers(1, &g.vbo);
            glGenBuffers(1, &g.ebo);
        }
        // Coloured triangles carry their colour with each position, laid out
        // as the render events' primitives are.
        const bool coloured = mesh.hasVertexColours();
        std::vector<float> pos;
        pos.reserve(mesh.vertices().size() * (coloured ? 7 : 3));
        for (size_t i = 0; i < mesh.vertices().size(); ++i) {
            const Vec3& v = mesh.vertices()[i];
            pos.insert(pos.end(), {float(v.x), float(v.y), float(v.z)});
            if (coloured) {
                const QRgb c = mesh.vertexColours()[i];
                pos.insert(pos.end(), {qRed(c) / 255.f, qGreen(c) / 255.f, qBlue(c) / 255.f,
                                       qAlpha(c) / 255.f});
            }
        }
        std::vector<GLuint> idx;
        const size_t n = mesh.vertices().size();
        const auto& in = mesh.indices();
        for (size_t i = 0; i + 2 < in.size(); i += 3)
            if (in[i] < n && in[i + 1] < n && in[i + 2] < n)
                idx.insert(idx.end(), {in[i], in[i + 1], in[i + 2]});
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(pos.size() * sizeof(float)), pos.data(),
                     GL_DYNAMIC_DRAW);
        glEnableVertexAttribArray(0);
        if (coloured) {
            const GLsizei stride = 7 * sizeof(float);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(3 * sizeof(float)));
        } else {
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
            glDisableVertexAttribArray(1);
        }
        glDisableVertexAttribArray(2);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * sizeof(GLuint)), idx.data(),
                     GL_DYNAMIC_DRAW);
        glBindVertexArray(0);
        g.count = GLsizei(idx.size());
        g.revision = mesh.revision();
        return g;
    }
    std::uint64_t key;
    MeshData data;
    if (o.kind() == Object3D::Kind::Sphere) {
        const auto& s = static_cast<const Sphere3D&>(o);
        key = (std::uint64_t(1) << 40) | (std::uint64_t(s.subdivisionsAxes()) << 20) |
              std::uint64_t(s.subdivisionsHeight());
        if (m_shapes.count(key))
            return m_shapes[key];
        data = MeshData::sphere(s.subdivisionsAxes(), s.subdivisionsHeight());
    } else {
        const auto& d = static_cast<const Disk3D&>(o);
        key = (std::uint64_t(2) << 40) | std::uint64_t(d.segments());
        if (m_shapes.count(key))
            return m_shapes[key];
        data = MeshData::disk(d.segments());
    }
    Geometry& g = m_shapes[key];
    const int n = data.vertexCount();
    std::vector<float> interleaved;
    interleaved.reserve(size_t(n) * 8);
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < 3; ++k)
            interleaved.push_back(data.positions[size_t(i * 3 + k)]);
        for (int k = 0; k < 3; ++k)
            interleaved.push_back(data.normals[size_t(i * 3 + k)]);
        for (int k = 0; k < 2; ++k)
            interleaved.push_back(data.texCoords[size_t(i * 2 + k)]);
    }
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ebo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(interleaved.size() * sizeof(float)),
                 interleaved.data(), GL_STATIC_DRAW);
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(24));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(GLuint)),
                 data.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    g.count = GLsizei(data.indices.size());
    if (o.kind() == Object3D::Kind::Sphere) {
        data.texCoords.clear();
        g.data = std::move(data);
    }
    return g;
}

GLuint GlRenderer3D::textureFor(const Material3D& m) {
    Texture& t = m_textures[&m];
    if (t.id && t.revision == m.textureRevision())
        return t.id;
    QImage src = m.texture();
    if (src.isNull())
        return 0;
    if (!t.id)
        glGenTextures(1, &t.id);
    // A picture wider or taller than the driver takes would leave the texture
    // empty (a black Earth after F1 with a large map): it is shrunk to fit.
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (maxSize > 0 && (src.width() > maxSize || src.height() > maxSize)) {
        const double k = double(maxSize) / std::max(src.width(), src.height());
        src = src.scaled(std::max(1, int(src.width() * k)), std::max(1, int(src.height() * k)),
                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // Row 0 of the picture goes to texture v = 0 (the top, the north).
    t.opaque = !src.hasAlphaChannel();
    src = src.convertToFormat(QImage::Format_RGBA8888);
    // A picture that has an alpha channel may still be solid throughout.
    if (!t.opaque) {
        bool solid = true;
        for (int y = 0; y < src.height() && solid; ++y) {
            const uchar* row = src.constScanLine(y);
            for (int x = 0; x < src.width() && solid; ++x)
                solid = row[4 * x + 3] == 255;
        }
        t.opaque = solid;
    }
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, src.bytesPerLine() / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, src.width(), src.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, src.constBits());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    t.revision = m.textureRevision();
    src = QImage();
    m.textureUploaded();
    return t.id;
}

GLsizei GlRenderer3D::darkSideCount(const DrawItem& item, Geometry& g) {
    // Unlit, the layer is nowhere past a terminator.
    if (!m_hasLight)
        return 0;
    if (item.object->kind() != Object3D::Kind::Sphere || item.object->twoSided())
        return g.count;
    const Vec3 light{m_lightPos[0], m_lightPos[1], m_lightPos[2]};
    const auto kept = darkSideTriangles(g.data, item.shape, light);
    if (!kept || kept->size() == g.data.indices.size())
        return g.count;
    if (!kept->empty()) {
        glBindBuffer(GL_COPY_WRITE_BUFFER, m_darkEbo);
        glBufferData(GL_COPY_WRITE_BUFFER, GLsizeiptr(kept->size() * sizeof(GLuint)), kept->data(),
                     GL_STREAM_DRAW);
        glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
    }
    return GLsizei(kept->size());
}

bool GlRenderer3D::drawColouredMesh(const DrawItem& item, const Mat4& viewProj) {
    const Object3D& o = *item.object;
    Geometry& g = shapeFor(o);
    if (g.count == 0)
        return false;
    glDepthMask(o.depthWrite() ? GL_TRUE : GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDisable(GL_CULL_FACE);
    m_lines->bind();
    m_current = nullptr;
    const auto mvp = (viewProj * o.worldMatrix()).toFloat();
    glUniformMatrix4fv(m_lines->uniformLocation("uMvp"), 1, GL_FALSE, mvp.data());
    glBindVertexArray(g.vao);
    glDrawElements(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    return false;
}

bool GlRenderer3D::drawItem(const DrawItem& item, const Mat4& viewProj) {
    const Object3D& o = *item.object;
    if (o.kind() == Object3D::Kind::Mesh && static_cast<const Mesh3D&>(o).hasVertexColours())
        return drawColouredMesh(item, viewProj);
    const Material3D& mat = *o.material();
    Geometry& g = shapeFor(o);
    if (g.count == 0)
        return false;

    int mode = 0;
    if (mat.kind() == Material3D::Kind::Light)
        mode = 1;
    else if (mat.kind() == Material3D::Kind::Texture)
        mode = 2;
    // A picture whose bytes would not decode draws as if it had none.
    const GLuint texture = mode != 0 && mat.hasTexture() ? textureFor(mat) : 0;
    const bool tex = texture != 0;

    GLsizei count = g.count;
    const bool partial = mat.darkSideOnly() && mode == 1;
    if (partial) {
        count = darkSideCount(item, g);
        if (count == 0)
            return false;
    }

    glDepthMask(o.depthWrite() ? GL_TRUE : GL_FALSE);
    // What is drawn solid replaces the frame's pixels outright, which the
    // rasterizer does without reading them back; blending a full alpha would
    // give the same pixels at a higher price.
    const bool opaque = item.opacity >= 1.0 && o.depthWrite() && !mat.isTranslucent() &&
                        (!tex || m_textures[&mat].opaque);
    if (opaque) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        // The frame's alpha stays 1 whatever is blended into it, so the window
        // system never sees through the view.
        if (mat.darkSideOnly())
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    }
    // Meshes are drawn as given; spheres and disks show their outer faces only
    // unless both are asked for (a disk has a face on each side of its own).
    if (o.kind() == Object3D::Kind::Mesh || o.twoSided())
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);

    // Meshes use the object frame without size; built-in shapes are sized.
    const Mat4 model = o.kind() == Object3D::Kind::Mesh ? o.worldMatrix() : item.shape;
    const auto mvp = (viewProj * model).toFloat();
    const auto mf = model.toFloat();
    const Mat4 inv = model.inverted();
    float nm[9];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            nm[c * 3 + r] = float(inv(c, r)); // transpose of the inverse

    QOpenGLShaderProgram* program = surfaceProgram(mode, tex, mat.darkSideOnly());
    if (!program)
        return false;
    useSurface(program);
    QOpenGLShaderProgram& p = *program;
    p.setUniformValue("uOpacity", float(item.opacity));
    glUniformMatrix4fv(p.uniformLocation("uMvp"), 1, GL_FALSE, mvp.data());
    glUniformMatrix4fv(p.uniformLocation("uModel"), 1, GL_FALSE, mf.data());
    glUniformMatrix3fv(p.uniformLocation("uNormalMat"), 1, GL_FALSE, nm);
    float c[3];
    rgb(mat.color(), c);
    p.setUniformValue("uColor", c[0], c[1], c[2], qAlpha(mat.color()) / 255.f);
    rgb(mat.diffuse(), c);
    p.setUniformValue("uDiffuse", c[0], c[1], c[2]);
    rgb(mat.ambient(), c);
    p.setUniformValue("uAmbient", c[0], c[1], c[2]);
    if (qAlpha(mat.emissive()) == 0)
        c[0] = c[1] = c[2] = 0;
    else
        rgb(mat.emissive(), c);
    p.setUniformValue("uEmissive", c[0], c[1], c[2]);
    if (tex) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        p.setUniformValue("uTex", 0);
    }
    glBindVertexArray(g.vao);
    const bool ownList = partial && count != g.count;
    if (ownList)
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_darkEbo);
    // Meshes carry positions only: the normal reads as zero, which the shader
    // takes as fully lit.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    if (ownList)
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    glBindVertexArray(0);
    return opaque;
}

void GlRenderer3D::drawPrimitives(const RenderContext3D& ctx, const float* viewProj) {
    const auto& tris = ctx.triangleVertices();
    const auto& lines = ctx.lineVertices();
    if (tris.empty() && lines.empty())
        return;
    m_lines->bind();
    glUniformMatrix4fv(m_lines->uniformLocation("uMvp"), 1, GL_FALSE, viewProj);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glBindVertexArray(m_primVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_primVbo);
    const auto upload = [&](const std::vector<RenderContext3D::Vertex>& v, GLenum mode) {
        if (v.empty())
            return;
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(v.size() * sizeof(v[0])), v.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(mode, 0, GLsizei(v.size()));
    };
    upload(tris, GL_TRIANGLES);
    upload(lines, GL_LINES);
    glBindVertexArray(0);
}

void GlRenderer3D::render(Scene3D& scene, int width, int height) {
    if (!m_ready || width <= 0 || height <= 0)
        return;
    RenderContext3D ctx;
    scene.setRendering(true);
    scene.runRenderEvents(ctx);
    const std::vector<DrawItem> items = scene.drawList();
    m_hasLight = false;
    if (Light3D* l = scene.light(); l && l->isVisibleInTree()) {
        const Vec3 p = l->absolutePosition();
        m_lightPos[0] = float(p.x);
        m_lightPos[1] = float(p.y);
        m_lightPos[2] = float(p.z);
        rgb(l->color(), m_lightColor);
        m_hasLight = true;
    }
    const Mat4 viewProj = scene.projectionMatrix(width, height) * scene.viewMatrix();
    const auto viewProjF = viewProj.toFloat();

    glViewport(0, 0, width, height);
    const QRgb bg = scene.background();
    glClearColor(qRed(bg) / 255.f, qGreen(bg) / 255.f, qBlue(bg) / 255.f, 1.f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // Layers drawn over the same shape (night lights over the day map) pass.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);

    for (auto& [k, g] : m_meshes)
        g.seen = false;
    bool primitivesDrawn = false;
    ++m_frame;
    m_current = nullptr;
    const ViewCorners view = viewCorners(scene, width, height);
    // Depth beyond which an opaque sphere filling the view hides everything.
    double hiddenBeyond = Scene3D::kFarPlane * 2;
    for (const DrawItem& item : items) {
        const Material3D& mat = *item.object->material();
        const bool translucent =
            item.opacity < 1.0 || !item.object->depthWrite() || mat.isTranslucent();
        if (translucent && !primitivesDrawn) {
            drawPrimitives(ctx, viewProjF.data());
            m_current = nullptr;
            primitivesDrawn = true;
        }
        if (nearestSurfaceDistance(item, view.eye) > hiddenBeyond)
            continue;
        if (drawItem(item, viewProj))
            if (const auto d = coveringDepth(item, view))
                hiddenBeyond = std::min(hiddenBeyond, *d * (1 + 1e-6));
    }
    if (!primitivesDrawn)
        drawPrimitives(ctx, viewProjF.data());
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);

    // Meshes freed or hidden since the last frame give their buffers back.
    for (auto it = m_meshes.begin(); it != m_meshes.end();) {
        if (!it->second.seen) {
            freeGeometry(it->second);
            it = m_meshes.erase(it);
        } else {
            ++it;
        }
    }
    scene.setRendering(false);
}

} // namespace kit
