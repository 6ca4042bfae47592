#include <gtest/gtest.h>

// The one entry point of the unit tests.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
