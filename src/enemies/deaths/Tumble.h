#pragma once

namespace korvath {

class BoxCollider2D;
class Rigidbody2D;

/// A body thrown off the road, spinning: its collider lets everything through, it turns free and falls hard, and
/// from a standstill it takes a spin drawn from [-700, 700) and a throw whose x is drawn from [fromX, toX) and
/// whose y is drawn from [fromY, toY), or is `fromY` when the two are equal. Either part may be missing.
void Tumble(Rigidbody2D* body, BoxCollider2D* box, int fromX, int toX, int fromY, int toY);

}  // namespace korvath
