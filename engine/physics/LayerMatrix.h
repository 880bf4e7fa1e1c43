#pragma once
// Which pairs of the 32 layers generate contacts. Symmetric; by default every
// layer collides with every layer.
#include <cstdint>

namespace engine {

class LayerMatrix {
public:
    LayerMatrix() {
        for (auto& row : rows_) row = ~0u;
    }
    bool Collides(int a, int b) const { return Valid(a) && Valid(b) && ((rows_[a] >> b) & 1u); }
    void SetIgnore(int a, int b, bool ignore) {
        if (!Valid(a) || !Valid(b)) return;
        if (ignore) {
            rows_[a] &= ~(1u << b);
            rows_[b] &= ~(1u << a);
        } else {
            rows_[a] |= 1u << b;
            rows_[b] |= 1u << a;
        }
    }

private:
    static bool Valid(int layer) { return layer >= 0 && layer < 32; }
    uint32_t rows_[32];
};

}  // namespace engine
