#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvath {

/// Opening a web address in the browser, on the desktop.
///
/// Served as the class `kClass`, method "OpenURL" with the address. Only http and https addresses open, by
/// handing them to `xdg-open` as its one argument, never through a shell; anything else is refused with an
/// error line. Both are recorded for tests.
class LinksStandIn {
 public:
  static constexpr std::string_view kClass = "Links";
  /// Starts the program that opens an address; replaceable by tests.
  using Opener = std::function<bool(const std::string& url)>;

  static void Install(Opener opener = nullptr);
  static void Uninstall();

  /// Whether an address may be opened: http or https, with a host, and no blank or control character.
  static bool IsOpenable(std::string_view url);
  static const std::vector<std::string>& Opened();
  static const std::vector<std::string>& Refused();

 private:
  static std::string Serve(std::string_view method, const std::vector<std::string>& args);
};

}  // namespace korvath
