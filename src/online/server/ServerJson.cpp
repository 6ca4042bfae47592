/*
 * Writes and reads the JSON bodies exchanged with the server. The writer appends members one after
 * another to a single text and escapes everything outside printable ASCII. The reader looks
 * members up by name in a parsed object, remembers each name asked for, and keeps going quietly
 * after a failure. Finish then gives the verdict, so it must come after all the reads, and values
 * read before it are not to be relied on. Dates pass through one shared pair of functions,
 * ParseDate and FormatDate.
 */
#include "online/server/ServerJson.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>

namespace korvath {
namespace {

// Decodes one UTF-8 sequence at `i`; a broken sequence gives U+FFFD and moves one byte on.
char32_t NextCodePoint(std::string_view text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  // The leading bits give the length: 110 starts two bytes, 1110 three and 11110 four. A stray
  // continuation byte or a lead from 0xF8 up gets 0 and counts as broken, as does a sequence cut
  // off by the end of the text.
  int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
    ++i;
    return 0xFFFD;
  }
  // The shift masks off the length bits, leaving 0x1F, 0x0F or 0x07. For the bytes C3 A9 the lead
  // gives 3, and 3 << 6 with 0x29 added makes 0xE9.
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    if ((byte(i + static_cast<size_t>(k)) & 0xC0) != 0x80) {
      // Only the lead is skipped, so the byte that broke the sequence is looked at again as a
      // possible start of its own.
      ++i;
      return 0xFFFD;
    }
    code = (code << 6) | (byte(i + static_cast<size_t>(k)) & 0x3F);
  }
  i += static_cast<size_t>(length);
  // An overlong form, a surrogate or a value past the last code point is no character: JSON could not carry it.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // The index has already moved past the whole sequence here, so an overlong C0 80 yields one
  // replacement character, not two.
  if (code < kSmallest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0xFFFD;
  return code;
}

void AppendUnit(std::string& out, unsigned unit) { out += fmt::format("\\u{:04X}", unit); }

// Reads at most digitsMax digits and leaves any others for the next check to refuse: the hour in
// "123:00" takes 12, and the colon test then meets 3. On failure the index may have moved, so
// callers give up. Four digits is the widest use, which an int holds easily.
bool ReadNumber(std::string_view text, size_t& i, int digitsMin, int digitsMax, int& value) {
  const size_t begin = i;
  while (i < text.size() && i - begin < static_cast<size_t>(digitsMax) && text[i] >= '0' && text[i] <= '9') ++i;
  if (i - begin < static_cast<size_t>(digitsMin)) return false;
  std::from_chars(text.data() + begin, text.data() + i, value);
  return true;
}

bool Expect(std::string_view text, size_t& i, char c) {
  if (i >= text.size() || text[i] != c) return false;
  ++i;
  return true;
}

// "HH:mm[:ss[.fffffff]]" at i, to the end of the text.
bool ReadTime(std::string_view text, size_t& i, int& hour, int& minute, int& second, int64_t& fraction) {
  if (!ReadNumber(text, i, 1, 2, hour) || !Expect(text, i, ':') || !ReadNumber(text, i, 2, 2, minute)) return false;
  second = 0;
  fraction = 0;
  if (i < text.size() && text[i] == ':') {
    ++i;
    if (!ReadNumber(text, i, 2, 2, second)) return false;
    if (i < text.size() && text[i] == '.') {
      ++i;
      int64_t scale = DateTime::kTicksPerSecond;
      const size_t begin = i;
      while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        // Each digit is worth a tenth of the one before: .25 adds two tenths and five hundredths
        // of a second in ticks. Once the scale reaches 0, further digits add nothing, so excess
        // precision is cut off, not rounded.
        scale /= 10;
        fraction += (text[i] - '0') * scale;
        ++i;
      }
      // A point with no digit after it is refused.
      if (i == begin) return false;
    }
  }
  // Nothing may follow the time, so a zone suffix such as Z makes it fail, and so do 24:00 and a
  // second of 60.
  return i == text.size() && hour < 24 && minute < 60 && second < 60;
}

}  // namespace

std::string JsonWriter::Quote(std::string_view utf8) {
  std::string out = "\"";
  for (size_t i = 0; i < utf8.size();) {
    const char32_t c = NextCodePoint(utf8, i);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\f': out += "\\f"; break;
      case '\b': out += "\\b"; break;
      default:
        if (c >= 32 && c <= 126) {
          out += static_cast<char>(c);
        } else if (c > 0xFFFF) {  // two UTF-16 units
          // U+1F600 leaves 0xF600 after the subtraction; its upper ten bits give D83D and its
          // lower ten DE00, the surrogate pair that JSON needs.
          const char32_t v = c - 0x10000;
          AppendUnit(out, 0xD800 + static_cast<unsigned>(v >> 10));
          AppendUnit(out, 0xDC00 + static_cast<unsigned>(v & 0x3FF));
        } else {
          AppendUnit(out, static_cast<unsigned>(c));
        }
    }
  }
  return out + "\"";
}

