/*
 * Pins down the binary format of a saved game copy, revisions 1 to 13. Payload builds the bytes by
 * hand, without the writer under test, so an error shared by reader and writer cannot hide. The
 * tests feed these bytes to FromByteArray, compare the fields with the known values or with the
 * device's own progress, and check what ToByteArray writes back. Helmets are stored as bits whose
 * meaning depends on the list given to SetSerializableCharacters, so that list has to be set
 * before anything is read or written.
 */
#include "online/sync/GameProgress.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/StoreFixture.h"
#include "core/settings/GameSettings.h"

namespace korvath {
namespace {

// A flag block starts with its number of entries in two bytes, low byte first, followed by one bit
// per entry from the lowest bit up. Bit 1 of the second flag byte is therefore entry 8 + 1 = 9.
constexpr uint8_t kHelmets[] = {10, 0, 0x02, 0x02};       // h1 and h9 of ten
constexpr uint8_t kSpells[] = {17, 0, 0x01, 0x80, 0x00};  // MagicSword and FireCrystal
constexpr uint8_t kFollowers[] = {6, 0, 0x05};            // Princess and Elf
// The two dates differ in every part, so a reader that mixes up their offsets is caught.
const DateTime kGift = DateTime::FromDate(2026, 5, 4, 3, 2, 1, DateTimeKind::Utc);
const DateTime kOffer = DateTime::FromDate(2026, 6, 7, 8, 9, 10, DateTimeKind::Utc);

// A payload of `revision` laid out by hand from the format's tables: the fixed fields that revision carries at
// their offsets, then its lists.
std::vector<uint8_t> Payload(int revision, int32_t highscore = 250) {
  std::vector<uint8_t> out;
  const auto at = [&](size_t offset, auto value) {
    // Grows the buffer only when a field ends past it; bytes skipped over become zero.
    if (out.size() < offset + sizeof(value)) out.resize(offset + sizeof(value));
    std::memcpy(out.data() + offset, &value, sizeof(value));  // the test machine is little-endian
  };
  at(0, static_cast<uint16_t>(revision));
  at(2, highscore);
  at(6, int32_t{9});
  // Revisions 1 and 2 get the value 4 here as well, so a reader that wrongly used it would not
  // return the expected tower level of 0.
  at(10, int32_t{4});  // revisions 1 and 2 carry four unread bytes here
  at(14, int32_t{2});
  at(18, kGift.ToBinary());
  if (revision >= 2) at(26, uint8_t{1});
  if (revision >= 3) at(27, int32_t{40}), at(31, int32_t{7});
  if (revision >= 4) at(35, int32_t{6});
  if (revision >= 5) {
    at(39, int16_t{1}), at(41, int32_t{2}), at(45, int32_t{3}), at(49, int32_t{4});
    at(53, uint8_t{1}), at(54, uint8_t{0}), at(55, uint8_t{1}), at(56, uint8_t{1});
  }
  if (revision >= 7) at(57, uint8_t{1});
  if (revision >= 8) at(58, kOffer.ToBinary());
  if (revision >= 9) at(66, int32_t{11});
  if (revision >= 10) at(70, int32_t{3});
  if (revision >= 12) at(74, int32_t{12});
  if (revision >= 13) at(78, int32_t{13});
  // Where the lists start, indexed by revision; entry 0 is a filler. Revisions 6 and 11 repeat the
  // offset before them because they add no fixed field: 6 adds the spells list, and 11 has the
  // same layout as 10.
  static constexpr size_t kListsAt[] = {0, 26, 27, 35, 39, 57, 57, 58, 66, 70, 74, 74, 78, 82};
  out.resize(kListsAt[revision]);
  const auto block = [&](const auto& bytes, bool withLength) {
    // Followers and spells carry a length byte in front. Helmets come last and go without one, so
    // a revision 13 payload is 82 + (1 + 3) + (1 + 5) + 4 = 96 bytes.
    if (withLength) out.push_back(static_cast<uint8_t>(std::size(bytes)));
    out.insert(out.end(), std::begin(bytes), std::end(bytes));
  };
  if (revision >= 7) block(kFollowers, true);
  if (revision >= 6) block(kSpells, true);
  block(kHelmets, false);
  return out;
}

// Each case reads the device side in a launch of its own: the stored game data stays in memory once read, and
// would be what a later test in this process finds.
class GameProgressTest : public StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    // The position in this list is the bit number in the helmets block, so changing the order
    // would change which helmet a stored bit means.
    GameProgress::SetSerializableCharacters({"h0", "h1", "h2", "h3", "h4", "h5", "h6", "h7", "h8", "h9"});
  }
  void TearDown() override {
    // The list is static and would otherwise stay set for later tests.
    GameProgress::SetSerializableCharacters({});
    StoreFixture::TearDown();
  }
};

