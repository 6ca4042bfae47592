// The game-over screen's rate button and follow-us buttons, which the screen itself never shows.
#include <gtest/gtest.h>

#include "core/texts/LocalizationText.h"
#include "platform/canvas/Button.h"
#include "platform/content/Content.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFixture.h"
#include "ui/FollowUsComponent.h"
#include "ui/RateButton.h"

namespace korvath::testing {
namespace {

// Both offers are authored inactive, and the cases switch them on by hand. The rate button has to
// hide again after a click, while the follow-us buttons have to be hidden by their own component.
class HiddenGameOverOffersTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The root is set before the template is defined, because its Animator names a controller from
    // the content folder.
    Content::SetRoot(KORVATH_CONTENT_DIR);
    ContentErrors faults;
    GameObject* made = Templates::Define("test/hidden_offers", R"(<object name="Screen">
  <RectTransform/><Canvas/>
  <object name="Rate" active="false">
    <RectTransform/><CanvasImage/><Button/><Animator controller="ui/displayable"/>
    <RateButton _button="." _showHideAnimator="."/>
  </object>
  <object name="FollowUs" active="false">
    <RectTransform/>
    <FollowUsComponent _facebookButton="./Facebook" _vkButton="./VKontakte" _weiboButton="./Weibo"/>
    <object name="Facebook"><RectTransform/><CanvasImage/><Button/></object>
    <object name="VKontakte"><RectTransform/><CanvasImage/><Button/></object>
    <object name="Weibo"><RectTransform/><CanvasImage/><Button/></object>
  </object>
</object>)",
                                         faults);
    ASSERT_TRUE(made && faults.All().empty()) << (faults.All().empty() ? "" : faults.All().front().Text());
    screen = &Instantiate(*made);
    rate = Find("Rate").GetComponent<RateButton>();
    followUs = &Find("FollowUs");
  }
  void TearDown() override {
    LocalizationText::Language().SetValue(language);
    SceneTest::TearDown();
  }
  // The path must exist under the screen, as the result is dereferenced unchecked. Inactive
  // objects are found too, which SetUp relies on for both offers.
  GameObject& Find(std::string_view path) { return screen->GetTransform().Find(path)->GetGameObject(); }

  // Read when the fixture is constructed, before SetUp, so TearDown can restore the language even
  // if the case changed it. The setting is shared by the whole process.
  const SystemLanguage language = LocalizationText::Language().Value();
  GameObject* screen = nullptr;
  RateButton* rate = nullptr;
  GameObject* followUs = nullptr;
};

TEST_F(HiddenGameOverOffersTest, ARateButtonShownByHandHidesOnItsClickAndDoesNothingElse) {
  rate->Show();
  ASSERT_TRUE(rate->GetGameObject().ActiveSelf());
  rate->EngineButton()->Clicked.Invoke();
  // Hiding goes through the animator and is not checked at once; 30 frames give it time to finish
  // and switch the object off.
  Frames(30);
  EXPECT_FALSE(rate->GetGameObject().ActiveSelf());
  // Showing again after a finished hide checks that neither the click handler nor the hidden state
  // is used up by the first round.
  rate->Show();
  rate->EngineButton()->Clicked.Invoke();
  Frames(30);
  EXPECT_FALSE(rate->GetGameObject().ActiveSelf()) << "a second showing hides on its click as well";
}

TEST_F(HiddenGameOverOffersTest, TheFollowUsButtonsStayHiddenWhenShownAndAtEveryChangeOfLanguage) {
  // The three buttons are authored active, so finding them inactive right after this call, with no
  // frame run, means that the component hid them as it was switched on.
  followUs->SetActive(true);
  for (const char* button : {"FollowUs/Facebook", "FollowUs/VKontakte", "FollowUs/Weibo"})
    EXPECT_FALSE(Find(button).ActiveSelf()) << button;
  // Switched on by hand, so that the change of language below has a visible button to hide.
  Find("FollowUs/VKontakte").SetActive(true);
  Find("FollowUs/VKontakte").GetComponent<Button>()->Clicked.Invoke();  // wired, and does nothing
  // Picks a language other than the current one so that the value really changes: French becomes
  // German, and anything else, such as English, becomes French.
  LocalizationText::Language().SetValue(language == SystemLanguage::French ? SystemLanguage::German
                                                                           : SystemLanguage::French);
  EXPECT_FALSE(Find("FollowUs/VKontakte").ActiveSelf());
}

}  // namespace
}  // namespace korvath::testing
