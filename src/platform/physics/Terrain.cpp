/*
 * Turns an authored outline into a one-sided collision chain and into child objects that draw its
 * fill, strips and end pieces. Changes to the outline or depth mark the cached geometry dirty, and
 * UpdateMeshes then rebuilds the drawn parts from it. Enabled terrains share one list, which
 * LinkNeighbours walks to find outlines that meet end to end; each terrain keeps its neighbour's
 * next point as a ghost for its chain, so bodies slide across the joint without catching on it.
 */
#include "platform/physics/Terrain.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/ShapeSink.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(Terrain);

namespace {

// How far apart two outline ends may lie, in world units, and still count as joined.
constexpr float kMeetTolerance = 0.01f;
constexpr float kUntexturedStripDepth = 0.5f;

std::vector<Terrain*>& Live() {
  static std::vector<Terrain*> live;  // enabled terrains, in the order they came
  return live;
}
// Set when a terrain comes, goes or changes its outline, none of which has to show in a
// transform's version; LinkNeighbours clears it.
bool g_liveChanged = true;

}  // namespace

// Covers a terrain freed without its disable hook, which would leave a dangling pointer in the
// list; erasing an absent one does nothing.
Terrain::~Terrain() { std::erase(Live(), this); }

void Terrain::Describe(Fields& fields) {
  Collider2D::Describe(fields);
  fields("outline", _outline).NotEmpty();
  fields("depth", _depth).Above(0);
  fields("rise", _rise).Range(0, 1);
  fields("fill", _fill).Optional();
  fields("fringe", _fringe).Optional();
  fields("edge", _edge).Optional();
  fields("fringeEnd", _fringeEnd).Optional();
}

void Terrain::SetOutline(std::vector<glm::vec2> outline) {
  _outline = std::move(outline);
  // Has to precede UpdateMeshes, which would otherwise draw the cached geometry of the old
  // outline.
  _geometryDirty = true;
  g_liveChanged = true;
  ShapeChanged();
  UpdateMeshes();
}

// The collision chain follows the outline alone, so a new depth rebuilds only the drawn parts.
void Terrain::SetDepth(float depth) {
  _depth = depth;
  _geometryDirty = true;
  UpdateMeshes();
}

void Terrain::Awake() { UpdateMeshes(); }

void Terrain::OnEnable() {
  Live().push_back(this);
  g_liveChanged = true;
  Collider2D::OnEnable();
}

void Terrain::OnDisable() {
  std::erase(Live(), this);
  g_liveChanged = true;
  // The neighbours may change while this terrain is off, so old ghosts are not carried over to the
  // next enable.
  _before.reset();
  _after.reset();
  Collider2D::OnDisable();
}

void Terrain::AddShapes(ShapeSink& sink) const {
  std::vector<glm::vec2> placed;
  placed.reserve(_outline.size());
  for (glm::vec2 p : _outline) placed.push_back(p + Offset());
  // Ghosts are stored without the collider's offset, like the outline, so copies are shifted along
  // with it.
  auto before = _before, after = _after;
  if (before) *before += Offset();
  if (after) *after += Offset();
  sink.AddChain(placed, before, after);
}

// Returns early unless the list or a transform changed. The first pass records versions and
// redraws moved terrains; the second compares each terrain with the others.
void Terrain::LinkNeighbours() {
  auto& live = Live();
  bool moved = g_liveChanged;
  for (Terrain* terrain : live) moved = moved || terrain->GetTransform().Version() != terrain->_linkedVersion;
  if (!moved) return;
  g_liveChanged = false;
  for (Terrain* terrain : live) {
    terrain->_linkedVersion = terrain->GetTransform().Version();
    // The fill is tiled by world position, so a moved terrain needs new texture coordinates even
    // though its shape is the same.
    if (terrain->GetTransform().Position2() != terrain->_meshOrigin) terrain->UpdateMeshes();
  }
  for (Terrain* terrain : live) {
    std::optional<glm::vec2> before, after;
    if (terrain->_outline.size() >= 2) {
      const Transform& own = terrain->GetTransform();
      glm::vec2 first = own.TransformPoint(terrain->_outline.front());
      glm::vec2 last = own.TransformPoint(terrain->_outline.back());
      for (Terrain* other : live) {
        if (other == terrain || other->_outline.size() < 2) continue;
        const Transform& theirs = other->GetTransform();
        const auto& points = other->_outline;
        // An outline from (0, 0) to (4, 0) followed by one from (4, 0) to (8, 1) gets (8, 1) as
        // its after ghost, converted to its own space. If several terrains meet at one end, the
        // earliest in the list wins.
        if (!before && glm::distance(theirs.TransformPoint(points.back()), first) <= kMeetTolerance)
          before = own.InverseTransformPoint(theirs.TransformPoint(points[points.size() - 2]));
        if (!after && glm::distance(theirs.TransformPoint(points.front()), last) <= kMeetTolerance)
          after = own.InverseTransformPoint(theirs.TransformPoint(points[1]));
      }
    }
    // Shapes are rebuilt only when a ghost really changed, so moving one terrain leaves unrelated
    // ones alone.
    if (before != terrain->_before || after != terrain->_after) {
      terrain->_before = before;
      terrain->_after = after;
      terrain->ShapeChanged();
    }
  }
}