TEST_F(GameProgressTest, EveryRevisionReadsWhatItCarriesAndTakesTheRestFromTheDevice) {
  Launch([&] {
    // The reference for fields an old revision lacks: they should equal the device's own progress.
    const GameProgress device = GameProgress::Local();
    for (int revision = 1; revision <= 13; ++revision) {
      SCOPED_TRACE(revision);
      const auto read = GameProgress::FromByteArray(Payload(revision));
      ASSERT_TRUE(read);
      const GameProgress& p = *read;
      // Gives the expected value: the payload's from the revision that introduced the field, the
      // fallback before it.
      const auto carried = [&](int from, auto value, auto fallback) { return revision >= from ? value : fallback; };
      EXPECT_EQ(p.Revision, revision);
      EXPECT_EQ(p.SummerlandVolcanoHighscore, 250);
      EXPECT_EQ(p.GameSessionsAmount, 9);
      // Unlike the fields below, a missing tower level becomes 0 and is not taken from the device.
      EXPECT_EQ(p.TowerLevel, carried(3, 4, 0));
      EXPECT_EQ(p.KingChestsAmount, 2);
      EXPECT_EQ(p.NextGiftTime, kGift);
      EXPECT_EQ(p.IsTowerGiftChestOpened, carried(2, true, device.IsTowerGiftChestOpened));
      EXPECT_EQ(p.StarsCount, carried(3, 40, device.StarsCount));
      EXPECT_EQ(p.CrownsCount, carried(3, 7, device.CrownsCount));
      EXPECT_EQ(p.TowerPower, carried(4, 6, device.TowerPower));
      EXPECT_EQ(p.TutorialChestsCount, carried(5, int16_t{1}, device.TutorialChestsCount));
      EXPECT_EQ(p.EpicChestsCount, carried(5, 4, device.EpicChestsCount));
      EXPECT_EQ(p.IsChestsTutorialComplete, carried(5, true, device.IsChestsTutorialComplete)) << "byte 53";
      EXPECT_EQ(p.IsFollowersTutorialComplete, carried(5, false, device.IsFollowersTutorialComplete)) << "byte 54";
      EXPECT_EQ(p.IsReviveUsed, carried(5, true, device.IsReviveUsed));
      EXPECT_EQ(p.HasSomethingPurchased, carried(7, true, device.HasSomethingPurchased));
      // For older revisions the offer time is left unchecked.
      if (revision >= 8) {
        EXPECT_EQ(p.NextDailyCrownsOfferTime, kOffer);
      }
      EXPECT_EQ(p.TropicsHighscore, carried(9, 11, device.TropicsHighscore));
      EXPECT_EQ(p.EnergyAmount, carried(10, 3, GameSettings::MaxEnergyCount())) << "full energy, not the device's";
      EXPECT_EQ(p.GhostvilleHighscore, carried(12, 12, device.GhostvilleHighscore));
      EXPECT_EQ(p.DownhillHighscore, carried(13, 13, device.DownhillHighscore));
      EXPECT_EQ(p.AvailableHelmetsIds, (std::vector<std::string>{"h1", "h9"}));
      EXPECT_EQ(p.AvailableSpells,
                carried(6, std::vector{SpellType::MagicSword, SpellType::FireCrystal}, device.AvailableSpells));
      EXPECT_EQ(p.SavedFollowers,
                carried(7, std::vector{FollowerType::Princess, FollowerType::Elf}, device.SavedFollowers));
      EXPECT_EQ(p.ToByteArray().size(), Payload(13).size()) << "an old copy is written back as revision 13";
    }
    EXPECT_EQ(GameProgress::FromByteArray(Payload(13))->ToByteArray(), Payload(13)) << "byte for byte";
  });
}

