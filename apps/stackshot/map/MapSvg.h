#pragma once
// A level's map as one SVG picture, top-down and to scale: the track running
// up the page, each layout object in its kind's colour and shape (one
// <g class="object"> each, with its index and kind), its values written on it
// or beside it, the distance along the track every 10 units, the autoplay's
// path and where it fired, and a legend of the kinds shown. Footprints of
// things are drawn at their usual size, not measured from the built scene.
#include <string>

#include "apps/stackshot/map/LevelMap.h"

namespace stackshot::app {

std::string MapSvg(const LevelMap& map);

}  // namespace stackshot::app
