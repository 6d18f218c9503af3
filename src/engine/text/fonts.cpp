/*
 * Finds glyphs for characters, measures them and draws them into bitmaps with FreeType, using
 * fontconfig to choose the font files and HarfBuzz for emoji sequences and kerning. Fonts keeps
 * two hash caches in front of Faces, which holds the opened fonts and does the work. A Glyph
 * carries its face, its index and an advance relative to the font size; Rasterise takes it back
 * together with a look that gives the size in pixels. LoadAhead can open the fonts on another
 * thread, and the constructor then collects them from there.
 */
#include "engine/text/fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb-ft.h>

#include <array>
#include <cmath>
#include <future>
#include <stdexcept>
#include <string>

#include "engine/base/service.h"

namespace {

// The order matters: these values index the patterns, the faces and the shapers.
enum FaceId : uint8_t { kRegular, kBold, kEastAsian, kEmoji, kFaceCount };

constexpr std::array<const char*, kFaceCount> kFacePatterns = {
    "Noto Sans,sans-serif", "Noto Sans,sans-serif:bold", "WenQuanYi Micro Hei:lang=zh-cn",
    "Noto Color Emoji,emoji:color=true"};

constexpr char32_t kEndOfAlphabets = 0x530;  // Latin, Greek and Cyrillic.
constexpr char32_t kFirstPictograph = 0x1F000;
constexpr float kEmojiSize = 0.9F;  // Emoji are drawn larger than letters; this evens them out.
// Entries are 16.16 fixed point, so 0x3400 is about 0.2 and a point 10 pixels above the baseline
// moves 2 pixels to the right.
constexpr FT_Matrix kItalicSlant = {0x10000, 0x3400, 0, 0x10000};

// FreeType counts in 64ths of a pixel.
FT_Pos ToSubpixels(float pixels) { return std::lround(pixels * 64); }

// Rows are `pitch` bytes apart, which can be more than the width because of padding.
const uint8_t* Row(const FT_Bitmap& bitmap, int y) { return bitmap.buffer + y * bitmap.pitch; }

Bitmap FromCoverage(const FT_Bitmap& source) {
  Bitmap result(source.width, source.rows);
  for (int y = 0; y < result.Height(); ++y) {
    // Coverage becomes the alpha of a white pixel, so the image itself carries no text colour.
    for (int x = 0; x < result.Width(); ++x) result.At(x, y) = {255, 255, 255, Row(source, y)[x]};
  }
  return result;
}

Bitmap FromPremultipliedBgra(const FT_Bitmap& source) {
  Bitmap result(source.width, source.rows);
  for (int y = 0; y < result.Height(); ++y) {
    for (int x = 0; x < result.Width(); ++x) {
      const uint8_t* bgra = Row(source, y) + 4 * x;
      // A fully transparent pixel has no colour to recover, and dividing by its alpha would be a
      // division by zero.
      if (bgra[3] == 0) continue;
      // Undoes the multiplication by alpha: a channel of 64 at alpha 128 becomes 64 * 255 / 128 =
      // 127. The indices 2, 1, 0 turn BGR into RGB.
      const auto straight = [&](int i) { return static_cast<uint8_t>(bgra[i] * 255 / bgra[3]); };
      result.At(x, y) = {straight(2), straight(1), straight(0), bgra[3]};
    }
  }
  return result;
}

// Such fonts hold ready-made colour pictures at fixed sizes, so they are measured and drawn by
// scaling a picture and not an outline.
bool IsPictureFont(FT_Face face) { return FT_HAS_COLOR(face) && FT_HAS_FIXED_SIZES(face); }

}  // namespace

class Fonts::Faces {
 public:
  Faces() {
    // When the fonts are loaded ahead, this exception travels through the future and reappears in
    // TakeFaces.
    if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("Cannot start FreeType");
    FT_Stroker_New(library_, &stroker_);
    FcConfig* config = FcInitLoadConfigAndFonts();
    for (size_t id = 0; id < kFaceCount; ++id) faces_[id] = Open(config, kFacePatterns[id]);
    FcConfigDestroy(config);
  }

  ~Faces() {
    // The shapers hold references to the faces, so they go before the library that owns those
    // faces.
    for (hb_font_t* shaper : shapers_) hb_font_destroy(shaper);
    FT_Stroker_Done(stroker_);
    FT_Done_FreeType(library_);
  }

  bool HasTextFont() const { return faces_[kRegular] && faces_[kBold]; }

  Glyph Find(char32_t code, bool bold) const {
    const FaceId latin = bold ? kBold : kRegular;
    // A pictograph such as U+1F600 tries the emoji font first, and other characters reach it last.
    // Glyph index 0 means that a font lacks the character, so the search moves on.
    for (const FaceId id : {code >= kFirstPictograph ? kEmoji : latin, latin, kEastAsian, kEmoji}) {
      if (!faces_[id]) continue;
      if (const FT_UInt index = FT_Get_Char_Index(faces_[id], code)) return Measure(id, index);
    }
    // Glyph 0 is the font's sign for a missing character. This needs both Latin faces, which the
    // Fonts constructor checks for.
    return Measure(latin, 0);
  }

