#pragma once
// The renderer's GLSL ES 3.00 programs and a small wrapper that compiles them.
#include <stdexcept>
#include <string>

#include "engine/render/gl/Gl.h"
#include "engine/render/gl/QuadBatch.h"

namespace engine::gl {

class RendererError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Vertex attribute locations, shared by the programs and the vertex layouts.
namespace attr {
// Mesh vertices.
inline constexpr GLuint Position = 0, Normal = 1, Uv = 2, Cap = 3;
// Mesh instances: four matrix columns, colour, texture transform.
inline constexpr GLuint Model0 = 4, Color = 8, UvTransform = 9;
// Quad vertices (Position and Uv as above).
inline constexpr GLuint QuadColor = 1, QuadParams = 3;
}  // namespace attr

extern const char* const kMeshVertexShader;
extern const char* const kMeshFragmentShader;
extern const char* const kFogFunction;  // float FogAmount(float distanceToEye, vec2 startAndDensity)
extern const char* const kQuadVertexShader;
extern const char* const kQuadFragmentShaders[kQuadShapeCount];

class Program {
public:
    // Throws RendererError with the compiler's log, naming `name`. `defines`: text
    // put right after each stage's #version line ("#define TEXTURED\n", shared
    // functions), to pick a variant of the shaders.
    Program(const char* name, const char* vertexSource, const char* fragmentSource, const std::string& defines = "");
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    GLuint id() const { return id_; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_ = 0;
};

}  // namespace engine::gl
