/*
 * Gives the text of KORVATH_VERSION, which must outlive the returned views.
 */
#include "platform/support/AppVersion.h"

namespace korvath {

std::string_view ApplicationVersion() { return KORVATH_VERSION; }

}  // namespace korvath
