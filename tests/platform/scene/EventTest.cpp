/*
 * Checks how Event keeps and walks its handlers: duplicates, removal, changes during a raise and
 * destroyed targets. Listeners made by the fixture share one `seen` list and append their label
 * and the raised value, so the order of calls can be read from it afterwards.
 */
#include <gmock/gmock.h>

#include "platform/scene/SceneFixture.h"

namespace korvath::testing {
namespace {

using ::testing::ElementsAre;

class Listener : public Component {
 public:
  std::vector<std::string>* seen = nullptr;
  std::string label;
  Event<int>* event = nullptr;
  bool removeSelf = false;
  void OnRaised(int value) {
    seen->push_back(label + std::to_string(value));
    // Changes the handler list from inside the raise that is calling this handler.
    if (removeSelf) event->Remove(this, &Listener::OnRaised);
  }
};

class EventTest : public SceneTest {
 protected:
  Listener& Make(std::string label) {
    Listener& listener = GameObject::Create(label).AddComponent<Listener>();
    listener.seen = &seen;
    listener.label = std::move(label);
    listener.event = &raised;
    return listener;
  }
  Event<int> raised;
  std::vector<std::string> seen;
};

TEST_F(EventTest, DuplicatesRunTwiceAndRemovalTakesTheLastEqualEntry) {
  Listener& a = Make("a");
  Listener& b = Make("b");
  raised.Add(&a, &Listener::OnRaised);
  raised.Add(&b, &Listener::OnRaised);
  raised.Add(&a, &Listener::OnRaised);
  raised.Invoke(1);
  // The list is a, b, a. Taking the last a leaves a, b, so the next raise gives "a2", "b2"; taking
  // the first would give "b2", "a2".
  raised.Remove(&a, &Listener::OnRaised);
  raised.Invoke(2);
  raised.Remove(&b, &Listener::OnRaised);
  raised.Remove(&b, &Listener::OnRaised);  // absent: harmless
  raised.Invoke(3);
  EXPECT_THAT(seen, ElementsAre("a1", "b1", "a1", "a2", "b2", "a3"));
}

TEST_F(EventTest, ARaiseWalksItsSnapshotWhileHandlersChangeTheList) {
  Listener& a = Make("a");
  Listener& b = Make("b");
  Listener& c = Make("c");
  a.removeSelf = true;
  raised.Add(&a, &Listener::OnRaised);
  raised.Add(&b, &Listener::OnRaised);
  raised.Invoke(1);
  raised.Add(&c, &Listener::OnRaised);
  // The first raise still reached b although a had removed itself, so the list is now b, c.
  raised.Invoke(2);
  EXPECT_THAT(seen, ElementsAre("a1", "b1", "b2", "c2"));
}

TEST_F(EventTest, DestroyedTargetsAreSkipped) {
  Listener& a = Make("a");
  Listener& b = Make("b");
  raised.Add(&a, &Listener::OnRaised);
  raised.Add(&b, &Listener::OnRaised);
  Destroy(a.GetGameObject());
  // Destroy only marks the object; this carries it out without running a frame.
  Scene::CarryOutDestruction();
  raised.Invoke(1);
  EXPECT_THAT(seen, ElementsAre("b1"));
}

}  // namespace
}  // namespace korvath::testing
