/*
 * Supplies the rule object for modes that check nothing: each call returns the same object, so
 * chains such as Above(0).Optional() still work. It holds no state, so one shared instance serves
 * all fields.
 */
#include "platform/content/Fields.h"

namespace korvath {
namespace {

class IgnoredRule final : public FieldRule {
 public:
  FieldRule& Optional() override { return *this; }
  FieldRule& Above(double) override { return *this; }
  FieldRule& AtLeast(double) override { return *this; }
  FieldRule& AtMost(double) override { return *this; }
  FieldRule& Range(double, double) override { return *this; }
  FieldRule& NotEmpty() override { return *this; }
};

}  // namespace

FieldRule& Fields::NoRule() {
  static IgnoredRule rule;
  return rule;
}

}  // namespace korvath
