/*
 * Checks how a library is opened and how Bind fills typed function pointers, with strlen from the
 * C library as the known function. A Bind that finds nothing sets the pointer to null and turns
 * Whole false, and a later success doesn't turn it true again.
 */
#include "platform/support/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace korvath {
namespace {

TEST(SharedLibraryTest, BindsWhatTheLibraryHasAndSaysWhenItLacksSomething) {
  SharedLibrary libc;
  std::string why;
  ASSERT_TRUE(libc.Open("libc.so.6", why)) << why;
  decltype(&::strlen) length = nullptr;
  libc.Bind(length, "strlen");
  ASSERT_NE(length, nullptr);
  EXPECT_EQ(length("orcs"), 4u);
  EXPECT_TRUE(libc.Whole());

  // Starts out as a valid pointer, so the null checked below can only come from Bind.
  decltype(&::strlen) missing = &::strlen;
  libc.Bind(missing, "no_such_function_here");
  EXPECT_EQ(missing, nullptr);
  EXPECT_FALSE(libc.Whole());
  libc.Bind(length, "strlen");
  EXPECT_FALSE(libc.Whole()) << "one missing function keeps the library short";
}

TEST(SharedLibraryTest, ALibraryThatIsNotThereGivesTheLoadersReasonAndBindsNothing) {
  SharedLibrary none;
  std::string why;
  EXPECT_FALSE(none.Open("libkorvath-no-such-library.so.9", why));
  EXPECT_NE(why.find("libkorvath-no-such-library.so.9"), std::string::npos) << why;
  decltype(&::strlen) length = &::strlen;
  none.Bind(length, "strlen");
  EXPECT_EQ(length, nullptr);
  EXPECT_FALSE(none.Whole());
}

}  // namespace
}  // namespace korvath
