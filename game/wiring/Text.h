#pragma once
// Sets a user-interface label from a wired callback: a number as its plain
// decimal text, or a string as it is.
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace stackshot::framework {

class Text : public engine::Component {
public:
    engine::Text* text = nullptr;

    void SetText(int number);
    void SetText(std::string_view value);
};

}  // namespace stackshot::framework
