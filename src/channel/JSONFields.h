#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "channel/VendraLogger.h"

namespace korvath {

/// The mark of a member that takes part in JSON: for every address, or only for the addresses listed.
struct JSONField {
  std::optional<std::vector<std::string>> urls;

  bool HasURL(std::string_view url) const {
    if (url.empty() || !urls) return true;
    for (const std::string& known : *urls)
      if (known == url) return true;
    return false;
  }
};

/// A base of the channel layer's JSON value objects: a pointer to one tests true exactly when it is set.
class Nullable {
 public:
  virtual ~Nullable() = default;
  static bool IsSet(const Nullable* value) { return value != nullptr; }
};

/// Copies values between records and JSON by member name.
///
/// A record lists its members in `template <class V> void JSONMembers(V& v)`, each with its marks:
/// `v.Field("name", name, {JSONField{}})` for a field, `v.Property("score", getter, setter, {JSONField{}})` for a
/// property (a getter returning the value, a setter taking it). Fields come before properties, each in the
/// record's order. Texts, numbers and booleans convert into one another where they can; arrays (`std::vector`)
/// are filled in place and never grow; nested records are filled recursively. What cannot be read or written is
/// left as it is, with a warning.
class JSONFields {
 public:
  using Json = nlohmann::ordered_json;
  using Marks = std::vector<JSONField>;

  template <class T>
  static bool FromJSONString(T& obj, std::string_view json) {
    Json parsed = Json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return false;
    return FromJSON(obj, parsed);
  }

  template <class T>
  static bool FromJSON(T& obj, const Json& json) {
    Reader reader{json, Pass::Fields};
    obj.JSONMembers(reader);
    reader.pass = Pass::Properties;
    obj.JSONMembers(reader);
    return true;
  }

  template <class T>
  static std::string ToJSONString(const T& obj, std::string_view url) {
    return ToJSON(obj, url).dump();
  }

  template <class T>
  static Json ToJSON(const T& obj, std::string_view url) {
    Json json = Json::object();
    Writer writer{json, url, Pass::Fields};
    const_cast<T&>(obj).JSONMembers(writer);
    writer.pass = Pass::Properties;
    const_cast<T&>(obj).JSONMembers(writer);
    return json;
  }

  /// Adds one member's value to `json` under `name`.
  template <class V>
  static void AddJSONField(std::string_view name, const V& val, std::string_view url, Json& json) {
    if constexpr (IsSimple<V>()) {
      json[std::string(name)] = val;
    } else if constexpr (IsVector<V>::value) {
      using Element = typename V::value_type;
      Json list = Json::array();
      if constexpr (IsSimple<Element>()) {
        for (const Element& element : val) list.push_back(element);
      } else if constexpr (IsRecord<Element>()) {
        for (const Element& element : val) list.push_back(ToJSON(element, url));
      } else {
        VendraLogger::LogWarning("JSONFields.AddJSONField() warning : can't process array field '" + std::string(name) +
                                 "' (" + typeid(V).name() + ") !!!");
      }
      json[std::string(name)] = std::move(list);
    } else if constexpr (IsRecord<V>()) {
      json[std::string(name)] = ToJSON(val, url);
    } else {
      VendraLogger::LogWarning("JSONFields.AddJSONField() warning : can't process field '" + std::string(name) + "' (" +
                               typeid(V).name() + ") !!!");
    }
  }

  /// Whether a member with these marks takes part for `url`.
  static bool IsJSONField(const Marks& attributes, std::string_view url);

 private:
  enum class Pass { Fields, Properties };

  template <class V>
  static constexpr bool IsSimple() {
    return std::is_same_v<V, std::string> || std::is_arithmetic_v<V>;
  }
  template <class V>
  struct IsVector : std::false_type {};
  template <class E, class A>
  struct IsVector<std::vector<E, A>> : std::true_type {};
  template <class V>
  static constexpr bool IsRecord() {
    return requires(V & record, Reader & reader) { record.JSONMembers(reader); };
  }

