#pragma once

namespace korvath {

struct LoadContext;

/// The steps that follow building: references resolved, then rules checked.
class ContentLoad {
 public:
  /// Resolves the pending references: "./a/b" and "../a" from the described object, "/a/b" from the scene's
  /// roots, anything else as an asset name (for asset types) or a template name.
  static void ResolveReferences(LoadContext& context);
  /// Checks the rules of everything loaded.
  static void Check(LoadContext& context);
};

}  // namespace korvath