void JsonWriter::Name(std::string_view name) {
  // A text of at most one character has no member yet, so the first name gets no comma. Each name
  // must be followed by exactly one value for the text to stay valid.
  if (_text.size() > 1) _text += ',';
  _text += Quote(name);
  _text += ':';
}

JsonWriter& JsonWriter::Member(std::string_view name, const std::optional<std::string>& text) {
  Name(name);
  _text += text ? Quote(*text) : "null";
  return *this;
}
JsonWriter& JsonWriter::Member(std::string_view name, int value) {
  Name(name);
  _text += std::to_string(value);
  return *this;
}
JsonWriter& JsonWriter::Member(std::string_view name, bool value) {
  Name(name);
  _text += value ? "true" : "false";
  return *this;
}
JsonWriter& JsonWriter::Member(std::string_view name, DateTime value) {
  Name(name);
  // Goes through FormatDate, so fractions of a second are lost on writing.
  _text += Quote(JsonReader::FormatDate(value));
  return *this;
}
JsonWriter& JsonWriter::Member(std::string_view name, const std::optional<std::vector<uint8_t>>& bytes) {
  Name(name);
  if (!bytes) {
    _text += "null";
    return *this;
  }
  // Bytes are written as decimal numbers, not as encoded text: 1 and 255 give [1,255]. An empty
  // list gives [], distinct from the null of a missing one.
  _text += '[';
  for (size_t i = 0; i < bytes->size(); ++i) _text += (i ? "," : "") + std::to_string((*bytes)[i]);
  _text += ']';
  return *this;
}
JsonWriter& JsonWriter::Member(std::string_view name, const std::optional<std::vector<int>>& numbers) {
  Name(name);
  if (!numbers) {
    _text += "null";
    return *this;
  }
  _text += '[';
  for (size_t i = 0; i < numbers->size(); ++i) _text += (i ? "," : "") + std::to_string((*numbers)[i]);
  _text += ']';
  return *this;
}
JsonWriter& JsonWriter::Member(std::string_view name, const std::optional<std::vector<std::string>>& texts) {
  Name(name);
  if (!texts) {
    _text += "null";
    return *this;
  }
  _text += '[';
  for (size_t i = 0; i < texts->size(); ++i) _text += (i ? "," : "") + Quote((*texts)[i]);
  _text += ']';
  return *this;
}
// The text goes in unquoted and unchecked, so the caller must supply one complete JSON value.
JsonWriter& JsonWriter::Raw(std::string_view name, const std::optional<std::string>& json) {
  Name(name);
  _text += json ? *json : "null";
  return *this;
}

