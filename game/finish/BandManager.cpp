/*
 * Reports the world position of the object marking the band.
 */
#include "game/finish/BandManager.h"

#include "engine/scene/Transform.h"

namespace stackshot {

engine::Vector3 BandManager::GetBandPosition() const { return transform().position(); }

}  // namespace stackshot
