#pragma once
// One texture of square cells holding the pictures of an IconBook's entries,
// drawn by the renderer the first time it meets each entry (and again when the
// entry's model changes), or taken whole from pixels kept from an earlier run.
// The atlas keeps the cells, their framebuffer and a copy of what they hold,
// and answers where a sprite's picture lies; what goes into a cell is the
// renderer's business.
#include <cstdint>
#include <optional>
#include <span>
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

    static constexpr int kWidth = kCell * kColumns, kHeight = kCell * kRows;
    static constexpr size_t kBytes = static_cast<size_t>(kWidth) * kHeight * 4;  // RGBA

    // See-through everywhere. Throws RendererError when the driver cannot make the framebuffer.
    IconAtlas();
    // Holding `pixels` (kBytes, as pixels() gave them), which show `entries`
    // as they are now, each in the cell the atlas gives it.
    IconAtlas(std::span<const IconBook::Entry> entries, std::vector<uint8_t> pixels);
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

    // What every cell holds, rows from the bottom, as last drawn or given.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // A digest of what the atlas's pixels are made from: the layout, every
    // entry's sprite and model, and `drawing`, a digest of how the renderer
    // draws a model (its code, programs, meshes and driver).
    static uint64_t Key(const IconBook& book, uint64_t drawing);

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
    void Make();
    Rect Place(size_t index);  // the cell of slot `index`, its texture coordinates set

    std::vector<uint8_t> pixels_;
    GLuint texture_ = 0, framebuffer_ = 0, depth_ = 0;
    GLint previous_ = 0;
    bool dirty_ = false;
};

}  // namespace engine::gl
