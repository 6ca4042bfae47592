#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace korvath {

class Component;
class MessageArg;

namespace fields_detail {
struct ScalarOps;
struct RefOps;
struct RecordOps;
struct ListOps;
struct MessageBinding;
struct Access;
}  // namespace fields_detail

/// Names for an enumeration's values in content. Specialise next to the enumeration:
///
///     template <> struct EnumNames<WorldName> {
///       static constexpr std::pair<const char*, WorldName> values[] = {{"Volcano", WorldName::Volcano}, ...};
///     };
///
/// An enumeration without names is written as its number; flags may be written "A|B".
template <class E>
struct EnumNames;

/// The rules a field's value must keep, checked when content is loaded and by `--check-content`.
class FieldRule {
 public:
  virtual ~FieldRule() = default;
  /// A reference may be left empty (references are required otherwise).
  virtual FieldRule& Optional() = 0;
  virtual FieldRule& Above(double bound) = 0;    // strictly greater
  virtual FieldRule& AtLeast(double bound) = 0;  // greater or equal
  virtual FieldRule& AtMost(double bound) = 0;
  virtual FieldRule& Range(double low, double high) = 0;  // inclusive
  virtual FieldRule& NotEmpty() = 0;                      // texts and lists
};

/// One description serves loading, cloning (inner references remapped), checking and messages by name.
///
///     void Describe(Fields& fields) override {
///       fields("_drop", _drop);                  // a reference: required unless Optional()
///       fields("_fuse", _fuse).Above(0);
///       fields.Message("Detonate", &TntBarrel::Detonate);
///     }
///
/// Field types: bool, the integer types, float, double, std::string, enumerations, glm vectors, `Color`,
/// `Ref<T>` to scene objects, components or assets (sprites, sounds, clips, templates, tables), `TextKey`,
/// `AnimationCurve`, `Gradient`, `std::vector` of any of these, and records with a `void Describe(Fields&)`.
/// In content a reference is written as an asset or template name ("hazards/lava_drop"), as a path from the
/// described object ("./Blade", "../Shield"), or as a path from the scene's root ("/UI/StartMenu").
/// Describing a `Ref<T>` checks the target's type, so T must be complete where Describe is defined: include its
/// header, or define Describe in the source file. See docs/content.md for how each type is written.
class Fields {
 public:
  enum class Mode {
    Load,      // values from content
    Clone,     // values from the original of a copy, with inner references remapped
    Check,     // rules verified, nothing written
    Messages,  // only the Message entries matter
  };

  virtual ~Fields() = default;
  Mode GetMode() const { return _mode; }

  template <class T>
  FieldRule& operator()(std::string_view name, T& value);

  template <class C>
  void Message(std::string_view name, void (C::*method)());
  template <class C, class A>
  void Message(std::string_view name, void (C::*method)(A));

 protected:
  explicit Fields(Mode mode) : _mode(mode) {}

  // What each kind of field comes down to; the loader, the cloner, the checker and the message table
  // implement these.
  virtual FieldRule& OnScalar(std::string_view name, void* value, const fields_detail::ScalarOps& ops) = 0;
  virtual FieldRule& OnReference(std::string_view name, void* ref, const fields_detail::RefOps& ops) = 0;
  virtual FieldRule& OnRecord(std::string_view name, void* record, const fields_detail::RecordOps& ops) = 0;
  virtual FieldRule& OnList(std::string_view name, void* list, const fields_detail::ListOps& ops) = 0;
  virtual void OnMessage(std::string_view /*name*/, const fields_detail::MessageBinding& /*binding*/) {}

  /// A rule that checks nothing, for the modes that do not check.
  static FieldRule& NoRule();

 private:
  friend struct fields_detail::Access;
  Mode _mode;
};

}  // namespace korvath

// The machinery behind operator() and Message lives with the loader.
#include "platform/content/FieldsImpl.h"
