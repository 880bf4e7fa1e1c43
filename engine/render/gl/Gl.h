#pragma once
// OpenGL ES 3.0, the API the renderer targets (desktop through EGL, and later
// the browser through WebGL 2).
#include <GLES3/gl3.h>
