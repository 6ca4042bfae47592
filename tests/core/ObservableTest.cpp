/*
 * Checks when Observable raises Changing and Changed, and what each type counts as a change.
 * Listener writes down both events together with the value held at that moment, which shows their
 * order around the assignment. CountChanges feeds a list of values to an observable and counts the
 * Changed calls, and Toggle covers the form that passes its owner along.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Observable.h"
#include "platform/time/DateTime.h"

namespace korvath {
namespace {

// Records what an observable of int tells, and can meddle from inside a handler.
struct Listener {
  Observable<int>& observable;
  std::vector<std::string> heard;
  std::optional<int> assignWhileChanging;

  void OnChanging(int old, int now) {
    heard.push_back("changing " + std::to_string(old) + "->" + std::to_string(now) + " holding " +
                    std::to_string(observable.Value()));
    if (assignWhileChanging) {
      const int w = *assignWhileChanging;
      // Cleared before the nested SetValue, which raises Changing again; otherwise this handler
      // would assign without end.
      assignWhileChanging.reset();
      observable.SetValue(w);
    }
  }
  void OnChanged(int now) {
    heard.push_back("changed " + std::to_string(now) + " holding " + std::to_string(observable.Value()));
  }
};

TEST(ObservableTest, RaisesChangingThenChangedOnlyOnARealChange) {
  Observable<int> value(1);
  Listener listener{value};
  value.Changing.Add(&listener, &Listener::OnChanging);
  value.Changed.Add(&listener, &Listener::OnChanged);
  value.SetValue(1);
  EXPECT_TRUE(listener.heard.empty());
  value.SetValue(2);
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"changing 1->2 holding 1", "changed 2 holding 2"}));
}

TEST(ObservableTest, AnAssignmentFromChangingRunsFirstAndTheOuterOneWins) {
  Observable<int> value(0);
  Listener listener{value};
  listener.assignWhileChanging = 7;
  value.Changing.Add(&listener, &Listener::OnChanging);
  value.Changed.Add(&listener, &Listener::OnChanged);
  // Changing for 5 assigns 7 while 0 is still held. That inner assignment runs to its end, then
  // the outer one stores 5, so both Changed calls are heard and 5 stays.
  value.SetValue(5);
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"changing 0->5 holding 0", "changing 0->7 holding 0",
                                                      "changed 7 holding 7", "changed 5 holding 5"}));
  EXPECT_EQ(value.Value(), 5);
}

template <class O, class V>
int CountChanges(O& observable, std::initializer_list<V> values) {
  // A static can be used by a lambda without captures, which the unary plus turns into a plain
  // function pointer. Being static, it needs the reset on each call.
  static int count;
  count = 0;
  observable.Changed.Add(+[](V) { ++count; });
  for (const V& v : values) observable.SetValue(v);
  return count;
}

TEST(ObservableTest, EachTypeUsesItsOwnEquality) {
  ObservableSingle single;
  // 5e-8 counts as equal to the starting zero, while 2e-7 is past the tolerance.
  EXPECT_EQ(CountChanges(single, {5e-8f, 2e-7f}), 1);

  ObservableSecureInt32 secure(SecureInt32(5));
  // Two secure fives differ in memory, so the comparison has to go by the decoded number.
  EXPECT_EQ(CountChanges(secure, {SecureInt32(5), SecureInt32(6)}), 1);

  Observable<DateTime> date(DateTime(100, DateTimeKind::Utc));
  // The same ticks with another kind are no change; one tick more is.
  EXPECT_EQ(CountChanges(date, {DateTime(100, DateTimeKind::Local), DateTime(101)}), 1);

  Observable<std::optional<int>> optional;
  EXPECT_EQ(CountChanges(optional, {std::optional<int>(), std::optional<int>(3), std::optional<int>(3)}), 1);

  ObservableVector2 vector;
  EXPECT_EQ(CountChanges(vector, {glm::vec2(1e-6f, 0), glm::vec2(1e-4f, 0)}), 1);
  ObservableQuaternion rotation(glm::quat(1, 0, 0, 0));
  // The first rotation is almost the starting one and counts as equal; the second is a half turn
  // about x.
  EXPECT_EQ(CountChanges(rotation, {glm::quat(0.99999999f, 0.0001f, 0, 0), glm::quat(0, 1, 0, 0)}), 1);
}

struct Toggle {
  Observable<Toggle, bool> state{*this};
  int told = 0;
  // A wrong owner adds 100 instead of 1, so the exact totals below check the owner as well as the
  // number of calls.
  void OnChanged(Toggle& owner, bool) { told += &owner == this ? 1 : 100; }
};

TEST(ObservableTest, OwnedValuePassesItsOwnerAndCanSkipOneListener) {
  Toggle toggle;
  toggle.state.Changed.Add(&toggle, &Toggle::OnChanged);
  toggle.state.SetValue(true);
  EXPECT_EQ(toggle.told, 1);
  toggle.state.ChangeValueIgnoringCallback(false, &toggle, &Toggle::OnChanged);
  EXPECT_EQ(toggle.told, 1);
  EXPECT_FALSE(toggle.state.Value());
  toggle.state.SetValue(true);
  EXPECT_EQ(toggle.told, 2) << "the skipped listener is subscribed again";
}

}  // namespace
}  // namespace korvath
