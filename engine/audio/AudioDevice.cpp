/*
 * Finds the AudioDevice that belongs to the current runtime.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/runtime/Runtime.h"

namespace engine {

AudioDevice& AudioDevice::Current() { return Runtime::Get<AudioDevice>(); }

}  // namespace engine
