/*
 * Checks the way from SVG text to atlas pixels: groups with an id become sprites whose pivot is
 * the group's origin, the packer assigns them to pages, and Rasterise draws them at the density
 * set. The atlas cases load a family, set page size and density where pixels or pages matter, call
 * Rasterise and only then read a sprite's raster, which tells its page and texture coordinates.
 * The last cases test transform parsing and packing alone, with no atlas.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/content/Assets.h"
#include "platform/graphics/AtlasPacker.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteAtlas.h"
#include "platform/graphics/SvgFamily.h"

namespace korvath {
namespace {

// A 64 x 128 box standing on its pivot; a disc pivoting at its centre; a group left at the document origin; a
// half-transparent red square; a named group with nothing painted.
constexpr const char* kFamily =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300" viewBox="0 0 400 300">
<defs><rect id="d-box" x="-32" y="-128" width="64" height="128" fill="#2b2140"/></defs>
<g id="tower" transform="translate(100 200)"><use href="#d-box"/></g>
<g id="disc" transform="translate(250,100) scale(2)"><circle r="16" fill="#ffc531"/></g>
<g id="origin"><rect x="10" y="20" width="64" height="32" fill="#fff"/></g>
<g id="glass" transform="translate(300 250)"><rect x="-16" y="-16" width="32" height="32" fill="#ff0000" fill-opacity="0.5"/></g>
<g id="nothing" transform="translate(10 10)"/>
<g><rect width="5" height="5"/></g>
</svg>)svg";

// Works on the one shared atlas, so it is cleared on both sides of a test, together with the
// assets; otherwise the second load of "test" would be refused. The base class is found through
// the name testing, so declaring korvath::testing here, as GraphicsFixture.h does, would change
// what that name means.
class SpriteAtlasTest : public testing::Test {
 protected:
  void SetUp() override {
    atlas.Clear();
    Assets::Clear();
    std::string error;
    ASSERT_TRUE(atlas.LoadFamilyText("test", kFamily, error)) << error;
  }
  void TearDown() override {
    atlas.Clear();
    Assets::Clear();
  }
  SpriteAtlas& atlas = SpriteAtlas::Get();
};

TEST_F(SpriteAtlasTest, SizeAndPivotComeFromTheGroupsOrigin) {
  struct Case {
    const char* name;
    glm::vec2 min, max;
  } cases[] = {
      {"test/tower", {-0.5f, 0}, {0.5f, 2}},        // translate: pivot at the feet
      {"test/disc", {-0.5f, -0.5f}, {0.5f, 0.5f}},  // translate then scale: pivot at the centre, twice the size
      {"test/origin", {10 / 64.f, -52 / 64.f}, {74 / 64.f, -20 / 64.f}},  // no transform: the document origin
  };
  // 64 document units make one world unit, and y turns from down to up. The tower's box runs from
  // y = -128 to 0 about its pivot, so it reaches from 0 to 2; the disc's radius is 16 * 2 = 32,
  // half a unit; "origin" covers y from 20 to 52, which becomes -52 / 64 to -20 / 64.
  for (const Case& c : cases) {
    Sprite* sprite = atlas.Find(c.name);
    ASSERT_NE(sprite, nullptr) << c.name;
    EXPECT_NEAR(sprite->Min().x, c.min.x, 1e-3) << c.name;
    EXPECT_NEAR(sprite->Min().y, c.min.y, 1e-3) << c.name;
    EXPECT_NEAR(sprite->Max().x, c.max.x, 1e-3) << c.name;
    EXPECT_NEAR(sprite->Max().y, c.max.y, 1e-3) << c.name;
  }
  EXPECT_NEAR(atlas.Find("test/tower")->PivotFraction().x, 0.5f, 1e-3);
  EXPECT_NEAR(atlas.Find("test/tower")->PivotFraction().y, 0, 1e-3);
  // The group "nothing" counts: it has a name, though it paints nothing.
  EXPECT_EQ(atlas.SpriteCount(), 5u) << "the unnamed group is no sprite";
}

TEST_F(SpriteAtlasTest, RefusesUnknownNamesAndBadFiles) {
  EXPECT_FALSE(atlas.Has("test/missing"));
  std::string error;
  EXPECT_EQ(Assets::Find(typeid(Sprite), "test/missing", &error), nullptr);
  EXPECT_NE(error.find("test/missing"), std::string::npos) << error;

  EXPECT_FALSE(atlas.LoadFamilyText("test", kFamily, error)) << "a family loads once";
  EXPECT_FALSE(atlas.LoadFamilyText("broken", "<svg><g id='a'>", error));
  EXPECT_NE(error.find("broken.svg:1"), std::string::npos) << error;
  EXPECT_FALSE(atlas.LoadFamilyText(
      "skewed", "<svg xmlns='http://www.w3.org/2000/svg'>\n<g id='a' transform='wobble(3)'/></svg>", error));
  EXPECT_NE(error.find("skewed.svg:2"), std::string::npos) << error;
}

TEST_F(SpriteAtlasTest, RasterisesPremultipliedAtTheDensity) {
  atlas.SetPageSize(512);
  atlas.SetDensity(64, 1);
  atlas.Rasterise();
  ASSERT_EQ(atlas.PageCount(), 1);
  Sprite* glass = atlas.Find("test/glass");
  const Sprite::Raster& raster = glass->GetRaster();
  ASSERT_EQ(raster.page, 0);
  // The quad holds the ink and a clear border; at 64 pixels a unit the 32-unit square is 32 pixels.
  EXPECT_LE(raster.quadMin.x, glass->Min().x);
  EXPECT_GE(raster.quadMax.y, glass->Max().y);
  // The middle of the texture rectangle, scaled from fractions to texels; this is the middle of
  // the red square, as its clear border is even.
  glm::ivec2 centre = glm::ivec2((raster.uvMin + raster.uvMax) * 0.5f * raster.pageTexels);
  // Rows are one page wide, so the 512 here has to match SetPageSize above.
  uint32_t pixel = atlas.PagePixels(0)[centre.y * 512 + centre.x];
  uint32_t alpha = pixel >> 24, red = (pixel >> 16) & 255;
  // Half opacity of 255 is about 128, and premultiplied full red equals the alpha; straight colour
  // would show 255.
  EXPECT_NEAR(alpha, 128, 2);
  EXPECT_NEAR(red, 128, 2) << "cairo's colours are premultiplied by their alpha";
  EXPECT_EQ(atlas.Find("test/nothing")->GetRaster().page, -1) << "nothing painted, nothing drawn";
}

TEST_F(SpriteAtlasTest, DrawsAgainOnlyWhenTheSizeClassChanges) {
  atlas.SetDensity(60, 1);
  atlas.Rasterise();
  glm::vec2 uvBefore = atlas.Find("test/tower")->GetRaster().uvMax;
  // The return value says whether the sprites need drawing again, so Rasterise is called after the
  // change to 120 and not after this one.
  EXPECT_FALSE(atlas.SetDensity(62, 1)) << "a small change stays in its class";
  EXPECT_TRUE(atlas.SetDensity(120, 1));
  atlas.Rasterise();
  Sprite* tower = atlas.Find("test/tower");
  EXPECT_NE(tower->GetRaster().uvMax, uvBefore) << "the same sprite, drawn larger";
  EXPECT_NEAR(tower->Size().y, 2, 1e-3) << "its geometry stays";
  for (float density : {10.f, 60.f, 100.f, 333.f}) {
    float size = SpriteAtlas::SizeClass(density);
    // A size class rounds up, never down, and by less than 19 percent: a density of 100 gives at
    // least 100 and less than 119.
    EXPECT_GE(size, density);
    EXPECT_LT(size, density * 1.19f);
  }
}

// A filter's sprite is drawn in a document of its own; it must come out where and as the whole document draws it.
TEST_F(SpriteAtlasTest, AFilteredSpriteIsMeasuredAndDrawnAsInTheWholeDocument) {
  std::string error;
  ASSERT_TRUE(atlas.LoadFamilyText(
      "flash", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="2000" height="2000" viewBox="0 0 2000 2000">
<defs><rect id="d-box" x="-32" y="-128" width="64" height="128" fill="#2b2140"/>
<filter id="d-white" x="-10%" y="-10%" width="120%" height="120%"><feFlood flood-color="#fff"/><feComposite in2="SourceAlpha" operator="in"/></filter></defs>
<g id="box" transform="translate(1500 1800)"><use href="#d-box"/></g>
<g id="white" transform="translate(1500 1800)"><g filter="url(#d-white)"><use href="#d-box"/></g></g>
</svg>)svg",
      error))
      << error;
  Sprite* box = atlas.Find("flash/box");
  Sprite* white = atlas.Find("flash/white");
  ASSERT_TRUE(box && white);
  // The filter's region is 10 percent larger on each side, which would make the box 1.2 units
  // wide. Bounds equal to those of the plain box show that the painted shape is measured, not the
  // region.
  EXPECT_NEAR(white->Min().x, box->Min().x, 1e-3);
  EXPECT_NEAR(white->Min().y, box->Min().y, 1e-3);
  EXPECT_NEAR(white->Max().x, box->Max().x, 1e-3);
  EXPECT_NEAR(white->Max().y, box->Max().y, 1e-3);

  atlas.SetPageSize(512);
  atlas.SetDensity(64, 1);
  atlas.Rasterise();
  const Sprite::Raster& raster = white->GetRaster();
  glm::ivec2 low = glm::ivec2(raster.uvMin * raster.pageTexels), high = glm::ivec2(raster.uvMax * raster.pageTexels);
  const uint32_t* page = atlas.PagePixels(raster.page);
  glm::ivec2 centre = (low + high) / 2;
  EXPECT_EQ(page[centre.y * 512 + centre.x], 0xffffffffu) << "the box's shape in opaque white";
  // Three texels down from the rectangle's upper edge steps over the clear border and into the
  // box; a shape cut off or shifted down would still be clear here.
  EXPECT_EQ(page[(low.y + 3) * 512 + centre.x], 0xffffffffu) << "up to its top";
}

// Two sheets fit on a page, not three: the sheet in a group of its own waits for the one without, loaded after it.
TEST_F(SpriteAtlasTest, AGroupsFamiliesArePackedAfterThoseWithoutOne) {
  // At 64 pixels a unit a slab is 198 x 118 pixels. On a page of 256, two fit above each other
  // (236) but not three (354), and never two side by side (396). The attributes are pasted
  // straight after the namespace, so they need their own leading space.
  auto sheet = [](const char* attributes) {
    return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg"{} width="300" height="200">
<g id="slab" transform="translate(0 0)"><rect width="198" height="118" fill="#2b2140"/></g></svg>)svg",
                       attributes);
  };
  atlas.Clear();  // the sheets alone
  std::string error;
  ASSERT_TRUE(atlas.LoadFamilyText("a", sheet(""), error)) << error;
  ASSERT_TRUE(atlas.LoadFamilyText("b", sheet(R"( data-atlas-group="far")"), error)) << error;
  ASSERT_TRUE(atlas.LoadFamilyText("c", sheet(""), error)) << error;
  atlas.SetPageSize(256);
  atlas.SetDensity(64, 1);
  atlas.Rasterise();
  // Packing in plain loading order would pair a with b and leave c for the next page.
  EXPECT_EQ(atlas.Find("a/slab")->GetRaster().page, atlas.Find("c/slab")->GetRaster().page);
  EXPECT_NE(atlas.Find("b/slab")->GetRaster().page, atlas.Find("a/slab")->GetRaster().page);
}

TEST(SvgFamilyTest, TransformOrigins) {
  struct Case {
    const char* text;
    glm::dvec2 origin;
  } cases[] = {
      {"translate(10 20)", {10, 20}},  {"translate(10,20) scale(3)", {10, 20}}, {"translate(5)", {5, 0}},
      {"matrix(1 0 0 1 7 8)", {7, 8}}, {"scale(2) translate(3 4)", {6, 8}},     {"rotate(90 10 0)", {10, -10}}};
  // The origin is where the whole list sends (0, 0), with the rightmost transform applied first:
  // scale(2) translate(3 4) gives (3, 4) and then (6, 8). Rotating by 90 degrees about (10, 0)
  // sends it to (10, -10). A missing second number in translate counts as 0.
  for (const Case& c : cases) {
    auto origin = SvgFamily::TransformOrigin(c.text);
    ASSERT_TRUE(origin) << c.text;
    EXPECT_NEAR(origin->x, c.origin.x, 1e-9) << c.text;
    EXPECT_NEAR(origin->y, c.origin.y, 1e-9) << c.text;
  }
  EXPECT_FALSE(SvgFamily::TransformOrigin("translate(1 2"));
  EXPECT_FALSE(SvgFamily::TransformOrigin("spin(4)"));
}

TEST(AtlasPackerTest, PacksWithoutOverlapAndOpensPagesAsNeeded) {
  std::vector<glm::ivec2> sizes;
  for (int i = 0; i < 60; ++i) sizes.push_back({10 + (i * 37) % 90, 10 + (i * 53) % 70});
  sizes.push_back({300, 10});  // wider than a page
  // Placements keep the order of the sizes, so the oversized box is the last one and gets page -1.
  // The loops below stop one short to leave it out.
  auto placements = AtlasPacker::Pack(sizes, 256, 1);
  EXPECT_EQ(placements.back().page, -1);
  EXPECT_GT(AtlasPacker::PageCount(placements), 1);
  for (size_t a = 0; a + 1 < sizes.size(); ++a) {
    const auto& p = placements[a];
    ASSERT_GE(p.page, 0);
    EXPECT_GE(p.position.x, 1);
    EXPECT_GE(p.position.y, 1);
    EXPECT_LE(p.position.x + sizes[a].x, 255);
    EXPECT_LE(p.position.y + sizes[a].y, 255);
    for (size_t b = a + 1; b + 1 < sizes.size(); ++b) {
      const auto& q = placements[b];
      if (p.page != q.page) continue;
      // Touching boxes count as apart: a right end at 11 against a left edge at 11 gives 11 < 12.
      // One separated axis is enough.
      bool apart = p.position.x + sizes[a].x < q.position.x + 1 || q.position.x + sizes[b].x < p.position.x + 1 ||
                   p.position.y + sizes[a].y < q.position.y + 1 || q.position.y + sizes[b].y < p.position.y + 1;
      EXPECT_TRUE(apart) << a << " overlaps " << b;
    }
  }
}

TEST(AtlasPackerTest, GroupsArePackedOneAfterAnotherOnPagesOfTheirOwn) {
  // Two families, given interleaved; each page holds four, so each family's last page is half empty.
  std::vector<glm::ivec2> sizes(20, glm::ivec2(100, 100));
  std::vector<int> groups;
  for (int i = 0; i < 20; ++i) groups.push_back(i % 2);
  // Two boxes and their gaps take 1 + 100 + 1 + 100 + 1 = 203 pixels and a third would not fit in
  // 256, so a page holds 2 x 2. Ten boxes a family fill pages with 4, 4 and 2, three pages each;
  // mixed together, all twenty would need just five.
  auto placements = AtlasPacker::Pack(sizes, 256, 1, &groups);
  ASSERT_EQ(AtlasPacker::PageCount(placements), 6) << "the second family does not fill the first's last page";
  // Pages 0 to 2 belong to group 0 and pages 3 to 5 to group 1, so dividing by 3 gives the group
  // back.
  for (size_t i = 0; i < 20; ++i) EXPECT_EQ(placements[i].page / 3, groups[i]) << i;
  // Two shelves of 100 with a pixel above, between and below; a half-empty page is one shelf tall.
  EXPECT_EQ(AtlasPacker::PageHeights(sizes, placements, 1), (std::vector<int>{203, 203, 102, 203, 203, 102}));
}

}  // namespace
}  // namespace korvath
