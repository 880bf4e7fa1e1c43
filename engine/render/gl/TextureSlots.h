#pragma once
// Texture names as small numbers, so draws can be grouped and looked up without
// comparing strings per item. Slot 0 is "no texture" (the empty name); a new
// name takes the next slot and keeps it for the renderer's lifetime.
#include <string>
#include <string_view>
#include <vector>

namespace engine::gl {

class TextureSlots {
public:
    TextureSlots() { names_.emplace_back(); }

    int IndexOf(std::string_view name) {
        for (size_t i = 0; i < names_.size(); ++i)
            if (names_[i] == name) return static_cast<int>(i);
        names_.emplace_back(name);
        return static_cast<int>(names_.size() - 1);
    }
    std::string_view Name(int index) const { return names_[static_cast<size_t>(index)]; }
    int size() const { return static_cast<int>(names_.size()); }

private:
    std::vector<std::string> names_;
};

}  // namespace engine::gl
