#pragma once
#include <string_view>

namespace korvath {

/// The running application's version text ("1.6.0"), as the build declares it.
std::string_view ApplicationVersion();

}  // namespace korvath
