#include "platform/text/TextRasterizer.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <tuple>
#include <utility>

#include "platform/text/FontFamilies.h"
#include "platform/text/RichText.h"

namespace korvath {

namespace {

// Marks of the Unicode bidirectional algorithm, three bytes each in UTF-8.
constexpr std::string_view kRightToLeftEmbedding = "\xE2\x80\xAB";  // U+202B
constexpr std::string_view kRightToLeftOverride = "\xE2\x80\xAE";   // U+202E
constexpr std::string_view kPopDirection = "\xE2\x80\xAC";          // U+202C
constexpr size_t kMarkSize = 3;

struct LayoutDeleter {
  void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

PangoContext* SharedContext() {
  static PangoContext* context = [] {
    FontFamilies::WarnAboutMissing();
    PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
    // Outlines scaled from the design, without hinting, so a label looks the same at every density.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(made, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(made, FALSE);
    return made;
  }();
  return context;
}

guint16 Channel(float value) { return static_cast<guint16>(std::lround(std::clamp(value, 0.0f, 1.0f) * 65535)); }

// The text Pango shapes: the plain text, and in a right-to-left label a right-to-left embedding opening every
// paragraph, so that words in other scripts keep their own order inside it, and an override around every number
// (digits, with "," "." or ":" between them), which lays it out right to left: the game writes numbers reversed
// for such labels. `Map` moves an offset of the plain text to the shaped one.
struct Shaped {
  std::string text;
  std::vector<size_t> inserts;  // offsets of the plain text before which a mark was put, in order

  size_t Map(size_t offset) const {
    size_t moved = 0;
    for (size_t at : inserts)
      if (at <= offset) moved += kMarkSize;
    return offset + moved;
  }
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

Shaped Shape(const std::string& plain, bool rightToLeft) {
  Shaped shaped;
  if (!rightToLeft) {
    shaped.text = plain;
    return shaped;
  }
  auto mark = [&](size_t at, std::string_view which) {
    shaped.inserts.push_back(at);
    shaped.text += which;
  };
  for (size_t i = 0; i < plain.size();) {
    if (i == 0 || plain[i - 1] == '\n') mark(i, kRightToLeftEmbedding);
    if (!IsDigit(plain[i])) {
      shaped.text += plain[i++];
      continue;
    }
    size_t end = i + 1;
    for (size_t next = end; next < plain.size(); ++next) {
      if (IsDigit(plain[next]))
        end = next + 1;
      else if (plain[next] != ',' && plain[next] != '.' && plain[next] != ':')
        break;
    }
    mark(i, kRightToLeftOverride);
    shaped.text.append(plain, i, end - i);
    mark(end, kPopDirection);
    i = end;
  }
  if (plain.empty()) mark(0, kRightToLeftEmbedding);
  return shaped;
}

struct Prepared {
  RichText rich;
  Shaped shaped;
};

// The fonts looked up so far: a family list (one per language), a weight and a pixel size each.
using FontKey = std::tuple<const void*, bool, float>;
std::set<FontKey>& LaidOutFonts() {
  static std::set<FontKey> fonts;
  return fonts;
}
FontKey KeyOf(const TextStyle& style, float pixelSize) {
  return {&FontFamilies::For(style.language), style.bold, pixelSize};
}
bool laidOut = false;  // since TakeLaidOut was last asked

// A layout at one font size, in pixels, wrapping at the box's width times `boxScale`.
LayoutPtr Lay(const Prepared& prepared, const TextRequest& request, float pixelSize, float boxScale = 1) {
  const TextStyle& style = request.style;
  laidOut = true;
  LaidOutFonts().insert(KeyOf(style, pixelSize));
  LayoutPtr layout(pango_layout_new(SharedContext()));
  pango_layout_set_auto_dir(layout.get(), FALSE);
  pango_layout_set_text(layout.get(), prepared.shaped.text.c_str(), static_cast<int>(prepared.shaped.text.size()));

  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, FontFamilies::ListFor(style.language).c_str());
  pango_font_description_set_absolute_size(font, pixelSize * PANGO_SCALE);
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_layout_set_font_description(layout.get(), font);
  pango_font_description_free(font);

