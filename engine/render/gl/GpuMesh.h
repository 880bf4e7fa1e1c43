#pragma once
// One built-in mesh on the GPU: its vertex array with the per-vertex layout,
// and the per-instance attributes read from the renderer's instance buffer.
#include "engine/renderdata/MeshKind.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/MeshData.h"

namespace engine::gl {

class GpuMesh {
public:
    GpuMesh(MeshKind kind, MeshDetail detail);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Draws `count` instances starting at instance `first` of `instanceBuffer`
    // (GL ES 3.0 has no base instance: the attributes are pointed at it instead).
    void DrawInstanced(GLuint instanceBuffer, GLsizei first, GLsizei count) const;

    GLsizei triangles() const { return indexCount_ / 3; }

private:
    GLuint vao_ = 0, vertices_ = 0, indices_ = 0;
    GLsizei indexCount_ = 0;
};

}  // namespace engine::gl
