#pragma once
// A mesh whose triangles the program fills itself: a vertex buffer of
// positions (in the object's frame, size not applied) and an index buffer of
// triangles. Drawn without face culling, exactly as given, in its material's
// colour. Changes are made between beginUpdate and endUpdate; the views see
// them (and repaint) at the outermost endUpdate. Indices outside the vertex
// buffer are skipped when drawing and hit testing.

#include "kit/scene/Object3D.h"

#include <QRgb>
#include <cstdint>
#include <vector>

namespace kit {

class Mesh3D : public Object3D {
public:
    explicit Mesh3D(const QString& name = {}) : Object3D(name) {}
    Kind kind() const override { return Kind::Mesh; }

    void beginUpdate() { ++m_updating; }
    void endUpdate();
    bool isUpdating() const { return m_updating > 0; }

    void clear();
    void setVertexCount(int n);
    void setIndexCount(int n);
    int vertexCount() const { return static_cast<int>(m_vertices.size()); }
    int indexCount() const { return static_cast<int>(m_indices.size()); }
    // Out-of-range writes are ignored.
    void setVertex(int i, const Vec3& p);
    void setIndex(int i, std::uint32_t vertex);
    const std::vector<Vec3>& vertices() const { return m_vertices; }
    const std::vector<std::uint32_t>& indices() const { return m_indices; }

    // Replaces the whole mesh with triangles of their own colours (ARGB, one
    // per vertex, every three vertices a triangle): drawn unlit in those
    // colours, blended by their alpha in the see-through pass in tree order,
    // the material's colour not used. Many small shapes of different colours
    // (the satellite marks) are then one mesh and one draw call. Empty lists
    // make it a plain mesh again.
    void setColouredTriangles(std::vector<Vec3> vertices, std::vector<QRgb> colours);
    const std::vector<QRgb>& vertexColours() const { return m_colours; }
    bool hasVertexColours() const { return !m_colours.empty(); }

    // Grows with every change of the buffers, so a renderer knows when to upload.
    std::uint64_t revision() const { return m_revision; }

private:
    void aboutToChange();
    void touched();

    std::vector<Vec3> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<QRgb> m_colours;
    // The buffers as the update found them, kept from its first change on.
    std::vector<Vec3> m_verticesBefore;
    std::vector<std::uint32_t> m_indicesBefore;
    int m_updating = 0;
    bool m_dirty = false;
    std::uint64_t m_revision = 0;
};

} // namespace kit