const Terrain::Geometry& Terrain::GetGeometry() const {
  if (_geometryDirty) BuildGeometry();
  return _geometry;
}

float Terrain::StripDepth(const Ref<Sprite>& sprite) const {
  return sprite && sprite->Size().y > 0 ? sprite->Size().y : kUntexturedStripDepth;
}

// Finds the child by name, so repeated updates reuse it. Without a sprite the child is hidden
// rather than destroyed, and null tells the caller to build no mesh.
MeshRenderer* Terrain::Part(const char* name, const Ref<Sprite>& sprite, int order) {
  Transform* child = GetTransform().Find(name);
  if (!sprite) {
    if (child) child->GetGameObject().SetActive(false);
    return nullptr;
  }
  if (!child) child = &GameObject::Create(name, &GetTransform()).GetTransform();
  GameObject& part = child->GetGameObject();
  part.SetActive(true);
  auto* renderer = part.GetComponent<MeshRenderer>();
  if (!renderer) renderer = &part.AddComponent<MeshRenderer>();
  renderer->SetSprite(sprite.Get());
  renderer->SetSortingOrder(order);
  return renderer;
}

void Terrain::SetStripMesh(MeshRenderer& renderer, const Strip& strip, const Sprite& sprite) const {
  float tile = sprite.Size().x > 0 ? sprite.Size().x : 1;
  std::vector<MeshVertex> vertices;
  vertices.reserve(strip.vertices.size());
  // Vertices alternate between the strip's two sides, even ones taking the top of the sprite.
  // Along the strip, u counts sprite widths: 3 units along a sprite 2 wide gives 1.5.
  for (size_t i = 0; i < strip.vertices.size(); ++i)
    vertices.push_back({strip.vertices[i], {strip.along[i] / tile, i % 2 == 0 ? 1.0f : 0.0f}});  // the top outside
  renderer.SetMesh(std::move(vertices), strip.indices);
}

void Terrain::UpdateMeshes() {
  _meshOrigin = GetTransform().Position2();
  const Geometry& g = GetGeometry();
  if (MeshRenderer* fill = Part("Fill", _fill, 0)) {
    glm::vec2 tile = _fill->Size();
    std::vector<MeshVertex> vertices;
    for (glm::vec2 p : g.fillVertices) {
      glm::vec2 world = p + _meshOrigin;  // tiled in world space: blocks meet without a seam
      // Positions stay local while texture coordinates use the world: origin x 3 plus local x 1
      // with a tile 2 wide gives 2. A sprite without size gets zero instead of a division by zero.
      vertices.push_back({p, tile.x > 0 && tile.y > 0 ? world / tile : glm::vec2(0)});
    }
    std::vector<int> indices;
    for (const auto& t : g.fillTriangles) indices.insert(indices.end(), t.begin(), t.end());
    fill->SetMesh(std::move(vertices), std::move(indices));
  }
  if (MeshRenderer* fringe = Part("Fringe", _fringe, 1)) SetStripMesh(*fringe, g.fringe, *_fringe);
  if (MeshRenderer* edge = Part("Edge", _edge, 1)) SetStripMesh(*edge, g.edge, *_edge);
  PlaceEnds();
}

void Terrain::PlaceEnds() {
  Transform* holder = GetTransform().Find("Ends");
  const auto& ends = GetGeometry().ends;
  if (!_fringeEnd || ends.empty()) {
    if (holder) holder->GetGameObject().SetActive(false);
    return;
  }
  if (!holder) holder = &GameObject::Create("Ends", &GetTransform()).GetTransform();
  holder->GetGameObject().SetActive(true);
  // Runs to the larger of the two counts: with 2 ends and 5 children, the first two are placed and
  // the other three hidden for later use.
  for (int i = 0; i < static_cast<int>(ends.size()) || i < holder->ChildCount(); ++i) {
    if (i >= static_cast<int>(ends.size())) {
      holder->Child(i).GetGameObject().SetActive(false);
      continue;
    }
    if (i >= holder->ChildCount()) {
      GameObject::Create("End", holder).AddComponent<SpriteRenderer>();
    }
    GameObject& end = holder->Child(i).GetGameObject();
    end.SetActive(true);
    end.GetTransform().SetLocalPosition({ends[static_cast<size_t>(i)].corner, 0});
    auto* renderer = end.GetComponent<SpriteRenderer>();
    if (!renderer) renderer = &end.AddComponent<SpriteRenderer>();
    renderer->SetSprite(_fringeEnd.Get());
    // The sprite is used as drawn at right-hand ends and mirrored at the others.
    renderer->SetFlipX(!ends[static_cast<size_t>(i)].rightHand);
    // Above the strips at 1, which lie above the fill at 0.
    renderer->SetSortingOrder(2);
  }
}

}  // namespace korvath
