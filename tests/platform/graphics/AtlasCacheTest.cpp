#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/graphics/AtlasCache.h"
#include "platform/graphics/GraphicsFixture.h"

namespace korvath::testing {
namespace {

namespace fs = std::filesystem;

class CacheFolderTest {
 public:
  CacheFolderTest() {
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~CacheFolderTest() { fs::remove_all(folder); }
  const std::string folder =
      (fs::temp_directory_path() / ("korvath-atlas-cache-" + std::to_string(::getpid()))).string();
};

AtlasCache::Page Page(int size, int rows, uint32_t seed) {
  std::shared_ptr<uint32_t[]> pixels(new uint32_t[static_cast<size_t>(size) * rows]());
  // Clear stretches, lone pixels, short gaps inside a run and a clear end: every shape the runs take.
  for (int i = 0; i < size * rows - 7; ++i)
    if ((i / 40) % 3 != 0 && i % 5 != 0) pixels[i] = seed * 2654435761u + static_cast<uint32_t>(i);
  pixels[3] = 0xff123456;
  return {pixels, rows};
}

std::vector<uint32_t> Read(const std::string& folder, const AtlasCache::Key& key, int size, int page, int rows,
                           bool& ok) {
  std::vector<uint32_t> pixels(static_cast<size_t>(size) * rows);
  ok = AtlasCache::ReadPage(folder, key, size, page, rows, pixels.data());
  return pixels;
}

TEST(AtlasCacheTest, PagesComeBackAsWrittenAndAFileThatDoesNotMatchIsRefused) {
  CacheFolderTest cache;
  const int size = 64;
  const AtlasCache::Key key{1, 2, 3}, other{9};
  std::vector<AtlasCache::Page> pages{Page(size, size, 1), Page(size, 40, 2)};  // the last page is cut short
  std::string error;
  ASSERT_TRUE(AtlasCache::Write(cache.folder, key, size, pages, &error)) << error;
  for (int page = 0; page < 2; ++page) {
    bool ok = false;
    std::vector<uint32_t> read = Read(cache.folder, key, size, page, pages[page].rows, ok);
    ASSERT_TRUE(ok) << page;
    EXPECT_TRUE(std::equal(read.begin(), read.end(), pages[page].pixels.get())) << page;
  }
  // The same from the cache's thread.
  auto reading = AtlasCache::ReadLater(cache.folder, key, size, 1, 40,
                                       std::shared_ptr<uint32_t[]>(new uint32_t[static_cast<size_t>(size) * 40]()));
  AtlasCache::Wait();
  ASSERT_TRUE(reading->done);
  ASSERT_TRUE(reading->read);
  EXPECT_TRUE(std::equal(reading->pixels.get(), reading->pixels.get() + size * 40, pages[1].pixels.get()));
  bool ok = true;
  Read(cache.folder, other, size, 0, size, ok);
  EXPECT_FALSE(ok) << "another key";
  Read(cache.folder, key, 32, 0, 32, ok);
  EXPECT_FALSE(ok) << "another page size";
  Read(cache.folder, key, size, 1, size, ok);
  EXPECT_FALSE(ok) << "another height";
  Read(cache.folder, key, size, 2, size, ok);
  EXPECT_FALSE(ok) << "no such page";
  reading = AtlasCache::ReadLater(cache.folder, other, size, 1, 40,
                                  std::shared_ptr<uint32_t[]>(new uint32_t[static_cast<size_t>(size) * 40]()));
  AtlasCache::Wait();
  EXPECT_TRUE(reading->done && !reading->read) << "another key, from the cache's thread";

  // A changed byte in the second page, then a cut-off file.
  const std::string path = AtlasCache::FileFor(cache.folder, key);
  const auto length = fs::file_size(path);
  {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(length - 40));
    file.put('\x7f');
  }
  std::vector<uint32_t> damaged = Read(cache.folder, key, size, 1, 40, ok);
  EXPECT_FALSE(ok) << "a damaged page";
  EXPECT_TRUE(std::all_of(damaged.begin(), damaged.end(), [](uint32_t pixel) { return pixel == 0; }));
  Read(cache.folder, key, size, 0, size, ok);
  EXPECT_TRUE(ok) << "the page before it is whole";
  fs::resize_file(path, length / 2);
  Read(cache.folder, key, size, 1, 40, ok);
  EXPECT_FALSE(ok) << "a cut-off file";

