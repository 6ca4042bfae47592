/*
 * Checks where the canvas puts its elements. Each test sets the screen size or builds elements
 * through the fixture, runs Layout and compares the resulting rectangles in canvas units, where
 * the origin is the bottom left corner and y runs up. The first tests cover the scale of the
 * canvas and the anchors, the later ones what happens when a transform is moved or reparented, and
 * the last ones the column and grid components that place their children themselves.
 */
#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "platform/canvas/GridLayout.h"
#include "platform/canvas/LinearLayout.h"

namespace korvath::testing {
namespace {

class CanvasLayoutTest : public CanvasTest {};

// Compares with a small tolerance because the edges come out of scaled float arithmetic. The
// checks are not fatal, so one call can report all four edges.
void ExpectRect(const Rect& rect, glm::vec2 min, glm::vec2 max) {
  EXPECT_NEAR(rect.min.x, min.x, 1e-3f);
  EXPECT_NEAR(rect.min.y, min.y, 1e-3f);
  EXPECT_NEAR(rect.max.x, max.x, 1e-3f);
  EXPECT_NEAR(rect.max.y, max.y, 1e-3f);
}

// The reference is 720 x 1280 in portrait and 1280 x 720 otherwise. The scale is the smaller of
// the two ratios of screen to reference, so the whole reference fits and the other axis gains
// room. For 1080 x 2400 the ratios are 1.5 and 1.875; 1.5 wins, and the canvas is 1080 / 1.5 = 720
// by 2400 / 1.5 = 1600.
TEST_F(CanvasLayoutTest, ScalesTheReferenceToFitTheScreen) {
  struct Case {
    glm::ivec2 screen;
    float scale;
    glm::vec2 size;
  };
  const Case cases[] = {
      {{720, 1280}, 1, {720, 1280}},
      {{1440, 2560}, 2, {720, 1280}},
      {{1080, 2400}, 1.5f, {720, 1600}},
      {{1280, 720}, 1, {1280, 720}},
      {{2560, 1080}, 1.5f, {2560 / 1.5f, 720}},
      {{800, 800}, 0.625f, {1280, 1280}},  // a square screen is landscape
  };
  for (const Case& c : cases) {
    Screen::SetSize(c.screen);
    canvas->Layout();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), c.scale) << c.screen.x << "x" << c.screen.y;
    EXPECT_NEAR(canvas->Size().x, c.size.x, 1e-3f);
    EXPECT_NEAR(canvas->Size().y, c.size.y, 1e-3f);
  }
}

TEST_F(CanvasLayoutTest, AnchorsHoldInBothOrientations) {
  // The pivot is the point that the position places. With anchor and pivot both at the top right,
  // the position (-10, -20) puts that corner 10 in and 20 down, and the size extends left and down
  // from it.
  RectTransform& corner = Element("Corner", {1, 1}, {1, 1}, {100, 50}, {-10, -20});
  corner.SetPivot({1, 1});
  // Between spread anchors the size is added to the anchored span, so -40 leaves a margin of 20 on
  // each side.
  RectTransform& panel = Element("Panel", {0, 0}, {1, 1}, {-40, -40});
  RectTransform& strip = Element("Strip", {0, 0}, {1, 0}, {0, 120});
  strip.SetPivot({0.5f, 0});
  RectTransform& inset = Element("Inset", {0, 0}, {1, 1}, {0, 0});
  inset.SetPivot({0, 0});
  // Offsets are measured from the anchors to the lower left and upper right corners, so the result
  // does not depend on the pivot set just before.
  inset.SetOffsets({10, 20}, {-30, -40});
  // Centred on the panel and raised by 30. With a height of 100 it runs from 20 below the middle
  // to 80 above it.
  RectTransform& inner = Element("Inner", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 30}, &panel.GetGameObject());

  for (glm::vec2 size : {glm::vec2(720, 1280), glm::vec2(1280, 720)}) {
    Screen::SetSize(glm::ivec2(size));
    canvas->Layout();
    ExpectRect(corner.CanvasRect(), {size.x - 110, size.y - 70}, {size.x - 10, size.y - 20});
    ExpectRect(panel.CanvasRect(), {20, 20}, {size.x - 20, size.y - 20});
    EXPECT_EQ(panel.Size(), size - glm::vec2(40, 40));
    ExpectRect(inset.CanvasRect(), {10, 20}, {size.x - 30, size.y - 40});
    ExpectRect(strip.CanvasRect(), {0, 0}, {size.x, 120});
    ExpectRect(inner.CanvasRect(), {size.x / 2 - 100, size.y / 2 - 20}, {size.x / 2 + 100, size.y / 2 + 80});
  }
}

TEST_F(CanvasLayoutTest, MovingTheTransformMovesTheElementAcrossLayouts) {
  RectTransform& badge = Element("Badge", {0, 1}, {0, 1}, {80, 80}, {60, -60});
  canvas->Layout();
  // A clip or the game moves the transform; the layout keeps the move, also after the screen turns.
  Transform& transform = badge.GetTransform();
  transform.SetLocalPosition(transform.LocalPosition() + glm::vec3(15, 5, 0));
  EXPECT_EQ(badge.AnchoredPosition(), glm::vec2(75, -55));
  Screen::SetSize({720, 1280});
  canvas->Layout();
  // The moved position (75, -55) is measured from the top left anchor, so on the taller screen the
  // centre lies at y 1280 - 55 = 1225.
  ExpectRect(badge.CanvasRect(), {75 - 40, 1280 - 55 - 40}, {75 + 40, 1280 - 55 + 40});
  badge.SetAnchoredPosition({40, -40});
  // No Layout runs in between: setting the position updates the rectangle at once.
  ExpectRect(badge.CanvasRect(), {0, 1280 - 80}, {80, 1280});
}

