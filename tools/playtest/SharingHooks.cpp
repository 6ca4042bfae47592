// The playtest's view of the shared moments: how many frames the recorder keeps, whether its watermark and the
// share window are up, the points it shows, and a command that opens the share window as the princess's rescue does.
#include <string>

#include "PlaytestHooks.h"
#include "Script.h"

#include "online/sharing/FramesRecorder.h"
#include "platform/canvas/Label.h"
#include "platform/scene/GameObject.h"
#include "round/GameController.h"

namespace korvath {
namespace {

FramesRecorder* Recorder() {
  const std::vector<FramesRecorder*> found = GameObject::FindObjectsOfType<FramesRecorder>(true);
  return found.empty() ? nullptr : found.front();
}

const char* Shown(const char* path) {
  const GameObject* object = GameObject::Find(path);
  return object && object->ActiveInHierarchy() ? "1" : "0";
}

// The points the share window shows, `-` while it is down.
std::string SharedPoints() {
  const GameObject* value = GameObject::Find("/Sharing/ShareWindow/Panel/Points/Value");
  const Label* label = value && value->ActiveInHierarchy() ? value->GetComponent<Label>() : nullptr;
  return label ? label->Text() : "-";
}

// `share-moment`: the frame is grabbed with its watermark and shown in the share window under the princess's
// title, as after her rescue.
bool ShareMoment(const ScriptLine& line, std::string& failure) {
  std::vector<GameController*> directors = GameObject::FindObjectsOfType<GameController>();
  if (line.words.size() != 1 || directors.empty()) {
    failure = "share-moment takes nothing, with the round director in the scene";
    return false;
  }
  directors.front()->PrincessSaveShareScreen();
  return true;
}

[[maybe_unused]] const bool registered = [] {
  PlaytestHooks::AddCommand("share-moment", &ShareMoment);
  PlaytestHooks::AddStatePrinter([](PlaytestHooks::StateLines& lines) {
    FramesRecorder* recorder = Recorder();
    lines.emplace_back("grabbedFrames", recorder ? std::to_string(recorder->Frames().size()) : "0");
    lines.emplace_back("shareWindow", Shown("/Sharing/ShareWindow"));
    lines.emplace_back("moment", Shown("/Sharing/ShareWindow/Panel/Moment"));
    lines.emplace_back("sharePoints", SharedPoints());
    lines.emplace_back("gameOverMoment", Shown("/UI/GameOver/LastMoments"));
  });
  return true;
}();

}  // namespace
}  // namespace korvath
