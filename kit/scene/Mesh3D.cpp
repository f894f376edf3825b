#include "kit/scene/Mesh3D.h"

#include <atomic>

namespace kit {

namespace {
// One counter for all meshes: a freed mesh's number is never seen again, so a
// renderer cannot mistake a new mesh at the same address for the old one.
std::atomic<std::uint64_t> g_serial{0};
} // namespace

void Mesh3D::aboutToChange() {
    if (m_updating == 0 || m_dirty)
        return;
    m_verticesBefore = m_vertices;
    m_indicesBefore = m_indices;
    m_dirty = true;
}

void Mesh3D::touched() {
    if (m_updating == 0) {
        m_revision = ++g_serial;
        changed();
    }
}

void Mesh3D::endUpdate() {
    if (m_updating == 0)
        return;
    if (--m_updating > 0 || !m_dirty)
        return;
    m_dirty = false;
    const bool differs = m_vertices != m_verticesBefore || m_indices != m_indicesBefore;
    std::vector<Vec3>().swap(m_verticesBefore);
    std::vector<std::uint32_t>().swap(m_indicesBefore);
    if (differs) {
        m_revision = ++g_serial;
        changed();
    }
}

void Mesh3D::setColouredTriangles(std::vector<Vec3> vertices, std::vector<QRgb> colours) {
    colours.resize(vertices.empty() ? 0 : vertices.size(), 0xFFFFFFFF);
    if (vertices == m_vertices && colours == m_colours)
        return;
    m_vertices = std::move(vertices);
    m_colours = std::move(colours);
    m_indices.resize(m_colours.empty() ? 0 : m_vertices.size() / 3 * 3);
    for (size_t i = 0; i < m_indices.size(); ++i)
        m_indices[i] = std::uint32_t(i);
    m_revision = ++g_serial;
    changed();
}

void Mesh3D::clear() {
    if (m_vertices.empty() && m_indices.empty())
        return;
    aboutToChange();
    m_vertices.clear();
    m_indices.clear();
    m_colours.clear();
    touched();
}

void Mesh3D::setVertexCount(int n) {
    const size_t count = static_cast<size_t>(n < 0 ? 0 : n);
    if (count == m_vertices.size())
        return;
    aboutToChange();
    m_vertices.resize(count);
    touched();
}

void Mesh3D::setIndexCount(int n) {
    const size_t count = static_cast<size_t>(n < 0 ? 0 : n);
    if (count == m_indices.size())
        return;
    aboutToChange();
    m_indices.resize(count);
    touched();
}

void Mesh3D::setVertex(int i, const Vec3& p) {
    if (i < 0 || i >= vertexCount() || m_vertices[static_cast<size_t>(i)] == p)
        return;
    aboutToChange();
    m_vertices[static_cast<size_t>(i)] = p;
    touched();
}

void Mesh3D::setIndex(int i, std::uint32_t vertex) {
    if (i < 0 || i >= indexCount() || m_indices[static_cast<size_t>(i)] == vertex)
        return;
    aboutToChange();
    m_indices[static_cast<size_t>(i)] = vertex;
    touched();
}

} // namespace kit
