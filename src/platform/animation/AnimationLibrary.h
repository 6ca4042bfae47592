#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace korvath {

class AnimationClip;
class AnimatorController;

/// The animation content: every XML file of the animations folder, each holding `<clip name="...">` and
/// `<controller name="...">` elements under an `<animations>` root. Clips and controllers become assets by
/// name, read when first asked for (a controller's clips and a clip's sprites must exist, else it is refused
/// with file, line and reason).
class AnimationLibrary {
 public:
  static AnimationLibrary& Get();

  /// Reads the content's animations folder, once; the first request for a clip or a controller does it when
  /// nothing is loaded. Returns one "file:line: reason" per fault (the same again on later calls).
  std::vector<std::string> LoadAnimations();
  /// Reads every file of `folder`; returns one "file:line: reason" per fault found in their structure.
  std::vector<std::string> LoadFolder(const std::string& folder);
  /// The same for one file's text (tests, tools); `file` names it in messages.
  std::vector<std::string> LoadText(std::string_view text, const std::string& file);
  void Clear();

  /// Reads every clip and controller, as the content check does; one line per refusal.
  std::vector<std::string> CheckAll();

  std::unique_ptr<AnimationClip> MakeClip(std::string_view name, std::string& error);
  std::unique_ptr<AnimatorController> MakeController(std::string_view name, std::string& error);

 private:
  struct Document;
  struct Source {
    size_t document;
    ptrdiff_t offset;  // of the element, to find it again
  };
  AnimationLibrary();
  ~AnimationLibrary();
  void LoadOnFirstUse();
  const Source* Find(const std::unordered_map<std::string, Source>& table, std::string_view name) const;

  std::vector<std::unique_ptr<Document>> _documents;
  std::unordered_map<std::string, Source> _clips;
  std::unordered_map<std::string, Source> _controllers;
  bool _folderLoaded = false;
  std::vector<std::string> _folderErrors;
};

}  // namespace korvath
