#pragma once
// The models the user interface's pictures are made from: each age's icon is
// that age's own weapon model, taken from the tower's stickman (so a new age
// brings its icon with it), and the four upgrades, the settings gear and the
// steering finger are small models built here. They go into the runtime's
// icon book; drawing them is the renderer's business, and a run without a
// screen never draws them.
namespace stackshot {

class Stickman;

// `stickman`: the tower's first stickman, whose bodies carry every age's weapon.
void AddIconModels(const Stickman& stickman);

}  // namespace stackshot
