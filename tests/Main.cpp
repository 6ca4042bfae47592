#include <gtest/gtest.h>

#include <cstdlib>

// The one entry point of the unit tests. They need no display and no sound device, wherever they are run from.
int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