  for (uint8_t k = 10; k < 15; ++k) ASSERT_TRUE(AtlasCache::Write(cache.folder, {k}, size, pages, &error)) << error;
  int kept = 0;
  for (const auto& item : fs::directory_iterator(cache.folder)) kept += item.path().extension() == ".bin";
  EXPECT_EQ(kept, AtlasCache::kFilesKept) << "only the newest files stay";
}

TEST(AtlasCacheTest, MeasuresComeBackAsWritten) {
  CacheFolderTest cache;
  AtlasCache::Measures measures{
      {{"tower", 3, {100, 200}, {68, 72}, {132, 200.5}, false, -1}, {"nothing", 9, {10, 10}, {}, {}, true, -1}},
      {{"flash", 4, {1500, 1800}, {1468, 1672}, {1532, 1800}, false, 0}}};
  ASSERT_TRUE(AtlasCache::WriteMeasures(cache.folder, {7}, measures));
  AtlasCache::Measures read;
  ASSERT_TRUE(AtlasCache::ReadMeasures(cache.folder, {7}, read));
  ASSERT_EQ(read.size(), 2u);
  ASSERT_EQ(read[0].size(), 2u);
  const SvgFamily::Entry &tower = read[0][0], &flash = read[1][0];
  EXPECT_EQ(tower.id, "tower");
  EXPECT_EQ(tower.line, 3);
  EXPECT_EQ(tower.inkMax, glm::dvec2(132, 200.5));
  EXPECT_TRUE(read[0][1].empty);
  EXPECT_EQ(flash.document, 0);
  EXPECT_EQ(flash.pivot, glm::dvec2(1500, 1800));
  EXPECT_FALSE(AtlasCache::ReadMeasures(cache.folder, {8}, read)) << "another key";
}

// A sprite sheet on disk, as the art folder holds them.
void WriteFamily(const std::string& folder, const char* colour) {
  fs::create_directories(folder);
  std::ofstream(folder + "/probe.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">"
                                       << "<g id=\"square\" transform=\"translate(50 50)\"><rect x=\"-32\" y=\"-32\" "
                                       << "width=\"64\" height=\"64\" fill=\"" << colour << "\"/></g></svg>";
}

uint32_t CentreOf(SpriteAtlas& atlas, const char* sprite) {
  const Sprite::Raster& raster = atlas.Find(sprite)->GetRaster();
  glm::ivec2 centre = glm::ivec2((raster.uvMin + raster.uvMax) * 0.5f * raster.pageTexels);
  return atlas.PagePixels(raster.page)[centre.y * atlas.PageSize() + centre.x];
}

class KeptArtTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    atlas.SetPageSize(256);
  }
  void TearDown() override {
    // The last start's pages may still be on their way to disk: let them land before the folder goes.
    AtlasCache::Wait();
    atlas.SetCacheFolder("");
    atlas.SetShippedFolder("");
    atlas.SetPageSize(2048);
    GraphicsTest::TearDown();
  }
  // A new start on the same folders: nothing in memory but the cache.
  void Restart(const std::string& art) {
    AtlasCache::Wait();
    atlas.Clear();
    Assets::Clear();
    ASSERT_TRUE(atlas.LoadFolder(art).empty());
    atlas.Rasterise();
  }
  SpriteAtlas& atlas = SpriteAtlas::Get();
  CacheFolderTest cache;
};

TEST_F(KeptArtTest, ASecondStartReadsTheArtAndAChangedFileIsDrawnAnew) {
  const std::string art = cache.folder + "/art", kept = cache.folder + "/kept";
  atlas.SetCacheFolder(kept);
  WriteFamily(art, "#ff0000");
  Restart(art);
  EXPECT_EQ(CentreOf(atlas, "probe/square"), 0xffff0000u);
  Restart(art);
  EXPECT_EQ(CentreOf(atlas, "probe/square"), 0xffff0000u) << "read back";
  EXPECT_EQ(atlas.Find("probe/square")->Size(), glm::vec2(1, 1)) << "measured at the first start";
  WriteFamily(art, "#0000ff");
  Restart(art);
  EXPECT_EQ(CentreOf(atlas, "probe/square"), 0xff0000ffu) << "the edited art, not the kept one";
}

std::vector<fs::path> PageFiles(const std::string& folder) {
  std::vector<fs::path> files;
  std::error_code failure;
  for (const auto& item : fs::directory_iterator(folder, failure))
    if (item.path().filename().string().starts_with("atlas-")) files.push_back(item.path());
  return files;
}

// The art drawn at build time is read before the cache folder and never written: a first start with it draws
// and writes nothing, while edited art, or a shipped file that does not match, is drawn and kept in the cache.
TEST_F(KeptArtTest, ShippedArtIsReadFirstAndNeverWritten) {
  const std::string art = cache.folder + "/art", shipped = cache.folder + "/shipped", kept = cache.folder + "/kept";
  WriteFamily(art, "#ff0000");
  atlas.SetCacheFolder(shipped);
  Restart(art);  // the build's drawing
  AtlasCache::Wait();
  ASSERT_EQ(PageFiles(shipped).size(), 1u);
  atlas.SetCacheFolder(kept);
  atlas.SetShippedFolder(shipped);
  Restart(art);
  EXPECT_EQ(CentreOf(atlas, "probe/square"), 0xffff0000u);
  AtlasCache::Wait();
  EXPECT_FALSE(fs::exists(kept)) << "nothing measured, drawn or written";

  WriteFamily(art, "#0000ff");
  Restart(art);
  EXPECT_EQ(CentreOf(atlas, "probe/square"), 0xff0000ffu) << "the edited art, not the shipped one";
  AtlasCache::Wait();
  EXPECT_EQ(PageFiles(kept).size(), 1u) << "kept for the next start";
  EXPECT_EQ(PageFiles(shipped).size(), 1u);

  WriteFamily(art, "#ff0000");
  const fs::path file = PageFiles(shipped).front();
  {
    std::fstream damaged(file, std::ios::in | std::ios::out | std::ios::binary);
    damaged.seekp(static_cast<std::streamoff>(fs::file_size(file) - 64));
    damaged.write("damaged!", 8);
  }
  fs::remove_all(kept);
  Restart(art);
  EXPECT_EQ(CentreOf(atlas, "probe/square"), 0xffff0000u) << "drawn again";
  EXPECT_TRUE(fs::exists(file)) << "a shipped file is not removed";
}

// With the cache, pixels are let go after upload; the grey look, made later, must still come from the art: read
// back, or drawn again when the file has gone. Without it the pixels stay.
TEST_F(KeptArtTest, TheGreyLookOfAPageLetGoIsMadeFromTheArt) {
  enum class Cache { None, Kept, Removed };
  for (Cache kind : {Cache::None, Cache::Kept, Cache::Removed}) {
    const int label = static_cast<int>(kind);
    atlas.SetCacheFolder(kind == Cache::None ? "" : cache.folder);
    atlas.Clear();
    Assets::Clear();
    std::string error;
    ASSERT_TRUE(atlas.LoadFamilyText("probe", kProbe, error)) << error;
    SpriteRenderer& square = Square("red", {0, 0, 0});
    Graphics::Get().Draw(false);
    ASSERT_EQ(PixelAt({0, 0}), 0xff0000ffu);
    AtlasCache::Wait();
    Graphics::Get().Draw(false);
    EXPECT_EQ(atlas.HoldsPixels(0), kind == Cache::None) << "let go once written, case " << label;
    if (kind == Cache::Removed) fs::remove_all(cache.folder);
    square.SetGreyscale(true);
    Graphics::Get().Draw(false);
    uint32_t grey = PixelAt({0, 0});
    EXPECT_NEAR(grey >> 24, 76, 1) << "red's luminance, case " << label;
    EXPECT_EQ(grey >> 24, (grey >> 8) & 255);
    Destroy(square.GetGameObject());
    Frames(1);
  }
}

// A group's page becomes a texture only while its group is wanted, a band of rows a frame, from the pixels in
// memory or read on the cache's thread; a sprite drawn from it before then has it made whole at once, and its
// texture goes with the group.
TEST_F(KeptArtTest, AGroupsPageGoesUpInBandsOnlyWhileWanted) {
  // Twenty units tall: at this display's density more rows than a frame sends.
  constexpr const char* kTall =
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" data-atlas-group="far" width="100" height="1400">
<g id="tower" transform="translate(50 1340)"><rect x="-32" y="-1280" width="64" height="1280" fill="#00ff00"/></g></svg>)svg";
  atlas.SetPageSize(1024);
  for (bool kept : {false, true}) {
    atlas.SetCacheFolder(kept ? cache.folder : "");
    atlas.Clear();
    Assets::Clear();
    std::string error;
    ASSERT_TRUE(atlas.LoadFamilyText("probe", kProbe, error)) << error;
    ASSERT_TRUE(atlas.LoadFamilyText("far", kTall, error)) << error;
    SpriteRenderer& square = Square("red", {-1.5f, 0, 0});
    auto frame = [] {
      AtlasCache::Wait();
      Graphics::Get().Draw(false);
    };
    for (int i = 0; i < 4; ++i) frame();
    const int far = atlas.Find("far/tower")->GetRaster().page, near = square.GetSprite()->GetRaster().page;
    ASSERT_NE(far, near) << "a group on pages of its own";
    EXPECT_EQ(atlas.PageGroup(far), "far");
    EXPECT_LT(atlas.PageRows(far), 1024) << "as tall as the tower";
    EXPECT_TRUE(atlas.TextureReady(near));
    EXPECT_FALSE(atlas.TextureReady(far)) << "not wanted, not made; kept " << kept;
    EXPECT_EQ(atlas.HoldsPixels(far), !kept) << "let go once written, to be read back";

    atlas.WantGroup("far", true);
    int frames = 0;
    for (; !atlas.TextureReady(far) && frames < 10; ++frames) frame();
    EXPECT_TRUE(atlas.TextureReady(far)) << kept;
    EXPECT_GE(frames, 2) << "in bands, kept " << kept;
    SpriteRenderer& tower = Square("red", {1.5f, -10, 0}, "Tower");
    tower.SetSprite(atlas.Find("far/tower"));
    frame();
    EXPECT_EQ(PixelAt({1.5f, 0}), 0x00ff00ffu) << kept;
    EXPECT_EQ(PixelAt({-1.5f, 0}), 0xff0000ffu) << kept;
    EXPECT_EQ(atlas.LatePages(), 0) << "it was ready before it was drawn";

    // Let go and wanted again before the next frame (a world left, and a flash of its own laid): it stays.
    atlas.WantGroup("far", false);
    atlas.WantGroup("far", true);
    frame();
    EXPECT_TRUE(atlas.TextureReady(far));
    atlas.WantGroup("far", false);
    tower.GetGameObject().SetActive(false);
    frame();
    EXPECT_FALSE(atlas.TextureReady(far)) << "gone with its group";
    tower.GetGameObject().SetActive(true);
    frame();
    EXPECT_EQ(PixelAt({1.5f, 0}), 0x00ff00ffu) << "drawn all the same, kept " << kept;
    EXPECT_EQ(atlas.LatePages(), 1) << "made whole in the frame that drew it";
    Destroy(square.GetGameObject());
    Destroy(tower.GetGameObject());
    Frames(1);
  }
}

}  // namespace
}  // namespace korvath::testing
