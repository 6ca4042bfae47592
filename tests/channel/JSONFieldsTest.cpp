/*
 * Checks how JSON text is read into plain structs and written back from them. Each struct names
 * its members once in a JSONMembers template, and both directions go through that same
 * description. The fixture collects the log lines written during a test, so a test can tell a
 * value that was skipped quietly from one that raised a warning.
 */
#include "channel/JSONFields.h"

#include <gtest/gtest.h>

#include "platform/support/Log.h"

namespace korvath {
namespace {

struct Inner {
  int32_t level = 1;
  template <class V>
  void JSONMembers(V& v) {
    v.Field("level", level, {JSONField{}});
  }
};

// The defaults are chosen to be recognisable, so a member that was left alone can be told from one
// that was overwritten.
struct Record {
  std::string name = "none";
  int32_t score = 0;
  std::vector<int32_t> slots{7, 8, 9};
  std::vector<Inner> inners{Inner{}, Inner{}};
  Inner inner;
  std::string onlyA = "a";
  std::string unmarked = "kept";
  int32_t _bonus = 0;

  template <class V>
  void JSONMembers(V& v) {
    v.Field("name", name, {JSONField{}});
    v.Field("score", score, {JSONField{}});
    v.Field("slots", slots, {JSONField{}});
    v.Field("inners", inners, {JSONField{}});
    v.Field("inner", inner, {JSONField{}});
    // A member tied to an address is written for that address and for an empty one, and left out
    // for a different one.
    v.Field("onlyA", onlyA, {JSONField{std::vector<std::string>{"https://a.example/"}}});
    // With no JSONField in its list the member takes no part: it is neither read nor written.
    v.Field("unmarked", unmarked, {});
    v.Property(
        "bonus", [this] { return _bonus; }, [this](int32_t value) { _bonus = value; }, {JSONField{}});
  }
};

// Puts the same oversized number to a 64-bit unsigned member and a 32-bit signed one.
struct Wide {
  uint64_t id = 0;
  int32_t small = 5;
  template <class V>
  void JSONMembers(V& v) {
    v.Field("id", id, {JSONField{}});
    v.Field("small", small, {JSONField{}});
  }
};

class JSONFieldsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The listener captures this fixture, so TearDown has to remove it before the fixture is
    // destroyed.
    _token = Log::AddListener([this](Log::Level, std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override { Log::RemoveListener(_token); }
  std::vector<std::string> lines;
  int _token = 0;
};

TEST_F(JSONFieldsTest, ReadsMarkedMembersByNameAndConvertsValues) {
  Record record;
  // The key "extra" matches no member and "unmarked" matches one without a mark; both are passed
  // over without a warning.
  ASSERT_TRUE(JSONFields::FromJSONString(
      record, R"({"name":"Ada","score":42,"slots":[1,2],"inners":[{"level":5}],"inner":{"level":3},)"
              R"("unmarked":"changed","bonus":"12","extra":true})"));
  EXPECT_EQ(record.name, "Ada");
  EXPECT_EQ(record.score, 42);
  EXPECT_EQ(record.slots, (std::vector<int32_t>{1, 2, 9})) << "elements past the list keep their values";
  EXPECT_EQ(record.inners[0].level, 5);
  EXPECT_EQ(record.inners[1].level, 1);
  EXPECT_EQ(record.inner.level, 3);
  EXPECT_EQ(record.unmarked, "kept");
  EXPECT_EQ(record._bonus, 12) << "a text converts to the member's number";
  EXPECT_TRUE(lines.empty());
}

TEST_F(JSONFieldsTest, ALongerListOrAnUnconvertibleValueChangesNothingAndWarns) {
  Record record;
  // The call still succeeds, because a member that can't be filled costs a warning and not the
  // whole read. The warnings come in the order of JSONMembers, name, score, slots, although the
  // text has them the other way round.
  ASSERT_TRUE(JSONFields::FromJSONString(record, R"({"slots":[1,2,3,4],"score":"many","name":null})"));
  EXPECT_EQ(record.slots, (std::vector<int32_t>{7, 8, 9}));
  EXPECT_EQ(record.score, 0);
  EXPECT_EQ(record.name, "none");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "JSONFields.FetchJSONField() warning : can't process field 'name' !!!");
  EXPECT_EQ(lines[2], "JSONFields.FetchJSONField() warning : element size is different 'slots' !!!");
}

TEST_F(JSONFieldsTest, AWholeNumberPastTheSignedRangeIsReadAsUnsigned) {
  Wide wide;
  // The number is 2^64 - 1, past the signed 64-bit maximum. It fits id exactly, and small refuses
  // it with the single warning.
  ASSERT_TRUE(JSONFields::FromJSONString(wide, R"({"id":18446744073709551615,"small":18446744073709551615})"));
  EXPECT_EQ(wide.id, 18446744073709551615u);
  EXPECT_EQ(wide.small, 5) << "too large for the member: left as it is";
  EXPECT_EQ(lines.size(), 1u);
}

TEST_F(JSONFieldsTest, AnythingButAnObjectIsRefused) {
  Record record;
  // The first three texts are valid JSON of another kind, and the last isn't JSON at all.
  for (const char* text : {"[1,2]", "3", "\"name\"", "{broken"}) EXPECT_FALSE(JSONFields::FromJSONString(record, text));
  EXPECT_EQ(record.name, "none");
}

TEST_F(JSONFieldsTest, WritesFieldsThenPropertiesForTheAddress) {
  Record record;
  EXPECT_EQ(JSONFields::ToJSONString(record, "https://b.example/"),
            R"({"name":"none","score":0,"slots":[7,8,9],"inners":[{"level":1},{"level":1}],"inner":{"level":1},)"
            R"("bonus":0})");
  EXPECT_NE(JSONFields::ToJSONString(record, "https://a.example/").find(R"("onlyA":"a")"), std::string::npos);
  EXPECT_NE(JSONFields::ToJSONString(record, "").find(R"("onlyA":"a")"), std::string::npos);
}

}  // namespace
}  // namespace korvath
