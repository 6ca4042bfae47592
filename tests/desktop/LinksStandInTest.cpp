/*
 * Checks which addresses the desktop build agrees to open and how it reports the rest. A call
 * through PluginBridge is tested first; an accepted address goes to the installed opener, a
 * refused one is recorded and logged instead.
 */
#include "desktop/LinksStandIn.h"

#include <gtest/gtest.h>

#include "platform/plugins/PluginBridge.h"
#include "platform/support/Log.h"

namespace korvath {
namespace {

TEST(LinksStandInTest, OnlyHttpAndHttpsAddressesWithAHostOpen) {
  struct Case {
    const char* url;
    bool openable;
  };
  for (const Case& c : std::vector<Case>{
           {"https://example.org/legal?x=1", true},
           {"HTTP://example.org", true},
           {"http://", false},
           {"https:///etc/passwd", false},
           {"file:///etc/passwd", false},
           {"javascript:alert(1)", false},
           {"market://details?id=x", false},
           {"--help", false},
           {"https://example.org/a b", false},
           {"https://example.org/\n", false},
           {"", false},
       }) {
    EXPECT_EQ(LinksStandIn::IsOpenable(c.url), c.openable) << c.url;
  }
}

TEST(LinksStandInTest, OpensThroughTheOpenerAndRecordsWhatItRefuses) {
  std::vector<std::string> started;
  // This opener notes the address and reports success, so no browser is started by the test.
  LinksStandIn::Install([&](const std::string& url) {
    started.push_back(url);
    return true;
  });
  std::vector<std::string> errors;
  int token = Log::AddListener([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
  EXPECT_EQ(PluginBridge::Call(LinksStandIn::kClass, "OpenURL", {"https://example.org"}), "true");
  EXPECT_EQ(PluginBridge::Call(LinksStandIn::kClass, "OpenURL", {"file:///etc/passwd"}), "false");
  Log::RemoveListener(token);
  // The refused address is absent here, so it never reached the opener.
  EXPECT_EQ(started, std::vector<std::string>{"https://example.org"});
  EXPECT_EQ(LinksStandIn::Opened(), std::vector<std::string>{"https://example.org"});
  EXPECT_EQ(LinksStandIn::Refused(), std::vector<std::string>{"file:///etc/passwd"});
  EXPECT_EQ(errors.size(), 1u);
  // The opener refers to a local vector, so it is uninstalled before that goes out of scope.
  LinksStandIn::Uninstall();
}

}  // namespace
}  // namespace korvath
