#pragma once
// One texture of square cells holding the pictures of an IconBook's entries,
// drawn by the renderer the first time it meets each entry (and again when the
// entry's model changes). The atlas keeps the cells and their framebuffer and
// answers where a sprite's picture lies; what goes into a cell is the
// renderer's business.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/IconBook.h"
#include "engine/render/gl/Gl.h"

namespace engine::gl {

class IconAtlas {
public:
    static constexpr int kCell = 128;  // pixels
    static constexpr int kColumns = 8, kRows = 8;
    static constexpr int kInset = 6;  // pixels kept clear round each picture: mipmaps never mix two cells

    // Throws RendererError when the driver cannot make the framebuffer.
    IconAtlas();
    ~IconAtlas();
    IconAtlas(const IconAtlas&) = delete;
    IconAtlas& operator=(const IconAtlas&) = delete;

    // The cell's pixel rect inside the atlas for an entry that needs drawing,
    // nothing when it is drawn already (or the atlas is full).
    std::optional<Rect> CellToDraw(const IconBook::Entry& entry);
    // Binds the atlas's framebuffer with a viewport and a cleared scissor on
    // `cell`; Finish() goes back to the framebuffer bound before.
    void Begin(Rect cell);
    void Finish();

    // The texture coordinates of `sprite`'s picture ("_grey" names too).
    bool Find(std::string_view sprite, Rect& uv) const;
    GLuint texture() const { return texture_; }

private:
    struct Slot {
        std::string sprite;
        int version;
        Rect uv;
    };
    std::vector<Slot> slots_;
    std::vector<uint8_t> pixels_;  // level 0 as last uploaded, rows from the bottom
    GLuint texture_ = 0, framebuffer_ = 0, depth_ = 0;
    GLint previous_ = 0;
    bool dirty_ = false;
};

}  // namespace engine::gl
