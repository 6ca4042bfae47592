/*
 * Loads whole scenes from real files in a temporary content folder and checks the order of events
 * around a load. The fixture points Content at that folder, tests fill it with Write, and
 * SceneLoader, ContentCheck or FrameLoop then reads it. Waker components log to a shared journal
 * when they wake and start, which shows what ran, in which order, and what was already findable.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "platform/content/Content.h"
#include "platform/content/ContentCheck.h"
#include "platform/content/ContentFixture.h"
#include "platform/content/SceneLoader.h"
#include "platform/scene/FrameLoop.h"

namespace korvath::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Notes the order of waking and starting, and what it could find while waking.
class Waker final : public Component {
 public:
  // Static, so that all Wakers write to one list and it survives their destruction; it also
  // outlasts a test, so SetUp must empty it.
  static inline std::vector<std::string> journal;
  void Describe(Fields& fields) override { fields("_other", _other).Optional(); }

 private:
  void Awake() override {
    journal.push_back("wake " + GetGameObject().Name() + (_other ? " sees " + _other->Name() : ""));
    // A count equal to the number of Wakers in the files, even at the first wake, means the whole
    // scene was in place before any Awake ran.
    journal.push_back("found " + std::to_string(GameObject::FindObjectsOfType<Waker>().size()));
  }
  void Start() override { journal.push_back("start " + GetGameObject().Name()); }
  Ref<GameObject> _other;
};
KORVATH_COMPONENT(Waker);

class SceneLoaderTest : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    _saved = Content::Root();
    // The process id keeps test processes that run side by side out of one another's files.
    _root = std::filesystem::temp_directory_path() / ("korvath-content-" + std::to_string(::getpid()));
    std::filesystem::remove_all(_root);
    Content::SetRoot(_root.string());
    Waker::journal.clear();
  }
  void TearDown() override {
    // The root is shared by the whole process, so it is put back before the folder it points to is
    // deleted.
    Content::SetRoot(_saved);
    std::filesystem::remove_all(_root);
    ContentTest::TearDown();
  }
  void Write(const std::string& relative, const std::string& text) {
    const auto path = _root / relative;
    // An output stream does not create missing folders, so the parents must exist first. The
    // temporary stream below closes at the end of its statement, which completes the file before a
    // loader opens it.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

 private:
  std::string _saved;
  std::filesystem::path _root;
};

TEST_F(SceneLoaderTest, FilesJoinInNameOrderAndEverythingIsFoundBeforeAnythingWakes) {
  // Written in reverse, so that the expected order can come only from the names. The two files
  // also refer to each other, which works only if references are resolved after both are read.
  Write("scenes/main/20_level.xml", R"(<scene><object name="Level"><Waker _other="/UI/Menu"/></object></scene>)");
  Write("scenes/main/10_ui.xml",
        R"(<scene><object name="UI"><Waker/><object name="Menu"><Waker _other="/Level"/></object></object></scene>)");
  ASSERT_TRUE(SceneLoader::Load("main"));
  EXPECT_THAT(Waker::journal,
              ElementsAre("wake UI", "found 3", "wake Menu sees Level", "found 3", "wake Level sees Menu", "found 3"));
  Waker::journal.clear();
  Frames();
  // Nothing had started when Load returned; Start waits for the next frame and follows the waking
  // order.
  EXPECT_THAT(Waker::journal, ElementsAre("start UI", "start Menu", "start Level"));
}

TEST_F(SceneLoaderTest, AFaultySceneIsReportedAndWhatIsSoundStillLoads) {
  Write("scenes/broken/main.xml", R"(<scene>
  <object name="A"><Waker _other="/Nobody"/></object>
  <thing/>
</scene>)");
  EXPECT_FALSE(SceneLoader::Load("broken"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("main.xml:3: a scene holds <object> elements, not <thing>"),
                                        HasSubstr("main.xml:2: missing reference '/Nobody'")));
  EXPECT_NE(GameObject::Find("A"), nullptr);
}

TEST_F(SceneLoaderTest, TheContentCheckReportsEveryFaultAndRunsNoGameCode) {
  Write("templates/props/crate.xml", R"(<object><Waker _other="./Lid"/></object>)");
  Write("templates/props/good.xml", R"(<object><Waker/></object>)");
  Write("scenes/main/all.xml", R"(<scene><object from="props/good"/><object from="props/missing"/></scene>)");
  Write("tables/Unknown.xml", R"(<Nothing/>)");
  const ContentErrors found = ContentCheck::Run();
  std::vector<std::string> reasons;
  for (const ContentError& error : found.All()) reasons.push_back(error.reason);
  // The object from "props/missing" accounts for two of the four reasons: its file cannot be read,
  // and the scene asks for a template that is unknown.
  EXPECT_THAT(reasons, ElementsAre(HasSubstr("missing reference './Lid'"), HasSubstr("cannot be read"),
                                   HasSubstr("unknown template 'props/missing'"), HasSubstr("unknown table type")));
  EXPECT_TRUE(Waker::journal.empty());
  EXPECT_TRUE(Scene::Roots().empty());
}

TEST_F(SceneLoaderTest, AnotherSceneReplacesAllButPersistentObjectsAtTheFrameEnd) {
  Write("scenes/launcher/main.xml", R"(<scene><object name="Launcher"/><object name="Keeper"/></scene>)");
  Write("scenes/game/main.xml", R"(<scene><object name="Game"/></scene>)");
  ASSERT_TRUE(SceneLoader::Load("launcher"));
  GameObject::Find("Keeper")->MarkPersistent();
  FrameLoop::RequestSceneLoad("game");
  // The request is only noted; the old scene stays whole until the frame ends, so code still
  // running in that frame keeps its objects.
  EXPECT_NE(GameObject::Find("Launcher"), nullptr);
  Frames();
  EXPECT_EQ(GameObject::Find("Launcher"), nullptr);
  // The leading slash looks among the roots, so Keeper is still a root after the change.
  EXPECT_NE(GameObject::Find("/Keeper"), nullptr);
  EXPECT_NE(GameObject::Find("Game"), nullptr);
  EXPECT_EQ(SceneLoader::Current(), "game");
}

}  // namespace
}  // namespace korvath::testing
