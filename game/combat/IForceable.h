#pragma once
namespace stackshot {

// Something a track object can knock back (the runner). Only the end of a
// knock-back is signalled by the track's force-back pads.
class IForceable {
public:
    virtual ~IForceable() = default;
    virtual void OnForce(float flyDistance, float flySpeed) = 0;
    virtual void OnForceEnded() = 0;
};

}  // namespace stackshot