  std::optional<Glyph> FindEmoji(std::string_view utf8) const {
    if (!faces_[kEmoji]) return std::nullopt;
    hb_font_t* font = hb_ft_font_create_referenced(faces_[kEmoji]);
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()), 0, -1);
    // Invisible characters such as variation selectors would otherwise count as glyphs of their
    // own below.
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);
    // A sequence the font has a picture for shapes into one glyph. More than one means that there
    // is no picture of the whole. After shaping, `codepoint` holds a glyph index.
    const bool is_single = hb_buffer_get_length(buffer) == 1;
    const FT_UInt index = is_single ? hb_buffer_get_glyph_infos(buffer, nullptr)->codepoint : 0;
    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
    return index ? std::optional(Measure(kEmoji, index)) : std::nullopt;
  }

  // Modern fonts keep their kerning in tables that only a shaper reads.
  float Kerning(char32_t left, char32_t right, FaceId id) {
    if (!shapers_[id]) {
      hb_face_t* face = hb_ft_face_create_referenced(faces_[id]);
      // A new HarfBuzz font is scaled to the face's units per em, so its positions are in font
      // units. It is made on first use and kept until the destructor.
      shapers_[id] = hb_font_create(face);
      hb_face_destroy(face);
    }
    const std::array<hb_codepoint_t, 2> pair = {left, right};
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_codepoints(buffer, pair.data(), pair.size(), 0, pair.size());
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(shapers_[id], buffer, nullptr, 0);
    hb_position_t change = 0;
    if (hb_buffer_get_length(buffer) == pair.size()) {  // Else it is a ligature.
      const hb_codepoint_t first = hb_buffer_get_glyph_infos(buffer, nullptr)->codepoint;
      // Kerning appears as a change in the first glyph's advance: 560 after shaping against 600
      // alone is -40, which at 1000 units per em gives -0.04.
      change = hb_buffer_get_glyph_positions(buffer, nullptr)->x_advance -
               hb_font_get_glyph_h_advance(shapers_[id], first);
    }
    hb_buffer_destroy(buffer);
    return static_cast<float>(change) / faces_[id]->units_per_EM;
  }

  GlyphImage Rasterise(const Glyph& glyph, const GlyphLook& look) {
    FT_Face face = faces_.at(glyph.face);
    return glyph.colored ? DrawPicture(face, glyph.index, look)
                         : DrawShape(face, glyph.index, look);
  }

 private:
  FT_Face Open(FcConfig* config, const char* description) {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(description));
    // Both substitutions must come before FcFontMatch, which expects a pattern that is filled in
    // this way.
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result;
    FcPattern* match = FcFontMatch(config, wanted, &result);
    FcPatternDestroy(wanted);
    if (!match) return nullptr;

    FT_Face face = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    // `file` belongs to `match`, so the font is opened before the pattern is destroyed. The index
    // picks a face from a file that holds several.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      FT_New_Face(library_, reinterpret_cast<const char*>(file), index, &face);
    }
    FcPatternDestroy(match);
    // A font of fixed sizes needs one selected before its glyphs load, and the pixel size that
    // Measure and DrawPicture divide by comes from it.
    if (face && IsPictureFont(face)) FT_Select_Size(face, 0);
    return face && (IsPictureFont(face) || FT_IS_SCALABLE(face)) ? face : nullptr;
  }

  // Advances are unhinted, so that a text takes the same room at every window size.
  Glyph Measure(FaceId id, FT_UInt index) const {
    FT_Face face = faces_[id];
    Glyph glyph{.index = index, .face = id, .colored = IsPictureFont(face)};
    if (glyph.colored) {
      FT_Load_Glyph(face, index, FT_LOAD_COLOR | FT_LOAD_BITMAP_METRICS_ONLY);
      // The advance is in 64ths of a pixel at the selected size. With 8704 at 109 pixels per em,
      // that is 0.9 * 136 / 109, or about 1.12.
      glyph.advance = kEmojiSize * face->glyph->advance.x / 64 / face->size->metrics.x_ppem;
    } else {
      FT_Fixed advance = 0;
      // Without scaling the advance comes in font units, so 500 of 1000 units per em gives 0.5
      // whatever size the face was last set to.
      FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
      glyph.advance = static_cast<float>(advance) / face->units_per_EM;
    }
    return glyph;
  }

  static GlyphImage DrawPicture(FT_Face face, FT_UInt index, const GlyphLook& look) {
    if (FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0) return {};
    const FT_GlyphSlot slot = face->glyph;
    if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
    // For a size of 32 and pictures made at 109 pixels per em the scale is about 0.264, so a
    // picture 136 pixels wide becomes 36. The offsets shrink with it.
    const float scale = kEmojiSize * look.size / face->size->metrics.x_ppem;
    const auto scaled = [scale](float length) {
      return static_cast<int>(std::lround(length * scale));
    };
    return {FromPremultipliedBgra(slot->bitmap)
                .Resized(scaled(slot->bitmap.width), scaled(slot->bitmap.rows)),
            scaled(slot->bitmap_left), scaled(slot->bitmap_top)};
  }

  GlyphImage DrawShape(FT_Face face, FT_UInt index, const GlyphLook& look) {
    // The size is state of the shared face, so it is set for each drawing. Zero width means the
    // same as the height, and zero resolution means 72 dpi, where a point is a pixel.
    FT_Set_Char_Size(face, 0, ToSubpixels(look.size), 0, 0);
    // Embedded bitmaps are ruled out because the steps below need an outline.
    if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
    if (look.italic) FT_Outline_Transform(&face->glyph->outline, &kItalicSlant);
    FT_Outline_Translate(&face->glyph->outline, ToSubpixels(look.shift), 0);

    FT_Glyph shape = nullptr;
    // Takes a copy out of the face's slot, which the stroker can then replace and which has to be
    // freed here.
    if (FT_Get_Glyph(face->glyph, &shape) != 0) return {};
    if (look.spread > 0) {
      FT_Stroker_Set(stroker_, ToSubpixels(look.spread), FT_STROKER_LINECAP_ROUND,
                     FT_STROKER_LINEJOIN_ROUND, 0);
      // Keeps only the outer border, which gives a filled shape grown by `spread` on every side.
      // The glyph it replaces is freed.
      FT_Glyph_StrokeBorder(&shape, stroker_, /*inside=*/false, /*destroy=*/true);
    }
    GlyphImage image;
    // On success `shape` is replaced by a bitmap glyph, so the cast holds only inside this branch.
    // FT_Done_Glyph frees whichever of the two it is now.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
      const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
      image = {FromCoverage(drawn->bitmap), drawn->left, drawn->top};
    }
    FT_Done_Glyph(shape);
    return image;
  }

  FT_Library library_ = nullptr;  // Owns the faces.
  FT_Stroker stroker_ = nullptr;
  // An entry is null when no usable font was found for it.
  std::array<FT_Face, kFaceCount> faces_{};
  std::array<hb_font_t*, kFaceCount> shapers_{};
};

