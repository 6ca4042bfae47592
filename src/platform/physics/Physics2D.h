#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/physics/Collision2D.h"

namespace pugi {
class xml_node;
}

namespace korvath {

/// The physics world as game code sees it: gravity, the 32 layers and their collision matrix, queries, and the
/// step that the frame loop drives.
///
/// Units are world units and seconds; y points up, so gravity is (0, -9.81). Steps are 0.02 s of game time and
/// drawn transforms are interpolated between them. Contacts found in a step are handed to the components after
/// it (see `Collider2D`). Queries see the world as the last step or change left it.
class Physics2D {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr uint32_t kAllLayers = 0xffffffffu;
  static constexpr float kStep = 0.02f;

  static glm::vec2 Gravity();
  static void SetGravity(glm::vec2 gravity);

  /// Layers meet unless told otherwise.
  static bool GetIgnoreLayerCollision(int a, int b);
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  /// The layers that `layer` meets, one bit each.
  static uint32_t GetLayerCollisionMask(int layer);
  /// A mask of the named layers (names from the content's layer table); unknown names add nothing.
  static uint32_t GetMask(std::initializer_list<std::string_view> names);

  /// Reads the collision matrix from the layer table (see docs/content.md): each <ignore layers="A B"/> keeps
  /// two layers apart. A missing file leaves every pair meeting; a bad one is logged with its line and changes
  /// nothing. The world reads the content's table when it is first used.
  static bool LoadSettings(const std::string& path);
  /// Back to gravity (0, -9.81) and every layer meeting every other.
  static void ResetSettings();

  /// The first collider along the ray whose layer is in the mask, or an empty hit. A shape that holds the origin
  /// is passed through, so a ray cast from inside a body finds what lies beyond it.
  static RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction,
                              float distance = std::numeric_limits<float>::infinity(), uint32_t layerMask = kAllLayers);
  /// Every collider along the ray, nearest first, with the same rules.
  static std::vector<RaycastHit2D> RaycastAll(glm::vec2 origin, glm::vec2 direction,
                                              float distance = std::numeric_limits<float>::infinity(),
                                              uint32_t layerMask = kAllLayers);
  static Collider2D* OverlapPoint(glm::vec2 point, uint32_t layerMask = kAllLayers);
  static Collider2D* OverlapCircle(glm::vec2 center, float radius, uint32_t layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapCircleAll(glm::vec2 center, float radius, uint32_t layerMask = kAllLayers);
  /// A box of `size` centred on `center`, turned by `angle` degrees.
  static Collider2D* OverlapBox(glm::vec2 center, glm::vec2 size, float angle, uint32_t layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapBoxAll(glm::vec2 center, glm::vec2 size, float angle,
                                                uint32_t layerMask = kAllLayers);

  // Driven by the frame loop; tests call them directly.
  /// One step of `seconds` (kStep in the game), then the contact and trigger hooks.
  static void Simulate(float seconds = kStep);
  /// The step alone; `DeliverContacts` hands out what it found.
  static void Step(float seconds = kStep);
  static void DeliverContacts();
  /// Shows the bodies `alpha` (0 to 1) of the way from the previous step's pose to the last one.
  static void Interpolate(float alpha);
};

}  // namespace korvath
