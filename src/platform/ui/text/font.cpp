/*
 * Finds a face for each character through fontconfig, opens it with FreeType and renders glyphs to
 * coverage bitmaps, thickened on request. Has, Advance and Rasterize all start from Faces::Find,
 * which remembers face, index and advance per character. Rasterize must set the pixel size and
 * load the glyph before calling Render, because FreeType keeps both in the face, which many
 * characters share. Without a usable face, a character has a default advance and an empty bitmap.
 */
#include "platform/ui/text/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>

namespace Marbeck::Platform {
namespace {

constexpr char kFallbackFaces[] = ",Droid Sans Fallback,sans-serif:bold";
constexpr float kMissingAdvance = 0.5f;
// The stroker takes its radius in 64ths of a pixel, so a spread of 1.5 becomes 96.
constexpr float kSubpixels = 64;
/// Outlines eat into the face's own narrow space.
constexpr float kSpaceAdvance = 0.33f;

/// Full-width punctuation is drawn with the main face's marks, so that it matches the letters around it.
constexpr std::u32string_view kWideMarks = U"，、：！";
// Paired with the wide marks by index, so both strings need the same length and order.
constexpr std::u32string_view kNarrowMarks = U",,:!";

template <auto Release>
struct Releaser {
  void operator()(auto* resource) const { Release(resource); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

struct FaceGlyph {
  FT_Face face = nullptr;
  FT_UInt index = 0;
  float advance = kMissingAdvance;
};

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& source = glyph.bitmap;
  GlyphBitmap copy{.size = {source.width, source.rows}, .bearing = {glyph.left, glyph.top}, .coverage = {}};
  for (int row = 0; row < copy.size.y; ++row) {
    // Rows in the source may be padded, so the pitch leads to the next row while only the width is
    // copied.
    const std::uint8_t* start = source.buffer + row * source.pitch;
    copy.coverage.insert(copy.coverage.end(), start, start + source.width);
  }
  return copy;
}

/// Adds the filled glyph `inner` to the band `outer` along its contours, half of which lies inside it already.
void Merge(GlyphBitmap& outer, const GlyphBitmap& inner) {
  // Bearings count upwards but rows run downwards, hence the swapped order for y: tops at 12 for
  // the outer and 10 for the inner bitmap put the inner one 2 rows down.
  const glm::ivec2 corner{inner.bearing.x - outer.bearing.x, outer.bearing.y - inner.bearing.y};
  for (int y = std::max(0, -corner.y); y < std::min(inner.size.y, outer.size.y - corner.y); ++y) {
    for (int x = std::max(0, -corner.x); x < std::min(inner.size.x, outer.size.x - corner.x); ++x) {
      std::uint8_t& target = outer.coverage[(corner.y + y) * outer.size.x + corner.x + x];
      // Halving the band leaves out the half that the filled glyph covers too. The lower bound
      // keeps the band from getting fainter: 255 over an empty inner pixel would drop to 127, but
      // stays 255.
      target = std::clamp<int>(target / 2 + inner.coverage[y * inner.size.x + x], target, 255);
    }
  }
}

}  // namespace

/// The installed faces, opened as characters need them.
class Font::Faces {
 public:
  explicit Faces(std::string_view family)
      : preferred_(std::string(family) + kFallbackFaces), config_(FcInitLoadConfigAndFonts()) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) == 0) library_.reset(library);
  }

  const FaceGlyph& Find(char32_t character) {
    // References into an unordered_map survive later insertions, so callers may hold on to the
    // entry.
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    if (isNew) entry->second = Search(character);
    return entry->second;
  }

  /// Renders the glyph loaded in `face`: filled, or with a `spread` the band of that reach along its contours.
  GlyphBitmap Render(FT_Face face, float spread) {
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    // If no stroker can be made, the glyph is rendered filled instead.
    if (FT_Stroker stroker = nullptr; spread > 0 && FT_Stroker_New(library_.get(), &stroker) == 0) {
      FT_Stroker_Set(stroker, std::lround(spread * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
      // The last argument makes FreeType free the unstroked glyph and put the new one in its
      // place.
      FT_Glyph_Stroke(&glyph, stroker, true);
      FT_Stroker_Done(stroker);
    }
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Ownership begins only here, since the conversion above replaces the glyph on success and
    // leaves it as it was on failure. Either way, one glyph is left to free.
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
    return rendered ? CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap{};
  }

 private:
  FaceGlyph Search(char32_t character) {
    if (!config_ || !library_) return {};
    if (const size_t mark = kWideMarks.find(character); mark != kWideMarks.npos) {
      // The narrow mark isn't itself in the wide list, so this recursion ends after one step. The
      // added advance makes up some of the full width.
      FaceGlyph glyph = Search(kNarrowMarks[mark]);
      glyph.advance += kSpaceAdvance;
      return glyph;
    }
    // Only the main face is tried directly, so a character's look never depends on what was shown before it.
    if (!main_) main_ = OpenFaceFor(U'A');
    // Index 0 is FreeType's sign for a character the face doesn't have.
    FT_Face face = main_ && FT_Get_Char_Index(main_, character) != 0 ? main_ : OpenFaceFor(character);
    if (!face) return {};
    const FT_UInt index = FT_Get_Char_Index(face, character);
    FT_Fixed advance = 0;
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    // Unscaled advances are in font units: 500 in a face of 1000 units per em gives 0.5 of the
    // font size.
    return {face, index, static_cast<float>(advance) / face->units_per_EM};
  }

  std::optional<std::string> MatchFile(char32_t character) {
    const Owned<FcPattern, FcPatternDestroy> pattern(FcNameParse(reinterpret_cast<const FcChar8*>(preferred_.c_str())));
    const Owned<FcCharSet, FcCharSetDestroy> wanted(FcCharSetCreate());
    FcCharSetAddChar(wanted.get(), character);
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
    FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
    FcConfigSubstitute(config_.get(), pattern.get(), FcMatchPattern);
    FcResult result{};
    // Fontconfig returns the closest match, which may still lack the character; the index is then
    // 0 and Has reports false.
    const Owned<FcPattern, FcPatternDestroy> match(FcFontMatch(config_.get(), pattern.get(), &result));
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    // Copied into a string, because the path belongs to the match, which is freed on return.
    return reinterpret_cast<const char*>(file);
  }

  FT_Face OpenFaceFor(char32_t character) {
    const auto file = MatchFile(character);
    if (!file) return nullptr;
    // Keyed by file, so characters that resolve to the same file share one open face.
    auto& face = open_[*file];
    if (FT_Face opened = nullptr; !face && FT_New_Face(library_.get(), file->c_str(), 0, &opened) == 0) {
      face.reset(opened);
    }
    // Bitmap-only faces are turned down: stroking and the advance per em both need outlines.
    return face && FT_IS_SCALABLE(face) ? face.get() : nullptr;
  }

  std::string preferred_;
  Owned<FcConfig, FcConfigDestroy> config_;
  // Must stay declared before the open faces: members are destroyed in reverse, and faces have to
  // be released before their library.
  Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
  std::unordered_map<std::string, Owned<FT_FaceRec, FT_Done_Face>> open_;
  // Not owned, like the faces in the glyph entries; the map of open faces keeps them alive.
  FT_Face main_ = nullptr;
  std::unordered_map<char32_t, FaceGlyph> glyphs_;
};

Font::Font(std::string_view family) : faces_(std::make_unique<Faces>(family)) {}
Font::~Font() = default;

bool Font::Has(char32_t character) {
  return faces_->Find(character).index != 0;
}

float Font::Advance(char32_t character) {
  return character == U' ' ? kSpaceAdvance : faces_->Find(character).advance;
}

GlyphBitmap Font::Rasterize(char32_t character, GlyphStyle style) {
  const FaceGlyph& glyph = faces_->Find(character);
  if (!glyph.face || FT_Set_Pixel_Sizes(glyph.face, 0, style.pixelSize) != 0) return {};
  // Embedded bitmaps couldn't be stroked, and without hinting the shapes stay in proportion to the
  // unscaled advances.
  if (FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  GlyphBitmap filled = faces_->Render(glyph.face, 0);
  // A glyph without ink has no contours to widen, so it is returned as it is.
  if (style.spread <= 0 || filled.coverage.empty()) return filled;
  GlyphBitmap grown = faces_->Render(glyph.face, style.spread);
  Merge(grown, filled);
  return grown;
}

}  // namespace Marbeck::Platform