TEST_F(GameProgressTest, OldRevisionsDropSuspiciousHighscores) {
  Launch([&] {
    struct Case {
      // At revision 10 even 7500 is dropped, while revision 11 keeps 9999. At revision 3 the limit
      // shows exactly: 10100 stays and 10101 becomes 0.
      int revision, stored, read;
    } cases[] = {{10, 9999, 0}, {10, 10000, 0}, {10, 7500, 0}, {11, 9999, 9999}, {3, 10100, 10100}, {3, 10101, 0}};
    for (const Case& c : cases) {
      SCOPED_TRACE(c.revision);
      // The result is used without a check because a dropped score must still give a record, with
      // just the score set to zero.
      EXPECT_EQ(GameProgress::FromByteArray(Payload(c.revision, c.stored))->SummerlandVolcanoHighscore, c.read);
    }
  });
}

TEST_F(GameProgressTest, UnknownRevisionsAndShortPayloadsGiveNoRecord) {
  Launch([&] {
    // The nearest numbers outside the known range of 1 to 13.
    for (int revision : {0, 14}) {
      std::vector<uint8_t> bytes = Payload(13);
      // Changing the low byte is enough, as the high byte of the revision is already 0.
      bytes[0] = static_cast<uint8_t>(revision);
      EXPECT_FALSE(GameProgress::FromByteArray(bytes));
      EXPECT_EQ(errors.back(), "Unknown revision: " + std::to_string(revision));
    }
    for (int revision : {1, 6, 13}) {
      const std::vector<uint8_t> whole = Payload(revision);
      // Tries every cut from empty to one byte short, so each field, length byte and flag block is
      // broken off at some point.
      for (size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_FALSE(GameProgress::FromByteArray(std::span(whole).first(length))) << "revision " << revision;
      }
    }
    std::vector<uint8_t> lying = Payload(13);
    // Offset 82 is where revision 13's lists begin. Only 96 - 83 = 13 bytes follow this length
    // byte, far fewer than 200.
    lying[82] = 200;  // a followers length that runs past the end
    EXPECT_FALSE(GameProgress::FromByteArray(lying));
  });
}

TEST_F(GameProgressTest, FlagBlocksCountTheirEntriesAndIgnoreWhatTheCatalogueLacks) {
  Launch([&] {
    // No entries still give one flag byte after the two count bytes.
    EXPECT_EQ(GameProgress::ConvertBooleanArrayToBytes({}), (std::vector<uint8_t>{0, 0, 0}));
    std::vector<bool> spells(17, false);
    spells[0] = spells[15] = true;
    // Seventeen entries need three flag bytes: entry 0 is bit 0 of the first, entry 15 is bit 7 of
    // the second (0x80), and entry 16 leaves the third at 0.
    EXPECT_EQ(GameProgress::ConvertBooleanArrayToBytes(spells), (std::vector<uint8_t>{17, 0, 1, 0x80, 0}));
    GameProgress p = GameProgress::Empty();
    p.SavedFollowers = {FollowerType::Princess, FollowerType::Elf};
    p.AvailableHelmetsIds = {"h3", "unknown"};
    const std::vector<uint8_t> bytes = p.ToByteArray();
    // The length counts the whole block: two count bytes and one flag byte for six followers.
    EXPECT_EQ(bytes[82], 3);
    // The flags are 1 + 4 = 5, for bits 0 and 2.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 83, bytes.begin() + 86), (std::vector<uint8_t>{6, 0, 5}));
    // A helmet id missing from the list has no bit, so "unknown" is lost in writing without an
    // error.
    EXPECT_EQ(GameProgress::FromByteArray(bytes)->AvailableHelmetsIds, std::vector<std::string>{"h3"});

    // A copy from a build with more helmets, and one from a build with fewer.
    GameProgress::SetSerializableCharacters({"h0", "h1"});
    // Bit 9 has no name in a list of two and is skipped.
    EXPECT_EQ(GameProgress::FromByteArray(Payload(13))->AvailableHelmetsIds, std::vector<std::string>{"h1"});
    GameProgress::SetSerializableCharacters({"h0", "h1", "h2", "h3", "h4", "h5", "h6", "h7", "h8", "h9", "h10"});
    // The payload has no bit for h10, so it counts as not owned.
    EXPECT_EQ(GameProgress::FromByteArray(Payload(13))->AvailableHelmetsIds, (std::vector<std::string>{"h1", "h9"}));
  });
}

}  // namespace
}  // namespace korvath
