#pragma once

namespace korvath {

/// The drawing work of a frame on screen, done by the benchmarks without sending anything to a GPU: the play
/// field's and the interface's draw lists gathered, sorted and batched, as `Graphics::Draw` would.
namespace ScreenWork {

/// The CPU seconds the calling thread has spent.
double ThreadCpuSeconds();
/// Draws the atlas at the screen's density and makes its textures once, untimed, as the game on screen has done a
/// few frames after its first (those of the page groups wanted then too): until then sprites have no place in the
/// atlas and are left out of every draw list.
void Prepare();
/// Sends what the atlas sends a frame (a band of a page that a world will soon show), then gathers and batches this
/// frame's draw lists; the draw calls they would make.
int Gather();

}  // namespace ScreenWork

}  // namespace korvath
