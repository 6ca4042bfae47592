/*
 * Runs a sign-in prompt as a small loop around one static event: the login button starts a Google
 * Play Games sign-in, and the event that reports an attempt for that network deactivates the
 * prompt. Both subscriptions last only from enable to disable, so the static event keeps no
 * handler of a disabled box.
 */
#include "windows/tournaments/TournamentAuthenticationBox.h"

#include "online/social/SocialNetworksManager.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "ui/ButtonComponent.h"

namespace korvath {

KORVATH_COMPONENT(TournamentAuthenticationBox);

void TournamentAuthenticationBox::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_googlePlayButtonView", _googlePlayButtonView);
  fields("_gameCenterButtonView", _gameCenterButtonView).Optional();
  fields("_loginButton", _loginButton);
}

void TournamentAuthenticationBox::OnEnable() {
  _loginButton->Click.Add(this, &TournamentAuthenticationBox::LoginButtonOnClick);
  _googlePlayButtonView->SetActive(true);
  // This view is optional in Describe, so it is tested for null here, while the required Google
  // Play view is not.
  if (_gameCenterButtonView) _gameCenterButtonView->SetActive(false);
  SocialNetworksManager::Authenticated.Add(this, &TournamentAuthenticationBox::SocialNetworksManagerOnAuthenticated);
}

void TournamentAuthenticationBox::OnDisable() {
  _loginButton->Click.Remove(this, &TournamentAuthenticationBox::LoginButtonOnClick);
  SocialNetworksManager::Authenticated.Remove(this, &TournamentAuthenticationBox::SocialNetworksManagerOnAuthenticated);
}

void TournamentAuthenticationBox::LoginButtonOnClick(ButtonComponent&) {
  // No callback is passed because the outcome arrives through Authenticated, which also covers a
  // sign-in started elsewhere.
  SocialNetworksManager::Instance().Authenticate(SocialNetworkType::GooglePlayGames, nullptr);
}

void TournamentAuthenticationBox::SocialNetworksManagerOnAuthenticated(SocialNetworkType type) {
  if (type == SocialNetworkType::GooglePlayGames) GetGameObject().SetActive(false);
}

}  // namespace korvath