  switch (style.alignment) {
    case TextAlignment::TopLeft:
    case TextAlignment::Left:
    case TextAlignment::BottomLeft: pango_layout_set_alignment(layout.get(), PANGO_ALIGN_LEFT); break;
    case TextAlignment::TopRight:
    case TextAlignment::Right:
    case TextAlignment::BottomRight: pango_layout_set_alignment(layout.get(), PANGO_ALIGN_RIGHT); break;
    default: pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER); break;
  }
  if (style.wrap && request.box.x > 0) {
    pango_layout_set_width(layout.get(), static_cast<int>(request.box.x * request.density * boxScale * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  }

  PangoAttrList* attributes = pango_attr_list_new();
  auto add = [&](PangoAttribute* attribute, size_t begin, size_t end) {
    attribute->start_index = static_cast<guint>(prepared.shaped.Map(begin));
    attribute->end_index = static_cast<guint>(prepared.shaped.Map(end));
    pango_attr_list_insert(attributes, attribute);
  };
  PangoAttribute* language = pango_attr_language_new(
      pango_language_from_string(std::string(FontFamilies::LanguageTag(style.language)).c_str()));
  language->start_index = 0;
  language->end_index = G_MAXUINT;
  pango_attr_list_insert(attributes, language);
  for (const auto& run : prepared.rich.colors) {
    add(pango_attr_foreground_new(Channel(run.color.r), Channel(run.color.g), Channel(run.color.b)), run.begin,
        run.end);
    add(pango_attr_foreground_alpha_new(Channel(run.color.a)), run.begin, run.end);
  }
  for (const auto& run : prepared.rich.bolds) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD), run.begin, run.end);
  for (const auto& picture : prepared.rich.pictures) {
    float aspect = request.pictureAspect ? request.pictureAspect(picture.name) : 1.0f;
    if (!(aspect > 0) || !std::isfinite(aspect)) aspect = 1;
    // A picture is as tall as a capital with its descender, resting a little below the baseline.
    int height = static_cast<int>(pixelSize * 1.1f * PANGO_SCALE);
    PangoRectangle rect{0, -static_cast<int>(pixelSize * 0.9f * PANGO_SCALE), static_cast<int>(height * aspect),
                        height};
    add(pango_attr_shape_new(&rect, &rect), picture.offset, picture.offset + 3);
  }
  pango_layout_set_attributes(layout.get(), attributes);
  pango_attr_list_unref(attributes);
  return layout;
}

// Whether some line begins inside a word: wrapping found no room for the whole word and cut it.
bool BreaksAWord(PangoLayout* layout) {
  const char* text = pango_layout_get_text(layout);
  int count = 0;
  const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(layout, &count);
  for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
    const int start = static_cast<PangoLayoutLine*>(line->data)->start_index;
    if (start == 0) continue;
    const glong at = g_utf8_pointer_to_offset(text, text + start);
    if (at < count && !attrs[at].is_line_break) return true;
  }
  return false;
}

// A shrinking text fits when it lies inside the box without a word cut in two. `scale` is the size tried over the
// size the layout was made at, whose wrapping width was divided by it.
bool Fits(PangoLayout* layout, const TextRequest& request, float scale = 1) {
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, nullptr, &logical);
  float width = request.box.x * request.density, height = request.box.y * request.density;
  return static_cast<float>(logical.width) * scale <= width + 0.5f &&
         static_cast<float>(logical.height) * scale <= height + 0.5f && !BreaksAWord(layout);
}

// Shrunk sizes go down to a step of this many pixels, so that labels shrunk alike share their fonts.
constexpr float kShrinkStep = 0.5f;

// The font size to use, in pixels: the style's, or the largest that fits when shrinking.
//
// The font map looks a text's fonts up anew for every pixel size, which costs milliseconds, while unhinted glyphs
// scale with the size: a text at size m wrapped at width w is the text at size s wrapped at w * s / m, scaled by
// m / s. So a shrinking text is measured at one size only, in a box scaled to match each size tried, and laid out
// at a size of its own once, for the size found, stepping down should rounding leave it a hair too big.
float ChooseSize(const Prepared& prepared, const TextRequest& request, LayoutPtr& layout) {
  const float size = request.style.size * request.density;
  if (!request.style.shrinkToFit) {
    layout = Lay(prepared, request, size);
    return size;
  }
  const float low = std::min(request.style.minSize, request.style.size) * request.density;
  const float measuring = TextRasterizer::kMeasuringSize;
  const auto fitsAt = [&](float tried) {
    return Fits(Lay(prepared, request, measuring, measuring / tried).get(), request, tried / measuring);
  };
  float tried = size;
  if (!fitsAt(size)) {
    if (!fitsAt(low)) tried = low;
    float fitting = low, high = size;
    for (int step = 0; tried > low && step < 8 && high - fitting > 0.25f; ++step) {
      const float middle = (fitting + high) / 2;
      (fitsAt(middle) ? fitting : high) = middle;
    }
    if (tried > low) tried = std::max(low, std::floor(fitting / kShrinkStep) * kShrinkStep);
  }
  for (int step = 0; step < 4 && tried > low; ++step, tried = std::max(low, tried - kShrinkStep)) {
    layout = Lay(prepared, request, tried);
    if (Fits(layout.get(), request)) return tried;
  }
  layout = Lay(prepared, request, low);
  return low;
}

