#pragma once
#include "online/social/SocialNetworkType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class ButtonComponent;
class GameObject;

/// On the current tournament's page while the player is signed out: the leagues need the sign-in, and its button
/// signs in. Any finished attempt takes the box away; the page brings it back while still signed out.
class TournamentAuthenticationBox final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void LoginButtonOnClick(ButtonComponent& button);
  void SocialNetworksManagerOnAuthenticated(SocialNetworkType type);

  Ref<GameObject> _googlePlayButtonView, _gameCenterButtonView;
  Ref<ButtonComponent> _loginButton;
};

}  // namespace korvath
