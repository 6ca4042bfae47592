/*
 * Spends a budget of frames, 60 to the second, on randomly drawn moves, each charging the frames
 * it is reckoned to take. Every draw comes from the game's own generator, so adding or reordering
 * one changes the rest of a seed's run.
 */
#include "Monkey.h"

#include <random>

#include "GameProcess.h"
#include "platform/scene/Application.h"

namespace korvath {

double Monkey(GameProcess& game, double seconds) {
  std::mt19937_64& random = game.Monkey();
  const glm::ivec2 shapes[] = {{1280, 720}, {720, 1280}, {1024, 768}, {2400, 1080}};
  glm::ivec2 size{game.Options().width, game.Options().height};
  // Holds `size` by reference, so touches after a resize spread over the new shape.
  auto anywhere = [&] {
    return glm::vec2(std::uniform_real_distribution<float>(0, static_cast<float>(size.x))(random),
                     std::uniform_real_distribution<float>(0, static_cast<float>(size.y))(random));
  };
  const int frames = static_cast<int>(seconds * 60);
  for (int frame = 0; frame < frames;) {
    // Here `frame` is still below `frames`, so the answer is above 0: quitting at 450 of 600 gives
    // 2.5.
    if (Application::QuitRequested()) return (frames - frame) / 60.0;
    int roll = std::uniform_int_distribution<int>(0, 99)(random);
    if (roll < 55) {
      game.Tap(anywhere());
      frame += 2;
    } else if (roll < 65) {
      glm::vec2 from = anywhere(), to = anywhere();
      game.Press(from);
      for (int step = 1; step <= 8; ++step) {
        game.Post(InputEvent::Pointer(InputEvent::Kind::PointerMove, from + (to - from) * (step / 8.0f)));
        game.RunFrames(1);
      }
      game.Release(to);
      frame += 10;
    } else if (roll < 72) {
      game.PressKey(Key::Escape);
      frame += 2;
    } else if (roll < 75) {
      size = shapes[std::uniform_int_distribution<size_t>(0, std::size(shapes) - 1)(random)];
      game.Resize(size);
      frame += 1;
    } else if (roll < 78) {
      // The jump charges no frames to the budget.
      game.Skip(std::uniform_real_distribution<double>(1, 3 * 3600)(random));
    } else {
      // Not cut to the budget: 30 drawn at frame 599 of 600 ends at 629.
      int idle = std::uniform_int_distribution<int>(1, 30)(random);
      game.RunFrames(idle);
      frame += idle;
    }
  }
  return 0;
}

}  // namespace korvath