struct Fonts::Ahead {
  std::future<std::unique_ptr<Faces>> faces;
};

void Fonts::LoadAhead() {
  // Once Fonts exists it has its faces, and loading more would be wasted.
  if (FindService<Fonts>()) return;
  Ahead& ahead = Service<Ahead>();
  // The future is valid from the start of loading until TakeFaces collects the result, so a
  // repeated call starts no second load.
  if (!ahead.faces.valid()) {
    ahead.faces = std::async(std::launch::async, [] { return std::make_unique<Faces>(); });
  }
}

std::unique_ptr<Fonts::Faces> Fonts::TakeFaces() {
  if (Ahead* ahead = FindService<Ahead>(); ahead && ahead->faces.valid()) {
    // Waits if loading is still under way. The future is invalid afterwards, so a later Fonts
    // opens its own faces.
    return ahead->faces.get();
  }
  return std::make_unique<Faces>();
}

Fonts::Fonts() : faces_(TakeFaces()) {
  if (!faces_->HasTextFont()) throw std::runtime_error("No font found: install fonts-noto-core");
}

Fonts::~Fonts() = default;

Glyph Fonts::Find(char32_t code, bool bold) {
  // The lowest bit holds the weight: 'A' is 65, so its keys are 130 for regular and 131 for bold.
  const uint32_t key = static_cast<uint32_t>(code) << 1 | static_cast<uint32_t>(bold);
  // The top bits of the product choose the slot. Two keys that share a slot overwrite each other,
  // which costs only a new search.
  FoundGlyph& slot = found_[(key * 0x9E3779B97F4A7C15) >> (64 - kFoundBits)];
  if (slot.key != key) slot = {key, faces_->Find(code, bold)};
  return slot.glyph;
}

std::optional<Glyph> Fonts::FindEmoji(std::string_view utf8) const {
  return faces_->FindEmoji(utf8);
}

float Fonts::Kerning(char32_t left, char32_t right, bool bold) {
  const auto is_kerned = [](char32_t code) { return code > U' ' && code < kEndOfAlphabets; };
  // Blanks, control characters and everything from 0x530 up get no kerning, and so never reach the
  // shaper or the cache.
  if (!is_kerned(left) || !is_kerned(right)) return 0;
  // `right` is below 0x530 here, so it stays clear of `left` in the upper half even when shifted
  // to make room for the weight.
  const uint64_t key = uint64_t{left} << 32 | right << 1 | bold;
  KernedPair& slot = kerning_[(key * 0x9E3779B97F4A7C15) >> (64 - kKerningBits)];
  if (slot.key != key) slot = {key, faces_->Kerning(left, right, bold ? kBold : kRegular)};
  return slot.kerning;
}

GlyphImage Fonts::Rasterise(const Glyph& glyph, const GlyphLook& look) {
  return faces_->Rasterise(glyph, look);
}
