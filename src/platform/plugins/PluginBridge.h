#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvath {

/// The bridge to the phone's services: static calls on named service classes, and answers that come back as
/// messages to named scene objects.
///
/// On the desktop every class is served by a stand-in registered with `Serve` (see src/desktop). An answer is
/// never delivered inside the call: `Answer` queues it, and the frame loop delivers the queue between frames
/// with `GameObject::Find(object)->SendMessage(method, payload)`.
class PluginBridge {
 public:
  using Handler = std::function<std::string(std::string_view method, const std::vector<std::string>& args)>;

  /// Calls `method` of service class `className`; returns what the service returns at once ("" if nothing).
  /// A class that nobody serves logs one error line per class and returns "".
  static std::string Call(std::string_view className, std::string_view method, std::vector<std::string> args = {});
  static void Serve(std::string className, Handler handler);
  static void Unserve(std::string_view className);

  /// Queues an answer for the object named `object`.
  static void Answer(std::string object, std::string method, std::string payload);
  /// Delivers the queued answers (frame loop only). Answers queued meanwhile wait for the next frame.
  static void DeliverAnswers();

  struct Record {
    std::string className, method;
    std::vector<std::string> args;
  };
  /// Every call made so far, for tests to read.
  static const std::vector<Record>& Calls();
  static void ClearCalls();
};

}  // namespace korvath