std::optional<nlohmann::json> JsonReader::Parse(std::string_view text) {
  // The last argument turns exceptions off: bad input comes back as a discarded value, which
  // becomes an empty result below.
  nlohmann::json value = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

const nlohmann::json* JsonReader::Find(std::string_view name) {
  // Recorded before anything else, even for an absent member, because Finish compares the object
  // against this list.
  _known.emplace_back(name);
  if (_failed) return nullptr;
  const auto it = _object.find(name);
  // An absent member is no failure: the null pointer makes the Read functions leave the caller's
  // value as it was, so defaults survive.
  return it == _object.end() ? nullptr : &*it;
}

std::optional<int64_t> JsonReader::Integer(const nlohmann::json& value, int64_t low, int64_t high) {
  int64_t number = 0;
  // Tested first because is_number_integer also accepts unsigned values. Numbers above the int64
  // maximum are refused before the cast, which would otherwise turn them negative.
  if (value.is_number_unsigned()) {
    const uint64_t u = value.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
    number = static_cast<int64_t>(u);
  } else if (value.is_number_integer()) {
    number = value.get<int64_t>();
  } else {
    return std::nullopt;  // a fraction, an exponent or another kind
  }
  if (number < low || number > high) return std::nullopt;
  return number;
}

void JsonReader::Read(std::string_view name, int& value) {
  if (const nlohmann::json* member = Find(name)) {
    // Out of range is a failure, not a clamp: 2147483648 fails and leaves value unchanged.
    if (const auto number = Integer(*member, INT32_MIN, INT32_MAX))
      value = static_cast<int>(*number);
    else
      Fail();
  }
}
void JsonReader::Read(std::string_view name, int16_t& value) {
  if (const nlohmann::json* member = Find(name)) {
    if (const auto number = Integer(*member, INT16_MIN, INT16_MAX))
      value = static_cast<int16_t>(*number);
    else
      Fail();
  }
}
void JsonReader::Read(std::string_view name, uint8_t& value) {
  if (const nlohmann::json* member = Find(name)) {
    if (const auto number = Integer(*member, 0, 255))
      value = static_cast<uint8_t>(*number);
    else
      Fail();
  }
}
void JsonReader::Read(std::string_view name, bool& value) {
  if (const nlohmann::json* member = Find(name)) {
    if (member->is_boolean())
      value = member->get<bool>();
    else
      Fail();
  }
}
void JsonReader::Read(std::string_view name, std::optional<std::string>& value) {
  if (const nlohmann::json* member = Find(name)) {
    // Null empties the optional, whereas an absent member leaves its earlier content alone.
    if (member->is_null())
      value.reset();
    else if (member->is_string())
      value = member->get<std::string>();
    else
      Fail();
  }
}
void JsonReader::Read(std::string_view name, DateTime& value) {
  if (const nlohmann::json* member = Find(name)) {
    // A date has no null form: null, a number or unreadable text all fail the whole object.
    const auto date = member->is_string() ? ParseDate(member->get<std::string>()) : std::nullopt;
    if (date)
      value = *date;
    else
      Fail();
  }
}
void JsonReader::Read(std::string_view name, std::optional<std::vector<uint8_t>>& value) {
  if (const nlohmann::json* member = Find(name)) {
    if (member->is_null()) {
      value.reset();
      return;
    }
    if (!member->is_array()) return Fail();
    std::vector<uint8_t> bytes;
    bytes.reserve(member->size());
    for (const nlohmann::json& element : *member) {
      const auto number = Integer(element, 0, 255);
      if (!number) return Fail();
      bytes.push_back(static_cast<uint8_t>(*number));
    }
    // The list is assigned only after every element has passed, so one bad element, such as 256,
    // leaves the old value whole.
    value = std::move(bytes);
  }
}
void JsonReader::Read(std::string_view name, std::optional<std::vector<int>>& value) {
  if (const nlohmann::json* member = Find(name)) {
    if (member->is_null()) {
      value.reset();
      return;
    }
    if (!member->is_array()) return Fail();
    std::vector<int> numbers;
    for (const nlohmann::json& element : *member) {
      const auto number = Integer(element, INT32_MIN, INT32_MAX);
      if (!number) return Fail();
      numbers.push_back(static_cast<int>(*number));
    }
    value = std::move(numbers);
  }
}

bool JsonReader::Finish() {
  if (_failed) return false;
  // Reading is strict both ways: a member that no Read asked for fails the object, so a field
  // added by the server needs a matching Read here first.
  for (const auto& [name, member] : _object.items())
    if (std::find(_known.begin(), _known.end(), name) == _known.end()) return false;
  return true;
}

std::optional<DateTime> JsonReader::ParseDate(std::string_view text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  int64_t fraction = 0;
  size_t i = 0;
  // A dash at the fifth place selects year-month-day; otherwise the text must be month/day/year,
  // so "3/7/2024" is the 7th of March. A date alone means midnight in both forms.
  if (text.size() >= 10 && text[4] == '-') {
    if (!ReadNumber(text, i, 4, 4, year) || !Expect(text, i, '-') || !ReadNumber(text, i, 2, 2, month) ||
        !Expect(text, i, '-') || !ReadNumber(text, i, 2, 2, day))
      return std::nullopt;
    if (i < text.size()) {
      if (text[i] != 'T' && text[i] != ' ') return std::nullopt;
      ++i;
      if (!ReadTime(text, i, hour, minute, second, fraction)) return std::nullopt;
    }
  } else {
    if (!ReadNumber(text, i, 1, 2, month) || !Expect(text, i, '/') || !ReadNumber(text, i, 1, 2, day) ||
        !Expect(text, i, '/') || !ReadNumber(text, i, 4, 4, year))
      return std::nullopt;
    if (i < text.size()) {
      if (!Expect(text, i, ' ')) return std::nullopt;
      if (!ReadTime(text, i, hour, minute, second, fraction)) return std::nullopt;
    }
  }
  const DateTime date = DateTime::FromDate(year, month, day, hour, minute, second, DateTimeKind::Utc);
  // Zero ticks stand for a refused date, except for the 1st of January of year 1, whose midnight
  // really is zero.
  if (date.TicksCount() == 0 && (year != 1 || month != 1 || day != 1)) return std::nullopt;  // out of range
  return date.AddTicks(fraction);
}

// Writes the first form that ParseDate accepts, such as 2024-03-07T09:05:00, in whole seconds and
// without a zone, so a written date can be read back.
std::string JsonReader::FormatDate(DateTime value) {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", value.Year(), value.Month(), value.Day(), value.Hour(),
                     value.Minute(), value.Second());
}

}  // namespace korvath
