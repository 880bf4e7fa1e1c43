/*
 * Packs pictures into a grid of cells in one texture and remembers which sprite and version each
 * cell holds. The caller asks CellToDraw about an entry, passes a returned rect to Begin and
 * draws; one Finish after the last cell reads the atlas back into pixels_ and rebuilds the smaller
 * levels. A slot's index in slots_ decides its cell, so slots are only appended, never reordered.
 * Find answers from the same slots.
 */
#include "engine/render/gl/IconAtlas.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/platform/CacheFile.h"
#include "engine/render/gl/MipChain.h"
#include "engine/render/gl/Shaders.h"

namespace engine::gl {

IconAtlas::IconAtlas() : pixels_(kBytes, 0) { Make(); }

IconAtlas::IconAtlas(std::span<const IconBook::Entry> entries, std::vector<uint8_t> pixels) : pixels_(std::move(pixels)) {
    if (pixels_.size() != kBytes) throw RendererError("the icons' pixels are not a whole atlas");
    // Entry i lands in cell i, so the entries must come in the order the pixels were laid out in;
    // those past the 64th are dropped.
    for (const IconBook::Entry& entry : entries.first(std::min(entries.size(), static_cast<size_t>(kColumns * kRows)))) {
        slots_.push_back({entry.sprite, entry.version, {}});
        Place(slots_.size() - 1);
    }
    Make();
}

void IconAtlas::Make() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    UploadMipmapped(kWidth, kHeight, 4, pixels_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kWidth, kHeight);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // The check applies to the bound framebuffer, so it comes before the caller's one is bound
    // again.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous_));
    if (status != GL_FRAMEBUFFER_COMPLETE) throw RendererError("cannot make the icons' offscreen frame");
}

IconAtlas::~IconAtlas() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteTextures(1, &texture_);
}

std::optional<Rect> IconAtlas::CellToDraw(const IconBook::Entry& entry) {
    size_t index = 0;
    for (; index < slots_.size() && slots_[index].sprite != entry.sprite; ++index) {}
    if (index < slots_.size() && slots_[index].version == entry.version) return std::nullopt;
    if (index == slots_.size()) {
        // A full atlas turns away new sprites only; a sprite that already has a slot can still be
        // redrawn.
        if (slots_.size() >= static_cast<size_t>(kColumns * kRows)) return std::nullopt;
        slots_.push_back({entry.sprite, entry.version, {}});
    }
    // The version is recorded before anything is drawn, so a caller that ignores the returned rect
    // is not offered it again until the version changes.
    slots_[index].version = entry.version;
    return Place(index);
}

// Cells fill row by row. Slot 10 is column 2, row 1: its rect starts at (2 * 128 + 6, 128 + 6) =
// (262, 134) and is 116 pixels square, and u is 262 / 1024.
Rect IconAtlas::Place(size_t index) {
    const auto column = static_cast<float>(index % kColumns), row = static_cast<float>(index / kColumns);
    const Rect cell{column * kCell + kInset, row * kCell + kInset, kCell - 2.0f * kInset, kCell - 2.0f * kInset};
    slots_[index].uv = {cell.x / kWidth, cell.y / kHeight, cell.width / kWidth, cell.height / kHeight};
    return cell;
}

void IconAtlas::Begin(Rect cell) {
    // Only the first Begin since the last Finish saves the binding; a later one would save the
    // atlas's own framebuffer.
    if (!dirty_) glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
    dirty_ = true;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    const auto x = static_cast<GLint>(cell.x), y = static_cast<GLint>(cell.y);
    const auto w = static_cast<GLsizei>(cell.width), h = static_cast<GLsizei>(cell.height);
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor, which keeps the neighbouring cells'
    // pictures.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glClearColor(0, 0, 0, 0);
    // With depth writes off, glClear would leave the old depth values in the cell.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void IconAtlas::Finish() {
    if (!dirty_) return;
    dirty_ = false;
    // The smaller levels come from what was drawn, read back.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Must run while the atlas's framebuffer is still bound, since glReadPixels reads from the
    // bound one.
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous_));
    glBindTexture(GL_TEXTURE_2D, texture_);
    UploadMipmapped(kWidth, kHeight, 4, pixels_);
}

uint64_t IconAtlas::Key(const IconBook& book, uint64_t drawing) {
    platform::ByteWriter key;
    key.Put(drawing);
    for (const int n : {kCell, kColumns, kRows, kInset}) key.Put(n);
    // Entries are hashed in book order, and each part count precedes its parts. The entry's
    // version is left out.
    for (const IconBook::Entry& e : book.entries()) {
        key.Put(e.sprite);
        key.PutAll(std::array{e.model.turn.x, e.model.turn.y, e.model.turn.z, e.model.turn.w});
        key.Put(static_cast<uint64_t>(e.model.parts.size()));
        for (const IconPart& part : e.model.parts) {
            key.Put(part.mesh);
            key.PutAll(std::span(part.model.data(), 16));
            key.PutAll(std::array{part.color.r, part.color.g, part.color.b, part.color.a});
        }
    }
    return platform::Digest(key.bytes());
}

bool IconAtlas::Find(std::string_view sprite, Rect& uv) const {
    // The name is reduced to its base first, so variants share one cell. `uv` is untouched when
    // nothing matches.
    const std::string_view base = IconBook::Base(sprite);
    for (const Slot& s : slots_)
        if (s.sprite == base) {
            uv = s.uv;
            return true;
        }
    return false;
}

}  // namespace engine::gl
