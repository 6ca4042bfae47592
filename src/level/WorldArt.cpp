/*
 * Decides for each world whether the atlas should hold its page group, from the world played, the
 * count of its portals and the trip's heading. PortalLaid, Heading and Reset change the shared
 * state and then call Refresh, which sends the atlas only the differences.
 */
#include "level/WorldArt.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

#include "core/EnumText.h"
#include "level/LevelController.h"
#include "platform/graphics/SpriteAtlas.h"

namespace korvath {
namespace {

constexpr size_t kWorlds = 5;

struct State {
  std::array<int, kWorlds> portals{};  // portals laid to each world
  std::optional<WorldName> heading;
  bool listening = false;
};
State state;

std::string GroupOf(WorldName world) {
  std::string group(EnumText(world));
  for (char& letter : group) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return group;
}

size_t IndexOf(WorldName world) { return static_cast<size_t>(world); }

}  // namespace

void WorldArt::PortalLaid(WorldName world, bool laid) {
  int& count = state.portals.at(IndexOf(world));
  // Held at zero: a portal that leaves after Reset would otherwise make the count -1, and the next
  // one laid would only bring it back to 0.
  count = laid ? count + 1 : std::max(count - 1, 0);
  Refresh();
}

void WorldArt::Heading(std::optional<WorldName> world) {
  state.heading = world;
  Refresh();
}

bool WorldArt::Wanted(WorldName world) {
  return LevelController::CurrentWorldName().Value() == world || state.portals.at(IndexOf(world)) > 0 ||
         state.heading == world;
}

void WorldArt::Refresh() {
  // exchange returns the old flag, so the handler is added on the first call only.
  if (!std::exchange(state.listening, true))
    LevelController::CurrentWorldName().Changed.Add(+[](WorldName) { WorldArt::Refresh(); });
  SpriteAtlas& atlas = SpriteAtlas::Get();
  for (const auto& [name, world] : EnumNames<WorldName>::values) {
    const std::string group = GroupOf(world);
    if (atlas.Wanted(group) != Wanted(world)) atlas.WantGroup(group, Wanted(world));
  }
}

void WorldArt::Reset() {
  state.portals = {};
  state.heading.reset();
  Refresh();
}

}  // namespace korvath
