#pragma once
// Reads what to draw from every loaded scene of the current runtime into `out`
// (cleared first): mesh renderers, text meshes, particle systems with live
// particles, lights, and the camera (the first main camera, else the first camera).
// Only active objects and enabled components count. Allocates nothing once the
// lists of `out` have the capacity (see RenderList::Reserve).
namespace engine {

struct RenderList;

void ExtractSceneView(RenderList& out);

}  // namespace engine
