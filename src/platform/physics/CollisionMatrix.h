#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace korvath {

/// Which of the 32 layers meet which. Every pair meets until content says otherwise; the matrix is symmetric.
/// Box2D has only 16 filter bits, so the world asks this matrix instead of its own filter.
class CollisionMatrix {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr uint32_t kAllLayers = 0xffffffffu;

  CollisionMatrix() { Reset(); }

  bool Collides(int a, int b) const { return Valid(a) && Valid(b) && (_masks[a] >> b & 1u) != 0; }
  void Set(int a, int b, bool collide) {
    if (!Valid(a) || !Valid(b)) return;
    SetBit(a, b, collide);
    SetBit(b, a, collide);
  }
  /// The layers that `layer` meets, one bit each.
  uint32_t Mask(int layer) const { return Valid(layer) ? _masks[layer] : 0; }
  void Reset() { _masks.fill(kAllLayers); }
  /// Reads the layer table (see docs/content.md): each <ignore layers="A B"/> keeps two layers apart. A missing
  /// file means every pair meets; a bad one is logged with its line and leaves this matrix as it was.
  bool Load(const std::string& path);

  static bool Valid(int layer) { return layer >= 0 && layer < kLayerCount; }

 private:
  void SetBit(int row, int bit, bool on) {
    if (on)
      _masks[row] |= 1u << bit;
    else
      _masks[row] &= ~(1u << bit);
  }

  std::array<uint32_t, kLayerCount> _masks{};
};

}  // namespace korvath
