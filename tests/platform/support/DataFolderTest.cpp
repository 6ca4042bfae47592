/*
 * Checks that the data folder comes from XDG_DATA_HOME when that holds an absolute path, from
 * .local/share under HOME otherwise, and from SetPath once a path has been set. The environment
 * belongs to the whole process, so the test saves both variables first and writes them back at the
 * end.
 */
#include "platform/support/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace korvath {
namespace {

TEST(DataFolderTest, FollowsTheBaseDirectoryRulesUnlessSet) {
  struct Case {
    const char* dataHome;
    const char* expected;
  } cases[] = {
      {"/srv/data", "/srv/data/korvath"},
      {"relative/data", "/home/player/.local/share/korvath"},  // a relative value is ignored
      {nullptr, "/home/player/.local/share/korvath"},
  };
  std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  const char* savedData = std::getenv("XDG_DATA_HOME");
  // Copied because the pointer from getenv may stop being valid once setenv changes the variable.
  std::string savedDataCopy = savedData ? savedData : "";
  setenv("HOME", "/home/player", 1);
  for (const Case& c : cases) {
    if (c.dataHome)
      setenv("XDG_DATA_HOME", c.dataHome, 1);
    else
      unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DataFolder::Path(), c.expected) << (c.dataHome ? c.dataHome : "(unset)");
  }
  DataFolder::SetPath("/tmp/elsewhere/");
  EXPECT_EQ(DataFolder::Path(), "/tmp/elsewhere");
  DataFolder::SetPath("");
  setenv("HOME", savedHome.c_str(), 1);
  if (savedData)
    setenv("XDG_DATA_HOME", savedDataCopy.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace korvath
