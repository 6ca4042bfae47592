/*
 * Checks what lies under a screen point and what a tap there does. Elements become hittable when
 * given an image, the raycast tests compare the names found under a point with the expected stack,
 * and the click tests post pointer events that the canvas input turns into presses, clicks and
 * value changes. ClickTest builds on the raycast fixture by adding one button and a component that
 * records the calls it receives. Canvas, input and screen state are global, so the shared fixture
 * resets them around each test. The screen is 1280 x 720, where one canvas unit is one pixel.
 */
#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/Mask.h"
#include "platform/canvas/Toggle.h"

namespace korvath::testing {
namespace {

/// Hears clicks bound in content.
class ShopWindow : public Component {
 public:
  // Calls in the order they arrived, with the argument appended where there is one, so one
  // comparison checks the number, order and arguments.
  std::vector<std::string> heard;
  // Bindings find their method by the string given here. The methods can stay private because
  // their addresses are taken inside the class.
  void Describe(Fields& fields) override {
    fields.Message("Open", &ShopWindow::Open);
    fields.Message("OpenTab", &ShopWindow::OpenTab);
  }

 private:
  void Open() { heard.push_back("Open"); }
  // The binding holds its argument as text; a binding of "OpenTab" with "3" is recorded as
  // "OpenTab 3".
  void OpenTab(const MessageArg& arg) { heard.push_back("OpenTab " + std::to_string(arg.Int())); }
};

class CanvasHitTest : public CanvasTest {
 protected:
  // Gives the element something to hit. A bare RectTransform is passed over: "Hud" and "Window"
  // below cover points that are queried and never appear in the results.
  CanvasImage& Image(RectTransform& rect) { return rect.GetGameObject().AddComponent<CanvasImage>(); }
  // Asks across all canvases, not just the fixture's, and keeps the order of the raycast, topmost
  // first. Names are compared instead of pointers so that a failure prints readable lists.
  std::vector<std::string> NamesAt(glm::vec2 screen) {
    std::vector<std::string> names;
    for (GameObject* hit : Canvas::RaycastAll(screen)) names.push_back(hit->Name());
    return names;
  }
  using Names = std::vector<std::string>;
};

TEST_F(CanvasHitTest, RaycastReturnsEveryHitTopmostFirst) {
  RectTransform& back = Element("Back", {0, 0}, {1, 1}, {0, 0});
  // Card spans x 490 to 790 and Badge 590 to 690, both centred on the screen. The point at x 760
  // is therefore on Card but beyond Badge.
  RectTransform& card = Element("Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 300}, {}, &back.GetGameObject());
  RectTransform& badge = Element("Badge", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
  for (RectTransform* rect : {&back, &card, &badge}) Image(*rect);
  glm::vec2 middle{640, 360};
  EXPECT_EQ(NamesAt(middle), (Names{"Badge", "Card", "Back"}));
  EXPECT_EQ(NamesAt({640 + 120, 360}), (Names{"Card", "Back"}));
  // Sibling order is hit order.
  badge.GetTransform().SetSiblingIndex(0);
  EXPECT_EQ(NamesAt(middle), (Names{"Card", "Back", "Badge"}));
}

TEST_F(CanvasHitTest, HitFlagsGroupsMasksAndActivityDecide) {
  RectTransform& field = Element("Field", {0, 0}, {1, 1}, {0, 0});
  Image(field);
  RectTransform& blocker = Element("Blocker", {0, 0}, {1, 1}, {0, 0});
  Image(blocker).SetColor(Color::Clear());  // invisible, and still in the way
  EXPECT_EQ(NamesAt({10, 10}), (Names{"Blocker", "Field"}));

  // From here on the blocker stays active but no longer takes hits, so the later expectations
  // never list it.
  blocker.GetGameObject().GetComponent<CanvasImage>()->SetRaycastTarget(false);
  EXPECT_EQ(NamesAt({10, 10}), (Names{"Field"}));

  RectTransform& hud = Element("Hud", {0, 0}, {1, 1}, {0, 0});
  // Score covers 0 to 100 in both axes from the bottom left corner. Canvas y runs up, so screen y
  // 710 is canvas y 10, inside it.
  RectTransform& score = Element("Score", {0, 0}, {0, 0}, {100, 100}, {50, 50}, &hud.GetGameObject());
  Image(score);
  EXPECT_EQ(NamesAt({10, 710}), (Names{"Score", "Field"}));  // screen y is down
  // The group sits on the parent, and its flag reaches the image on the child.
  hud.GetGameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  EXPECT_EQ(NamesAt({10, 710}), (Names{"Field"}));

  RectTransform& window = Element("Window", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
  window.GetGameObject().AddComponent<Mask>();
  // Row spans x 340 to 940 but its masking parent only 540 to 740. The point at x 890 is on the
  // row and still misses, because a mask cuts hits as well as drawing.
  RectTransform& row = Element("Row", {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 50}, {}, &window.GetGameObject());
  Image(row);
  EXPECT_EQ(NamesAt({640, 360}), (Names{"Row", "Field"}));
  EXPECT_EQ(NamesAt({640 + 250, 360}), (Names{"Field"}));  // on the row, outside the mask
  window.GetGameObject().SetActive(false);
  EXPECT_EQ(NamesAt({640, 360}), (Names{"Field"}));
}

TEST_F(CanvasHitTest, CanvasesHitByTheirSortingOrder) {
  Image(Element("Low", {0, 0}, {1, 1}, {0, 0}));
  GameObject& top = GameObject::Create("Dialogs");
  // The fixture's canvas keeps its default order, so the higher number here puts everything on
  // this canvas in front of it.
  top.AddComponent<Canvas>().SetSortingOrder(10);
  Image(Element("High", {0, 0}, {1, 1}, {0, 0}, {}, &top));
  EXPECT_EQ(NamesAt({5, 5}), (Names{"High", "Low"}));
  // A canvas inside another is one of its elements: hit once, where its parent puts it.
  RectTransform& inner = Element("Inner", {0, 0}, {0.5f, 1}, {0, 0}, {}, &top);
  // Inner covers the left half, x 0 to 640, and comes after High among the children of the top
  // canvas. At x 5 its content is therefore above High; at x 1000 the point misses it. The last
  // check shows that a nested canvas is not listed in All, which holds just the two outer ones.
  inner.GetGameObject().AddComponent<Canvas>();
  Image(Element("Deep", {0, 0}, {1, 1}, {0, 0}, {}, &inner.GetGameObject()));
  EXPECT_EQ(NamesAt({5, 5}), (Names{"Deep", "High", "Low"}));
  EXPECT_EQ(NamesAt({1000, 5}), (Names{"High", "Low"}));
  EXPECT_EQ(Canvas::All().size(), 2u);
}

class ClickTest : public CanvasHitTest {
 protected:
  void SetUp() override {
    CanvasHitTest::SetUp();
    shop = &GameObject::Create("Shop").AddComponent<ShopWindow>();
    buttonRect = &Element("Buy", {0.5f, 0.5f}, {0.5f, 0.5f}, {160, 80});
    image = &Image(*buttonRect);
    button = &buttonRect->GetGameObject().AddComponent<Button>();
  }
  // Replaces the whole list of bindings with a single one that calls the named method on the
  // shop's object.
  void Bind(const std::string& method, const std::string& argument) {
    button->SetClickBindings({ClickBinding{Ref<GameObject>(&shop->GetGameObject()), method, argument}});
  }

  // Set afresh by SetUp for each test. The scene objects own what these point to.
  ShopWindow* shop = nullptr;
  RectTransform* buttonRect = nullptr;
  CanvasImage* image = nullptr;
  Button* button = nullptr;
};

TEST_F(ClickTest, AClickRunsItsBindingThenTheEvent) {
  Bind("OpenTab", "3");
  int clicked = 0;
  // Lives on the stack while the button lives until the fixture is torn down, so it has to be
  // removed from the event before the test returns.
  struct Counter {
    int* count;
    void ButtonOnClicked() { ++*count; }
  } counter{&clicked};
  button->Clicked.Add(&counter, &Counter::ButtonOnClicked);
  Tap(ScreenCenter(*buttonRect));
  EXPECT_EQ(shop->heard, (std::vector<std::string>{"OpenTab 3"}));
  EXPECT_EQ(clicked, 1);
  button->Clicked.Remove(&counter, &Counter::ButtonOnClicked);
}

// Every blocked attempt leaves the record empty, so one check after all of them is enough. The
// last tap then proves that the binding worked all along and that the earlier silence came from
// the blocking.
TEST_F(ClickTest, NoClickWhenCoveredDisabledOrDraggedOff) {
  Bind("Open", "");
  glm::vec2 center = ScreenCenter(*buttonRect);

  RectTransform& blocker = Element("Blocker", {0, 0}, {1, 1}, {0, 0});
  Image(blocker).SetColor(Color::Clear());
  // The blocker handles no press itself, yet the button beneath it is not offered in its place.
  EXPECT_EQ(CanvasInput::PressTargetAt(center), nullptr);
  Tap(center);
  blocker.GetGameObject().SetActive(false);
  EXPECT_EQ(CanvasInput::PressTargetAt(center), &button->GetGameObject());

  button->SetInteractable(false);
  Tap(center);
  button->SetInteractable(true);

  // Placed on the canvas object, the group turns off the button below it without touching the
  // button's own flag.
  CanvasGroup& group = canvasObject->AddComponent<CanvasGroup>();
  group.SetInteractable(false);
  Tap(center);
  group.SetInteractable(true);

  Input::Post(InputEvent::Pointer(InputEvent::Kind::PointerDown, center));
  Step();
  // The button reaches 80 to each side of its centre, so 300 to the right is well off it. Each
  // event gets its own frame, so the press, the move and the release are handled one after the
  // other.
  Input::Post(InputEvent::Pointer(InputEvent::Kind::PointerMove, center + glm::vec2(300, 0)));
  Step();
  Input::Post(InputEvent::Pointer(InputEvent::Kind::PointerUp, center + glm::vec2(300, 0)));
  Step();
  EXPECT_TRUE(shop->heard.empty());

  Tap(center);
  EXPECT_EQ(shop->heard, (std::vector<std::string>{"Open"}));
}

TEST_F(ClickTest, APressShowsThePressedLookUntilRelease) {
  image->SetColor({1, 0.5f, 0, 1});
  button->SetPressedColor({0.5f, 0.5f, 0.5f, 1});
  glm::vec2 center = ScreenCenter(*buttonRect);
  Input::Post(InputEvent::Pointer(InputEvent::Kind::PointerDown, center));
  Step();
  EXPECT_TRUE(button->Pressed());
  // The pressed colour multiplies the image's own colour channel by channel: 1 x 0.5, 0.5 x 0.5
  // and 0 x 0.5 give 0.5, 0.25 and 0. On release the original must come back exactly, not a colour
  // divided back.
  EXPECT_EQ(image->GetColor(), Color(0.5f, 0.25f, 0, 1));
  Input::Post(InputEvent::Pointer(InputEvent::Kind::PointerUp, center));
  Step();
  EXPECT_FALSE(button->Pressed());
  EXPECT_EQ(image->GetColor(), Color(1, 0.5f, 0, 1));
}

TEST_F(ClickTest, AnUnknownMethodIsAnError) {
  // ShopWindow describes no "Close", so the lookup by name fails when the click runs, and that
  // failure is reported once.
  Bind("Close", "");
  Tap(ScreenCenter(*buttonRect));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(CanvasHitTest, AToggleFlipsOnEachClick) {
  RectTransform& rect = Element("Music", {0.5f, 0.5f}, {0.5f, 0.5f}, {88, 88});
  Image(rect);
  RectTransform& mark = Element("Check", {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 40}, {}, &rect.GetGameObject());
  auto& toggle = rect.GetGameObject().AddComponent<Toggle>();
  // The toggle switches the mark object on and off along with its value. The mark has no image, so
  // it does not catch the taps aimed at the centre.
  toggle.SetMark(&mark.GetGameObject());
  std::vector<bool> seen;
  struct Listener {
    std::vector<bool>* seen;
    void ToggleOnValueChanged(bool on) { seen->push_back(on); }
  } listener{&seen};
  toggle.ValueChanged.Add(&listener, &Listener::ToggleOnValueChanged);
  glm::vec2 center = ScreenCenter(rect);
  Tap(center);
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_TRUE(mark.GetGameObject().ActiveSelf());
  Tap(center);
  EXPECT_FALSE(mark.GetGameObject().ActiveSelf());
  // The listener is a local that the toggle would outlive, so it is detached before it goes out of
  // scope.
  toggle.ValueChanged.Remove(&listener, &Listener::ToggleOnValueChanged);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace korvath::testing
