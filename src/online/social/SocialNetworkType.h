#pragma once
#include <string_view>

namespace korvath {

/// The kinds of social account; `Local` is the phone platform's own, a second name for GooglePlayGames.
enum class SocialNetworkType { Facebook = 0, GooglePlayGames = 1, GameCenter = 2, Dummy = 3, Local = 1 };

inline std::string_view SocialNetworkTypeName(SocialNetworkType type) {
  switch (type) {
    case SocialNetworkType::Facebook: return "Facebook";
    case SocialNetworkType::GooglePlayGames: return "GooglePlayGames";
    case SocialNetworkType::GameCenter: return "GameCenter";
    case SocialNetworkType::Dummy: return "Dummy";
  }
  return "Unknown";
}

}  // namespace korvath
