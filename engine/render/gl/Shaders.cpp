#include "engine/render/gl/Shaders.h"

#include <vector>

namespace engine::gl {

// Lit, fogged, instanced meshes. Light is worked out per vertex (the meshes
// are small or flat, and a software rasteriser pays for every per-pixel
// instruction), and so is fog, except with PIXEL_FOG: a floor or track long
// enough to span the whole view needs it per pixel. There the vector to the eye
// is interpolated, not the distance: across a ground whose corners all lie far
// away an interpolated distance stays far, and fog would cover it whole. It is
// highp because its squared length overflows mediump. TEXTURED multiplies in
// the main texture. Both stages see the same defines.
//
// The rim darkening is worked out per vertex too: on the round meshes of
// figures it reads as an outline.
//
// Normals go through the model matrix with the scale divided out twice (exact
// for rotation times scale, no inverse needed). A capsule's halves are pushed
// apart as it is stretched, so its caps stay round: the mesh is a unit sphere
// and `aCap` tells which half a vertex is on.
const char* const kMeshVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aCap;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iUvTransform;

uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;

out vec2 vUv;
out vec4 vColor;
#ifdef PIXEL_FOG
out highp vec3 vToEye;
#else
uniform vec3 uFogColor;
uniform vec2 uFog;
#endif

void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec3 scale = max(vec3(length(iModel0.xyz), length(iModel1.xyz), length(iModel2.xyz)), vec3(1e-6));
    vec3 position = aPosition;
    vec3 shapeScale = scale;
    if (aCap != 0.0) {
        float radius = 0.5 * min(scale.x, scale.z);
        float halfGap = max(0.5 * scale.y - radius, 0.0);
        float capHeight = 0.5 * scale.y - halfGap;
        position.y = (aCap * halfGap + aPosition.y * 2.0 * capHeight) / scale.y;
        shapeScale.y = 2.0 * capHeight;
    }
    vec4 world = model * vec4(position, 1.0);
    vec3 n = normalize(mat3(model) * (aNormal / (scale * max(shapeScale, vec3(1e-6)))));
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 lit = iColor.rgb * (ambient + uLightColor * max(dot(n, uToLight), 0.0));
    vec3 toEye = uEye - world.xyz;
    float distanceToEye = length(toEye);
    // A dark rim where a surface turns away from the eye outlines figures
    // against the pale track. Surfaces facing up or down (floors, tops of
    // blocks) are left alone: seen from above at a slant they would darken.
    float facing = abs(dot(n, toEye)) / max(distanceToEye, 1e-4);
    float rim = (1.0 - smoothstep(0.05, 0.5, facing)) * (1.0 - n.y * n.y);
    lit *= 1.0 - 0.6 * rim;
#ifdef PIXEL_FOG
    vColor = vec4(lit, iColor.a);
    vToEye = toEye;
#else
    vColor = vec4(mix(lit, uFogColor, FogAmount(distanceToEye, uFog)), iColor.a);
#endif
    vUv = aUv * iUvTransform.xy + iUvTransform.zw;
    gl_Position = uViewProjection * world;
}
)";

const char* const kMeshFragmentShader = R"(#version 300 es
precision mediump float;

in vec2 vUv;
in vec4 vColor;
#ifdef PIXEL_FOG
in highp vec3 vToEye;
uniform vec3 uFogColor;
uniform vec2 uFog;
#endif

uniform sampler2D uTexture;

out vec4 outColor;

void main() {
#ifdef TEXTURED
    vec4 base = vColor * texture(uTexture, vUv);
#else
    vec4 base = vColor;
#endif
#ifdef PIXEL_FOG
    base.rgb = mix(base.rgb, uFogColor, FogAmount(length(vToEye), uFog));
#endif
    outColor = base;
}
)";

// Squared exponential fog, 1 - exp(-d^2) with d the distance past the start
// times the density, through a rational approximation (a software rasteriser
// calls a scalar exp() per pixel).
const char* const kFogFunction = R"(
float FogAmount(float distanceToEye, vec2 fog) {
    float d = max(distanceToEye - fog.x, 0.0) * fog.y;
    float y = d * d;
    return 1.0 - 1.0 / (1.0 + y + 0.5 * y * y);
}
)";

