/*
 * Pins how typed values become text under a preference key and what is read back when that text is
 * damaged. The tests write through Storage or PlayerPrefs, then inspect or replace the raw entry
 * and read it again. Storage seals its records and reads a bad one as absent, while PlayerPrefs
 * keeps plain values and logs a date it cannot decode. The bodies run in the test process itself,
 * not in a child, so static memory such as the boolean cache outlives a single test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/PlayerPrefs.h"
#include "core/StoreFixture.h"
#include "core/data/GameDataStorage.h"
#include "platform/storage/Preferences.h"

namespace korvath {
namespace {

using Storage = GameData::Storage;

class StorageTest : public StoreFixture {
 protected:
  void SetUp() override {
    // The base call creates the folder that OpenStore opens, so it has to come first. The base
    // TearDown closes the store.
    StoreFixture::SetUp();
    OpenStore();
  }
};

TEST_F(StorageTest, SealsTheWorkedExampleByteForByte) {
  Storage::Set("Coins", 250);
  EXPECT_EQ(Preferences::GetString("Coins"), "ANnoabnaujc1S+6oGlSql/oAAFc=");
  EXPECT_EQ(Storage::GetInt("Coins", -1), 250);
  // The same text is a valid record under Coins, so the key itself has to take part in the check.
  Preferences::SetString("Crowns", "ANnoabnaujc1S+6oGlSql/oAAFc=");
  EXPECT_EQ(Storage::GetInt("Crowns", -1), -1) << "a record copied to another key reads as absent";
}

TEST_F(StorageTest, EveryTypeRoundTripsWithItsRecordLength) {
  const DateTime date = DateTime::FromDate(2026, 12, 29, 1, 2, 3, DateTimeKind::Utc);
  Storage::Set("i", -123456);
  Storage::Set("b", true);
  Storage::Set("d", date);
  Storage::Set("t", std::string_view("héllo"));
  // A default view has length zero and a null data pointer, yet it counts as an empty text; a null
  // const char* is refused instead.
  Storage::Set("e", std::string_view());
  EXPECT_EQ(Storage::GetInt("i", 0), -123456);
  EXPECT_TRUE(Storage::GetBoolean("b", false));
  EXPECT_EQ(Storage::GetDateTime("d", DateTime()), date);
  EXPECT_EQ(Storage::GetDateTime("d", DateTime()).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(Storage::GetString("t", "x"), "héllo");
  EXPECT_EQ(Storage::GetString("e", "default"), "") << "an empty text is a value, not absence";
  // Base64 writes 4 characters for each started group of 3 bytes: 20 bytes give 28 characters, 24
  // give 32, and 16 to 18 give 24. That is why a boolean and an empty text come out equally long.
  EXPECT_EQ(Preferences::GetString("i").size(), 28u);
  EXPECT_EQ(Preferences::GetString("b").size(), 24u);
  EXPECT_EQ(Preferences::GetString("d").size(), 32u);
  EXPECT_EQ(Preferences::GetString("e").size(), 24u);
}

TEST_F(StorageTest, EditedOrCutRecordsReadAsTheDefaultAndStayAsTheyAre) {
  const std::string good = "ANnoabnaujc1S+6oGlSql/oAAFc=";
  // A lenient Base64 reader would skip the line break and the leading space and accept - and _ for
  // + and /. These records are refused for their spelling alone.
  const std::string bad[] = {
      "BNnoabnaujc1S+6oGlSql/oAAFc=",  // first character changed
      "ANnoabnaujc1S+6oGlSql/oBAFc=",  // value changed
      "ANnoabnaujc1S+6oGlSq",          // cut to 20 characters: 15 bytes
      "ANnoabnaujc1S+6oGlSql/oAAF",    // padding missing
      "ANnoabnaujc1S+6o\nGlSql/oAAFc=", " ANnoabnaujc1S+6oGlSql/oAAFc=", "ANnoabnaujc1S-6oGlSql_oAAFc=", "",
  };
  for (const std::string& text : bad) {
    Preferences::SetString("Coins", text);
    EXPECT_EQ(Storage::GetInt("Coins", 7), 7) << text;
    EXPECT_EQ(Preferences::GetString("Coins"), text);
  }
  Preferences::SetInt("Coins", 250);  // not a text at all
  EXPECT_EQ(Storage::GetInt("Coins", 7), 7);
  // The intact text reads at once after all the failures, so a failed read leaves nothing behind
  // that blocks the key.
  Preferences::SetString("Coins", good);
  EXPECT_EQ(Storage::GetInt("Coins", 7), 250);
}

TEST_F(StorageTest, NullTextIsRefusedAndLeavesThePreviousValue) {
  Storage::Set("Name", std::string_view("kept"));
  const char* none = nullptr;
  try {
    Storage::Set("Name", none);
    FAIL() << "a null text was stored";
  } catch (const std::invalid_argument& failure) {
    EXPECT_STREQ(failure.what(), "Using null is forbidden");
  }
  EXPECT_EQ(Storage::GetString("Name", ""), "kept");
}

// The third argument of GetBoolean turns the cache on. Keys used here should stay unique to this
// test, because an answer cached earlier in the process would win over the store.
TEST_F(StorageTest, TheBooleanCacheKeepsItsFirstAnswer) {
  EXPECT_TRUE(Storage::GetBoolean("cached.absent", true, true));
  EXPECT_TRUE(Storage::GetBoolean("cached.absent", false, true)) << "the first default is kept";
  Storage::Set("cached.absent", false);
  EXPECT_FALSE(Storage::GetBoolean("cached.absent", true, true)) << "a set refreshes a kept key";

  Storage::Set("cached.never", true);  // never read through the cache: not added
  // Had the Set above added the key to the cache, the next read would still give true.
  Preferences::SetString("cached.never", "");
  EXPECT_FALSE(Storage::GetBoolean("cached.never", false, true));
  Storage::DeleteKey("cached.absent");
  EXPECT_FALSE(Storage::GetBoolean("cached.absent", true, true)) << "deleting leaves the cache alone";
  EXPECT_TRUE(Storage::GetBoolean("cached.absent", true, false));
}

TEST_F(StorageTest, PlainLayerEncodings) {
  EXPECT_TRUE(PlayerPrefs::GetBoolean("flag", true));
  EXPECT_FALSE(PlayerPrefs::GetBoolean("flag", false));
  PlayerPrefs::SetInt("flag", 2);
  EXPECT_FALSE(PlayerPrefs::GetBoolean("flag", true)) << "only 1 is true";
  PlayerPrefs::SetBoolean("flag", true);
  EXPECT_EQ(PlayerPrefs::GetInt("flag"), 1);

  const DateTime fallback = DateTime::FromDate(2000, 1, 1);
  PlayerPrefs::SetString("when", "");
  EXPECT_EQ(PlayerPrefs::GetDateTime("when", fallback), fallback);
  const DateTime utc = DateTime::FromDate(2026, 5, 4, 3, 2, 1, DateTimeKind::Utc);
  PlayerPrefs::SetDateTime("when", utc);
  // Eight bytes take 12 Base64 characters, and the kind has to fit in them too, as the next checks
  // read it back.
  EXPECT_EQ(PlayerPrefs::GetString("when").size(), 12u);
  EXPECT_EQ(PlayerPrefs::GetDateTime("when", fallback), utc);
  EXPECT_EQ(PlayerPrefs::GetDateTime("when", fallback).Kind(), DateTimeKind::Utc);
  const DateTime local = utc.ToLocalTime();
  PlayerPrefs::SetDateTime("when", local);
  EXPECT_EQ(PlayerPrefs::GetDateTime("when", fallback), local);
  EXPECT_EQ(PlayerPrefs::GetDateTime("when", fallback).Kind(), DateTimeKind::Local);
}

TEST_F(StorageTest, AnUndecodablePlainDateIsLoggedAndReadsAsTheDefault) {
  const DateTime fallback = DateTime::FromDate(2000, 1, 1);
  for (const char* text : {"not a date", "AAAA"}) {  // not Base64; Base64 of only 3 bytes
    // The list collects errors for the whole test, so it is emptied before each text to count one
    // read alone.
    errors.clear();
    PlayerPrefs::SetString("when", text);
    EXPECT_EQ(PlayerPrefs::GetDateTime("when", fallback), fallback) << text;
    EXPECT_EQ(errors.size(), 1u) << text;
    std::string why;
    EXPECT_FALSE(PlayerPrefs::TryGetDateTime("when", fallback, &why));
    EXPECT_FALSE(why.empty());
  }
}

TEST_F(StorageTest, DecimalDatesRoundTrip) {
  const DateTime utc = DateTime::FromDate(2026, 5, 4, 3, 2, 1, DateTimeKind::Utc);
  EXPECT_EQ(PlayerPrefs::DateTimeFromDecimal(PlayerPrefs::DateTimeToDecimal(utc)), utc);
  EXPECT_EQ(PlayerPrefs::DateTimeFromDecimal("0"), DateTime());
  // The whole text has to be a number: digits followed by a letter or a space are refused, not cut
  // short.
  for (const char* bad : {"", "12x", "x", "1 "}) EXPECT_FALSE(PlayerPrefs::DateTimeFromDecimal(bad)) << bad;
}

}  // namespace
}  // namespace korvath
