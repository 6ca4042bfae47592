#pragma once
#include "platform/scene/FrameLoop.h"

namespace korvath {

/// Runs `count` frames of the frame loop at 60 a second, as the game does on screen.
inline void Frames(int count) {
  for (int i = 0; i < count; ++i) FrameLoop::RunFrame(1.0 / 60);
}

}  // namespace korvath