glm::vec2 Alignment(TextAlignment alignment) {
  int index = static_cast<int>(alignment);
  return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

TextImage Run(const TextRequest& request, bool draw) {
  Prepared prepared{RichText::Parse(request.text), {}};
  prepared.shaped = Shape(prepared.rich.text, request.style.rightToLeft);
  LayoutPtr layout;
  float pixelSize = ChooseSize(prepared, request, layout);
  const float density = request.density;

  TextImage image;
  image.size = pixelSize / density;
  image.lines = pango_layout_get_line_count(layout.get());
  image.wordBroken = BreaksAWord(layout.get());
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout.get(), &ink, &logical);
  image.extent = glm::vec2(logical.width, logical.height) / density;

  // Where the layout's origin goes inside the box, in pixels from its top left.
  glm::vec2 align = Alignment(request.style.alignment);
  glm::vec2 box = request.box * density;
  bool fixedWidth = request.style.wrap && request.box.x > 0;
  glm::vec2 origin{fixedWidth ? 0.0f : (box.x - logical.width) * align.x - logical.x,
                   (box.y - logical.height) * align.y - logical.y};

  for (const auto& picture : prepared.rich.pictures) {
    PangoRectangle at;
    pango_layout_index_to_pos(layout.get(), static_cast<int>(prepared.shaped.Map(picture.offset)), &at);
    float x = static_cast<float>(std::min(at.x, at.x + at.width)) / PANGO_SCALE;
    float baseline = 0;
    PangoLayoutIter* iter = pango_layout_get_iter(layout.get());
    do {
      PangoRectangle lineRect;
      pango_layout_iter_get_line_extents(iter, nullptr, &lineRect);
      if (at.y >= lineRect.y && at.y < lineRect.y + std::max(lineRect.height, 1)) {
        baseline = static_cast<float>(pango_layout_iter_get_baseline(iter)) / PANGO_SCALE;
        break;
      }
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    float height = pixelSize * 1.1f;
    float aspect = request.pictureAspect ? request.pictureAspect(picture.name) : 1.0f;
    if (!(aspect > 0) || !std::isfinite(aspect)) aspect = 1;
    glm::vec2 topLeft = origin + glm::vec2(x, baseline - pixelSize * 0.9f);
    image.pictures.push_back({picture.name, topLeft / density, glm::vec2(height * aspect, height) / density});
  }
  if (!draw || ink.width <= 0 || ink.height <= 0) return image;

  int pad = static_cast<int>(std::ceil(request.style.outlineWidth * density)) + 1;
  int left = static_cast<int>(std::floor(origin.x + static_cast<float>(ink.x))) - pad;
  int top = static_cast<int>(std::floor(origin.y + static_cast<float>(ink.y))) - pad;
  image.width = ink.width + 2 * pad + 1;
  image.height = ink.height + 2 * pad + 1;
  image.topLeft = glm::vec2(left, top) / density;
  image.pixels.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height), 0);

  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32,
                                          image.width, image.height, image.width * 4);
  cairo_t* cairo = cairo_create(surface);
  cairo_translate(cairo, origin.x - static_cast<float>(left), origin.y - static_cast<float>(top));
  pango_cairo_update_layout(cairo, layout.get());
  const TextStyle& style = request.style;
  if (style.outlineWidth > 0) {
    pango_cairo_layout_path(cairo, layout.get());
    cairo_set_source_rgba(cairo, style.outlineColor.r, style.outlineColor.g, style.outlineColor.b,
                          style.outlineColor.a);
    cairo_set_line_width(cairo, 2.0 * style.outlineWidth * density);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_tolerance(cairo, 0.5);  // half a pixel of flattening halves the stroke's cost, unseen
    cairo_stroke(cairo);
  }
  cairo_set_source_rgba(cairo, style.color.r, style.color.g, style.color.b, style.color.a);
  pango_cairo_show_layout(cairo, layout.get());
  cairo_destroy(cairo);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  // Blank text (spaces only) still reports ink; an image with nothing in it is no image.
  if (std::all_of(image.pixels.begin(), image.pixels.end(), [](uint32_t pixel) { return pixel == 0; })) {
    image.width = image.height = 0;
    image.pixels.clear();
  }
  return image;
}

}  // namespace

TextImage TextRasterizer::Render(const TextRequest& request) { return Run(request, true); }
TextImage TextRasterizer::Measure(const TextRequest& request) { return Run(request, false); }

bool TextRasterizer::Prepare(const TextStyle& style, float pixelSize) {
  if (!(pixelSize > 0) || IsPrepared(style, pixelSize)) return false;
  // The glyphs most texts use are drawn too, outline and all: each is loaded anew at every size.
  TextRequest request;
  request.text = "0123456789 abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  request.style = style;
  request.style.shrinkToFit = false;
  request.style.wrap = false;
  request.style.size = pixelSize;
  const bool textLaidOut = laidOut;  // this is no text that a frame laid out
  Run(request, true);
  laidOut = textLaidOut;
  return true;
}

bool TextRasterizer::IsPrepared(const TextStyle& style, float pixelSize) {
  return LaidOutFonts().contains(KeyOf(style, pixelSize));
}

bool TextRasterizer::TakeLaidOut() { return std::exchange(laidOut, false); }

}  // namespace korvath
