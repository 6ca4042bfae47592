/*
 * Checks that designer tables are read from XML, kept by name, and read again after being
 * destroyed or refused. The fixture builds a content folder with one template and empties the
 * asset store, so what a test writes to "tables" is what gets loaded. Load hands back the table,
 * while Find also fills in a text with the faults, and the same Describe rules apply as for
 * components.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "platform/content/Content.h"
#include "platform/content/ContentFixture.h"
#include "platform/content/Tables.h"

namespace korvath::testing {

/// A designer table as the game writes them.
class Tuning final : public Asset {
 public:
  void Describe(Fields& fields) override {
    fields("_energy", _energy).AtLeast(1);
    fields("_prices", _prices).NotEmpty();
    fields("_block", _block).Optional();
  }
  int _energy = 0;
  std::vector<int> _prices;
  Ref<GameObject> _block;
};
KORVATH_TABLE(Tuning);

namespace {

using ::testing::HasSubstr;

class TableTest : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    _saved = Content::Root();
    _root = std::filesystem::temp_directory_path() / ("korvath-tables-" + std::to_string(::getpid()));
    Content::SetRoot(_root.string());
    std::filesystem::create_directories(_root / "tables");
    std::filesystem::create_directories(_root / "templates");
    // A template without a name takes that of its file, so this one answers to "block" in the
    // reference and in Name().
    std::ofstream(_root / "templates/block.xml") << "<object/>";
    Assets::Clear();
  }
  void TearDown() override {
    // Loaded tables are kept by name across tests; without this a later test could get the Tuning
    // of an earlier one.
    Assets::Clear();
    Content::SetRoot(_saved);
    std::filesystem::remove_all(_root);
    ContentTest::TearDown();
  }
  void Write(const std::string& name, const std::string& text) { std::ofstream(_root / "tables" / name) << text; }

 private:
  std::string _saved;
  std::filesystem::path _root;
};

TEST_F(TableTest, ATableLoadsOnceByNameWithItsReferences) {
  Write("Tuning.xml", R"(<Tuning _energy="5" _prices="10, 20" _block="block"/>)");
  Tuning* tuning = Assets::Load<Tuning>("Tuning");
  ASSERT_TRUE(tuning);
  EXPECT_EQ(tuning->_energy, 5);
  EXPECT_EQ(tuning->_prices, (std::vector<int>{10, 20}));
  EXPECT_EQ(tuning->_block->Name(), "block");
  // The same pointer shows that the second call used the kept table instead of reading the file
  // again.
  EXPECT_EQ(Assets::Load<Tuning>("Tuning"), tuning);
}

TEST_F(TableTest, DestroyingAnAssetUnloadsItAndTheNextLoadReadsItAgain) {
  Write("Tuning.xml", R"(<Tuning _energy="5" _prices="10"/>)");
  Ref<Tuning> first(Assets::Load<Tuning>("Tuning"));
  ASSERT_TRUE(first);
  Destroy(first.Get());
  // Destroy leaves the removal for later; this carries it out without running a frame, after which
  // the Ref reads as empty.
  Scene::CarryOutDestruction();
  EXPECT_FALSE(first);
  Write("Tuning.xml", R"(<Tuning _energy="6" _prices="10"/>)");
  EXPECT_EQ(Assets::Load<Tuning>("Tuning")->_energy, 6);
}

TEST_F(TableTest, ABrokenTableIsRefusedWithItsFaultsAndTriedAgain) {
  // Two rules break at once, as _prices is left out and stays empty; both must be reported from
  // one attempt.
  Write("Tuning.xml", R"(<Tuning _energy="0"/>)");
  std::string error;
  EXPECT_EQ(Assets::Find(typeid(Tuning), "Tuning", &error), nullptr);
  EXPECT_THAT(error, HasSubstr("'Tuning': "));
  EXPECT_THAT(error, HasSubstr("Tuning.xml:1: _energy of Tuning: 0 breaks the rule AtLeast(1)"));
  EXPECT_THAT(error, HasSubstr("_prices of Tuning: must not be empty"));
  // A refusal is not remembered, so a corrected file loads under the same name without clearing
  // the assets.
  Write("Tuning.xml", R"(<Tuning _energy="2" _prices="1"/>)");
  EXPECT_NE(Assets::Find(typeid(Tuning), "Tuning", &error), nullptr);
  // The file name finds the table, but the root element gives its type, so a mismatch is refused.
  Write("Other.xml", R"(<Settings/>)");
  EXPECT_EQ(Assets::Find(typeid(Tuning), "Other", &error), nullptr);
  EXPECT_THAT(error, HasSubstr("this table is a Settings, not a Tuning"));
}

}  // namespace
}  // namespace korvath::testing
