#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <utility>
#include <vector>

namespace korvath {

class GameObject;

/// What a player sees of the interface: the controls (buttons) a touch can reach and the texts on screen.
/// A control is reachable when it is active, its centre is on the screen, and the topmost element under that
/// centre is the control or part of it.
class UiProbe {
 public:
  struct Control {
    std::string path;
    glm::vec2 centre{0, 0};  // screen pixels, top left, y down
  };

  /// The reachable control whose path ends with `name` ("Play" matches "UI/Menu/Play"); false, and why (absent,
  /// hidden, off screen, covered by what), otherwise.
  static bool Find(const std::string& name, Control& control, std::string& failure);
  static std::vector<Control> ReachableControls();
  /// (path, text) of every label on screen with a text.
  static std::vector<std::pair<std::string, std::string>> VisibleTexts();
  /// "PATH: why" for every label on screen whose text, laid out as it is drawn, runs out of its rectangle
  /// (even at its smallest size when it shrinks), cuts a word across two lines, or shows a text key instead of the
  /// key's text.
  static std::vector<std::string> MisfitTexts();
  /// The screen rectangle (pixels, top left, y down) of the ink of the label on screen whose path ends with
  /// `name`, its outline included; false, and why, when no label on screen has that name.
  static bool TextInk(const std::string& name, glm::vec2& min, glm::vec2& max, std::string& failure);
  /// The screen rectangle of the element on screen (active, not faded out) whose path ends with `name`; false, and
  /// why, when there is none.
  static bool ElementBox(const std::string& name, glm::vec2& min, glm::vec2& max, std::string& failure);
  /// The screen rectangle of what the scene's object whose path ends with `name` draws, its children included,
  /// through the main camera; false, and why, when no such object draws anything.
  static bool WorldBox(const std::string& name, glm::vec2& min, glm::vec2& max, std::string& failure);
  /// The font size and the line count the label on screen whose path ends with `name` is drawn with, after
  /// wrapping and shrinking; false, and why, when no label on screen has that name.
  static bool TextShape(const std::string& name, float& size, int& lines, std::string& failure);
  /// "PATH: why" for every control a player sees on the screen that is up but cannot touch: its centre off the
  /// screen, or under other elements with no veil among them over the whole screen or over the whole panel the
  /// control shares with it (a dialog over its own window). Controls that are
  /// faded out, switched off, held still by their group, scrolled out of their view, in a window that has slid
  /// away, or locked under a cover of their own card are not asked about.
  static std::vector<std::string> UntouchableControls();
};

}  // namespace korvath
