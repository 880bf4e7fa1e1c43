/*
 * Uploads a built-in mesh once and draws many copies of it. The constructor records buffers, the
 * per-vertex layout and the instance divisors in a vertex array, so DrawInstanced has only the
 * instance attributes left to point before drawing. Construction, drawing and destruction all need
 * the GL context to be current.
 */
#include "engine/render/gl/GpuMesh.h"

#include <cstddef>
#include <cstdint>

#include "engine/render/gl/DrawBatcher.h"
#include "engine/render/gl/MeshData.h"
#include "engine/render/gl/Shaders.h"

namespace engine::gl {
namespace {

// GL takes a byte offset into the bound buffer through a pointer parameter.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(static_cast<uintptr_t>(bytes)); }

}  // namespace

GpuMesh::GpuMesh(MeshKind kind, MeshDetail detail) {
    const MeshData mesh = BuildMesh(kind, detail);
    indexCount_ = static_cast<GLsizei>(mesh.indices.size());
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    // Bound before the rest because the vertex array records the index buffer binding and the
    // attribute state that follow.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // GL copies the data, so the local mesh may go away when the constructor ends.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint16_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(attr::Position);
    glVertexAttribPointer(attr::Position, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(attr::Normal);
    glVertexAttribPointer(attr::Normal, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(attr::Uv);
    glVertexAttribPointer(attr::Uv, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(attr::Cap);
    glVertexAttribPointer(attr::Cap, 1, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, cap)));
    // Four matrix columns, the colour and the uv transform, which must occupy consecutive
    // locations from Model0. Divisor 1 advances them once per instance; their pointers wait for
    // DrawInstanced, which knows the buffer.
    for (GLuint i = 0; i < 6; ++i) {
        glEnableVertexAttribArray(attr::Model0 + i);
        glVertexAttribDivisor(attr::Model0 + i, 1);
    }
    // Unbound so that a later index buffer binding cannot alter this mesh.
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
}

void GpuMesh::DrawInstanced(GLuint instanceBuffer, GLsizei first, GLsizei count) const {
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(InstanceData));
    // An instance is 24 floats, or 96 bytes, so first = 10 starts at byte 960 and its third matrix
    // column at 992.
    const size_t base = static_cast<size_t>(first) * sizeof(InstanceData);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(attr::Model0 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              Offset(base + offsetof(InstanceData, model) + column * 4 * sizeof(float)));
    glVertexAttribPointer(attr::Color, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(InstanceData, color)));
    glVertexAttribPointer(attr::UvTransform, 4, GL_FLOAT, GL_FALSE, stride,
                          Offset(base + offsetof(InstanceData, uvTransform)));
    // The index type must match the uint16_t upload; the null pointer means offset 0 in the vertex
    // array's index buffer.
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr, count);
}

}  // namespace engine::gl
