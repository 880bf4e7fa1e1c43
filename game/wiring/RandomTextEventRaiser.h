#pragma once
// On a counted channel raise (see CountedChannelRaiser.h), writes one of
// `randomTexts`, picked uniformly, into whichever output labels are set. With
// `raiseOnce` it then stops listening and destroys its object.
#include <string>
#include <vector>

#include "game/wiring/CountedChannelRaiser.h"

namespace engine {
class Text;
class TextMesh;
}  // namespace engine

namespace stackshot::framework {

class RandomTextEventRaiser : public CountedChannelRaiser {
public:
    std::vector<std::string> randomTexts;
    engine::TextMesh* richText = nullptr;  // a label in the world
    engine::Text* text = nullptr;          // a label of the user interface

protected:
    void Act() override;
};

}  // namespace stackshot::framework
