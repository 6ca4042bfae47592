// The game: opens the desktop host, loads the launcher scene and runs frames until the player quits.
#include <cstdio>

#include "platform/content/SceneLoader.h"
#include "platform/scene/Application.h"

int main() {
  using namespace korvath;
  // TODO(graphics): open the display here; when there is none, say so and exit non-zero.
  // TODO(storage): open the store in the data folder; a refusal (a second copy running) ends the game here.
  if (!SceneLoader::Load("launcher")) std::fprintf(stderr, "korvath: the launcher scene has faults\n");
  Application::Run();
  return 0;
}