TEST_F(CanvasLayoutTest, ReparentingLaysOutInTheNewParent) {
  RectTransform& left = Element("Left", {0, 0}, {0.5f, 1}, {0, 0});
  RectTransform& right = Element("Right", {0.5f, 0}, {1, 1}, {0, 0});
  RectTransform& item = Element("Item", {0, 0}, {0, 0}, {50, 50}, {25, 25}, &left.GetGameObject());
  canvas->Layout();
  ExpectRect(item.CanvasRect(), {0, 0}, {50, 50});
  item.GetTransform().SetParent(&right.GetTransform(), false);
  canvas->Layout();
  // The item keeps its position of (25, 25), now measured from the corner of the right half, which
  // starts at x 640.
  ExpectRect(item.CanvasRect(), {640, 0}, {690, 50});
}

TEST_F(CanvasLayoutTest, ColumnsPlaceActiveChildrenInSiblingOrder) {
  RectTransform& list = Element("List", {0, 1}, {0, 1}, {300, 0});
  list.SetPivot({0, 1});
  auto& column = list.GetGameObject().AddComponent<VerticalLayout>();
  RectTransform& a = Element("A", {0, 0}, {0, 0}, {100, 40}, {}, &list.GetGameObject());
  RectTransform& hidden = Element("Hidden", {0, 0}, {0, 0}, {100, 500}, {}, &list.GetGameObject());
  RectTransform& b = Element("B", {0, 0}, {0, 0}, {100, 60}, {}, &list.GetGameObject());
  // Hidden must take neither its 500 of height nor a gap of spacing, or B would sit lower and the
  // list would be taller.
  hidden.GetGameObject().SetActive(false);
  // Padding 10 on every side, 5 between, children centred across, and the list's height following them.
  column.SetPadding({10, 10, 10, 10});
  column.SetSpacing(5);
  column.SetChildAlignment(ChildAlignment::UpperCenter);
  column.SetFitContent(true);
  canvas->Layout();
  canvas->Layout();
  EXPECT_FLOAT_EQ(list.Size().y, 10 + 40 + 5 + 60 + 10);
  // Across, (300 - 100) / 2 puts the children at x 100 to 200. Down from the top edge at 720, A
  // takes 10 to 50 and, after the gap of 5, B takes 55 to 115.
  ExpectRect(a.CanvasRect(), {100, 720 - 50}, {200, 720 - 10});
  ExpectRect(b.CanvasRect(), {100, 720 - 115}, {200, 720 - 55});
  b.GetTransform().SetSiblingIndex(0);
  canvas->Layout();
  // B now comes first and takes 10 to 70 below the top.
  ExpectRect(b.CanvasRect(), {100, 720 - 70}, {200, 720 - 10});
}

TEST_F(CanvasLayoutTest, AFittedColumnTakesItsChildrensHeightAtItsFirstLayout) {
  // Authored taller than its children and stretched across: its first layout already gives their height, so that
  // a scroll measured then does not reach past them.
  RectTransform& list = Element("List", {0, 1}, {1, 1}, {0, 1700});
  // With the pivot at the top, the change from 1700 to 620 moves the bottom edge up and leaves the
  // top in place.
  list.SetPivot({0.5f, 1});
  auto& column = list.GetGameObject().AddComponent<VerticalLayout>();
  column.SetSpacing(10);
  column.SetFitContent(true);
  for (const char* name : {"A", "B", "C"}) Element(name, {0, 0}, {0, 0}, {100, 200}, {}, &list.GetGameObject());
  canvas->Layout();
  EXPECT_FLOAT_EQ(list.Size().y, 3 * 200 + 2 * 10);
  // A second pass must not shift the fitted height.
  canvas->Layout();
  EXPECT_FLOAT_EQ(list.Size().y, 3 * 200 + 2 * 10);
}

TEST_F(CanvasLayoutTest, GridsFillRowsFromTheTopLeft) {
  RectTransform& grid = Element("Grid", {0, 1}, {0, 1}, {400, 300});
  grid.SetPivot({0, 1});
  auto& layout = grid.GetGameObject().AddComponent<GridLayout>();
  layout.SetCellSize({100, 50});
  layout.SetSpacing({10, 20});
  layout.SetColumns(3);
  std::vector<RectTransform*> cells;
  // The cells start as 1 x 1, so the size checked at the end can only come from the grid.
  for (int i = 0; i < 5; ++i) cells.push_back(&Element("Cell", {0, 0}, {0, 0}, {1, 1}, {}, &grid.GetGameObject()));
  canvas->Layout();
  ExpectRect(cells[0]->CanvasRect(), {0, 670}, {100, 720});
  // Each column advances by 100 + 10, so the third starts at x 220. Rows advance by 50 + 20
  // downward, so the fourth cell opens the second row, with its top at 720 - 70 = 650.
  ExpectRect(cells[2]->CanvasRect(), {220, 670}, {320, 720});
  ExpectRect(cells[3]->CanvasRect(), {0, 600}, {100, 650});
  EXPECT_EQ(cells[4]->Size(), glm::vec2(100, 50));
}

}  // namespace
}  // namespace korvath::testing
