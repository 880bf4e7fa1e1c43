/*
 * Registers the channel and variable types with the asset database under their JSON type names;
 * the two variable types share LoadVariable as their loader.
 */
#include "engine/channels/ChannelRegistration.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/channels/EventChannel.h"
#include "engine/channels/Variable.h"

namespace engine {
namespace {
template <class V>
void LoadVariable(V& variable, JsonReader& reader) {
    auto value = variable.InitialValue();
    reader.Optional("value", value);
    // Sets the current value as well, so the variable does not start out differing from its
    // initial value.
    variable.SetInitialValue(value);
}
}  // namespace

void RegisterChannelAssets(AssetDatabase& database) {
    database.RegisterType<VoidEventChannel>("VoidEventChannel");
    database.RegisterType<IntEventChannel>("IntEventChannel");
    database.RegisterType<FloatEventChannel>("FloatEventChannel");
    database.RegisterType<IntVariable>("IntVariable", LoadVariable<IntVariable>);
    database.RegisterType<FloatVariable>("FloatVariable", LoadVariable<FloatVariable>);
}

}  // namespace engine