// Flat shapes: see QuadBatch.h for what uv and the shape parameters mean.
const char* const kQuadVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec3 aParams;

uniform mat4 uMatrix;

out vec4 vColor;
out vec2 vUv;
out vec3 vParams;

void main() {
    vColor = aColor;
    vUv = aUv;
    vParams = aParams;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// One fragment shader per shape, in QuadShape order: a software rasteriser
// runs every branch of a shader for every pixel, so shapes do not share one.
const char* const kQuadFragmentShaders[kQuadShapeCount] = {
    // Rounded rectangle: signed distance to its outline, smoothed over a pixel.
    R"(#version 300 es
precision mediump float;
in vec4 vColor;
in vec2 vUv;
in vec3 vParams;
out vec4 outColor;
void main() {
    vec2 q = abs(vUv) - (vParams.xy - vec2(vParams.z));
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vParams.z;
    float aa = max(fwidth(d), 1e-4);
    outColor = vec4(vColor.rgb, vColor.a * clamp(0.5 - d / aa, 0.0, 1.0));
}
)",
    // Glyph: the distance field's 0.5 is the edge; a darker outline sits just outside.
    R"(#version 300 es
precision mediump float;
in vec4 vColor;
in vec2 vUv;
in vec3 vParams;
uniform sampler2D uFont;
out vec4 outColor;
void main() {
    float s = texture(uFont, vUv).r;
    float w = max(fwidth(s) * 0.75, 1e-3);
    float fill = smoothstep(0.5 - w, 0.5 + w, s);
    float edge = 0.5 - vParams.x;
    float shape = smoothstep(edge - w, edge + w, s);
    outColor = vec4(mix(vColor.rgb * 0.22, vColor.rgb, fill), vColor.a * max(fill, shape * 0.85));
}
)",
    // Soft disc.
    R"(#version 300 es
precision mediump float;
in vec4 vColor;
in vec2 vUv;
out vec4 outColor;
void main() {
    outColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.35, 1.0, length(vUv))));
}
)",
    // Plain colour.
    R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 outColor;
void main() { outColor = vColor; }
)",
    // Icon: a picture of the icon atlas, tinted; greyed by mixing in its own brightness.
    R"(#version 300 es
precision mediump float;
in vec4 vColor;
in vec2 vUv;
in vec3 vParams;
uniform sampler2D uFont;
out vec4 outColor;
void main() {
    vec4 t = texture(uFont, vUv);
    float g = dot(t.rgb, vec3(0.3, 0.59, 0.11));
    vec3 c = mix(t.rgb, vec3(g * 0.7 + 0.12), vParams.x);
    outColor = vec4(c * vColor.rgb, t.a * vColor.a);
}
)",
};

namespace {

// `defines` go right after the source's first line (its #version); a fragment
// shader gets its default precision first, as they may hold functions.
GLuint Compile(const char* name, GLenum type, const char* source, const std::string& defines) {
    const std::string text(source);
    const size_t firstLine = text.find('\n') + 1;
    const std::string prefix = (type == GL_FRAGMENT_SHADER ? "precision mediump float;\n" : "") + defines;
    const std::string full = text.substr(0, firstLine) + prefix + text.substr(firstLine);
    const char* sources[] = {full.c_str()};
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, sources, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    glDeleteShader(shader);
    throw RendererError(std::string("the ") + name + (type == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                        " shader does not compile: " + log.data());
}

}  // namespace

Program::Program(const char* name, const char* vertexSource, const char* fragmentSource, const std::string& defines) {
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource, defines);
    GLuint fs = 0;
    try {
        fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource, defines);
    } catch (...) {
        glDeleteShader(vs);
        throw;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (ok) return;
    GLint length = 0;
    glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1), '\0');
    glGetProgramInfoLog(id_, length, nullptr, log.data());
    glDeleteProgram(id_);
    throw RendererError(std::string("the ") + name + " program does not link: " + log.data());
}

Program::~Program() {
    if (id_) glDeleteProgram(id_);
}

}  // namespace engine::gl
