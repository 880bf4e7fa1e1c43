#pragma once
// One runtime's record of transform changes: the counter every change stamps a
// transform from (it only grows), and the transforms stamped since the journal
// was last cleared, and a count of layer changes. Kept by the runtime, so two runtimes' objects never share
// stamps or a journal. Transform writes it; the physics world reads it.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Transform;

struct TransformJournal {
    uint64_t lastVersion = 0;
    std::vector<Transform*> changed;  // keeps its capacity across clears
    size_t live = 0;                  // transforms made and not yet destroyed: changed keeps room for them
    uint64_t layerChanges = 0;        // new layers given to objects, ever
};

}  // namespace engine