  /// A JSON value as a simple member type; no value when it does not convert.
  template <class V>
  static std::optional<V> Convert(const Json& value) {
    if constexpr (std::is_same_v<V, std::string>) {
      if (value.is_string()) return value.get<std::string>();
      if (value.is_number() || value.is_boolean()) return value.dump();
      return std::nullopt;
    } else if constexpr (std::is_same_v<V, bool>) {
      if (value.is_boolean()) return value.get<bool>();
      if (value.is_number()) return value.get<double>() != 0;
      if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (text == "true" || text == "True") return true;
        if (text == "false" || text == "False") return false;
      }
      return std::nullopt;
    } else {
      double number = 0;
      if (value.is_number_unsigned()) {
        // Read as unsigned: past the signed range a signed read would wrap to a negative number.
        const uint64_t whole = value.get<uint64_t>();
        if constexpr (std::is_integral_v<V>) {
          if (whole > static_cast<uint64_t>(std::numeric_limits<V>::max())) return std::nullopt;
          return static_cast<V>(whole);
        }
        number = static_cast<double>(whole);
      } else if (value.is_number_integer()) {
        const int64_t whole = value.get<int64_t>();
        if constexpr (std::is_integral_v<V>) {
          if (whole < static_cast<int64_t>(std::numeric_limits<V>::lowest()) ||
              (whole > 0 && static_cast<uint64_t>(whole) > static_cast<uint64_t>(std::numeric_limits<V>::max())))
            return std::nullopt;
          return static_cast<V>(whole);
        }
        number = static_cast<double>(whole);
      } else if (value.is_number()) {
        number = value.get<double>();
      } else if (value.is_boolean()) {
        number = value.get<bool>() ? 1 : 0;
      } else if (value.is_string()) {
        const std::string text = value.get<std::string>();
        size_t used = 0;
        try {
          number = std::stod(text, &used);
        } catch (const std::exception&) {
          return std::nullopt;
        }
        if (used != text.size()) return std::nullopt;
      } else {
        return std::nullopt;
      }
      if constexpr (std::is_integral_v<V>) {
        if (number != static_cast<double>(static_cast<int64_t>(number)) ||
            number < static_cast<double>(std::numeric_limits<V>::lowest()) ||
            number > static_cast<double>(std::numeric_limits<V>::max()))
          return std::nullopt;
      }
      return static_cast<V>(number);
    }
  }

  template <class V>
  static void Fetch(std::string_view name, V& member, const Json& value, bool property) {
    if constexpr (IsSimple<V>()) {
      if (std::optional<V> converted = Convert<V>(value)) {
        member = *converted;
      } else {
        VendraLogger::LogWarning("JSONFields.FetchJSONField() warning : can't process field '" + std::string(name) +
                                 "' !!!");
      }
    } else if constexpr (IsVector<V>::value) {
      using Element = typename V::value_type;
      if (!value.is_array()) return;  // an array has no members of its own to fill
      if (member.size() < value.size()) {
        VendraLogger::LogWarning("JSONFields.FetchJSONField() warning : element size is different '" +
                                 std::string(name) + "' !!!");
        return;
      }
      if constexpr (IsSimple<Element>()) {
        for (size_t i = 0; i < value.size(); ++i)
          if (std::optional<Element> converted = Convert<Element>(value[i])) member[i] = *converted;
      } else if constexpr (IsRecord<Element>()) {
        for (size_t i = 0; i < value.size(); ++i)
          if (value[i].is_object()) FromJSON(member[i], value[i]);
      } else {
        VendraLogger::LogWarning(
            std::string(property ? "JSONFields.FetchJSONField() warning : can't process array field '"
                                 : "JSONFields.FetchJSONField() warning : can't process element field '") +
            std::string(name) + "' !!!");
      }
    } else if constexpr (IsRecord<V>()) {
      if (value.is_object()) FromJSON(member, value);
    } else {
      VendraLogger::LogWarning("JSONFields.FetchJSONField() warning : can't process field '" + std::string(name) +
                               "' !!!");
    }
  }

  struct Reader {
    const Json& json;
    Pass pass;

    template <class V>
    void Field(std::string_view name, V& member, const Marks& marks) {
      if (pass != Pass::Fields || !IsJSONField(marks, "")) return;
      auto found = json.find(std::string(name));
      if (found != json.end()) Fetch(name, member, *found, false);
    }
    template <class Get, class Set>
    void Property(std::string_view name, Get get, Set set, const Marks& marks) {
      if (pass != Pass::Properties || !IsJSONField(marks, "")) return;
      auto found = json.find(std::string(name));
      if (found == json.end()) return;
      auto value = get();
      Fetch(name, value, *found, true);
      set(std::move(value));
    }
  };

  struct Writer {
    Json& json;
    std::string_view url;
    Pass pass;

    template <class V>
    void Field(std::string_view name, V& member, const Marks& marks) {
      if (pass == Pass::Fields && IsJSONField(marks, url)) AddJSONField(name, member, url, json);
    }
    template <class Get, class Set>
    void Property(std::string_view name, Get get, Set, const Marks& marks) {
      if (pass == Pass::Properties && IsJSONField(marks, url)) AddJSONField(name, get(), url, json);
    }
  };
};

}  // namespace korvath
