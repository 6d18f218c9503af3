#include "tools/gallery/checks.h"

#include <fmt/ranges.h>

#include <utf8.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cwctype>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <span>
#include <utility>

#include "config/global_constants.h"

#include "config/tables/conf_key.h"
#include "engine/animation/effect_graphic.h"
#include "engine/base/strings.h"
#include "engine/controls/button.h"
#include "engine/controls/control.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/toggle.h"
#include "engine/engine.h"
#include "engine/graphics/draw_order.h"
#include "engine/graphics/image.h"
#include "engine/graphics/raycast.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/layout/layout_group.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_mesh.h"
#include "sandbox/server/rules/sample_names.h"
#include "tools/driver/target.h"
#include "ui/framework/layer_manager.h"
#include "ui/framework/screen_move_ctl.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/ui_window.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/animation/u_tweens.h"
#include "ui/widgets/text/label_fitters.h"
#include "ui/widgets/tips/toast.h"
#include "util/regex.h"

namespace {

// In canvas units: a pixel of a picture, which is drawn smaller than the canvas, and rounding.
constexpr float kSlack = 3;
// Of the points of a button that a player may tap, more than this share in another's hit area
// hides it; so does its middle.
constexpr double kMostCovered = 0.25;
// The contrast ratio of a text's strokes to what lies under them, as light is measured for
// legibility: 1 for none, 21 for black on white. Below it a text is hard to make out.
constexpr double kLeastContrast = 1.8;
// The ribbon behind titles, how wide its tails are on either side of the face that carries the
// words, and the name of the title that a dialog's ribbon holds.
constexpr std::string_view kRibbonSprite = "title_bar";
constexpr float kRibbonTails = 58;
constexpr std::string_view kRibbonTitle = "Text_Title";
// The picture of the buttons that close a window, which stand beside its ribbon.
constexpr std::string_view kCloseSprite = "close";
// The framed panel of dialogs and cards, and of its nine-slice border the band along its edges
// that its gold trim and corner studs fill, with a little room beside them.
constexpr std::string_view kPanelSprite = "panel";
constexpr float kPanelFrameShare = 0.35F;
// In canvas units, the smallest size that a shrunk text may take, below which it is tiny type:
// half of it in the pictures.
constexpr float kSmallestReadable = 18;
// Of a scale, what rounding leaves of one.
constexpr float kUnitSlack = 0.01F;
// Less opaque than this, a text is taken to be fading.
constexpr float kOpaque = 0.95F;
// In canvas units: how near the words of a tab that stands against the screen's side may come to
// it, and how near such a tab stands.
constexpr float kLeastTextRoom = 32;
constexpr float kLeastButtonRoom = 8;
// Every button keeps its words this far from the screen's side, as the city's columns of buttons
// down each side do their names.
constexpr float kLeastEdgeRoom = 16;
// Below this the text drew nothing that can be seen, as when it lies past the edge of its clip.
constexpr double kUnseen = 1.05;
// Of a text's box, the share of pixels that counts as its strokes: those that its drawing changed
// most. Less than letters cover, so that the smoothed edges do not count.
constexpr double kStrokeShare = 0.08;

// From the window down: "Window_Bag/Page/Tabs/Toggle_Usable".
std::string PathOf(const Node& node) {
  std::string path = node.Path();
  const Node* layer = LayerManager::WindowOf(node).PeekParent();
  if (!layer) return path;
  const std::string prefix = layer->Path() + "/";
  if (path.starts_with(prefix)) path.erase(0, prefix.size());
  return path;
}

// How much taller than its own units a node's contents are drawn on the canvas.
float DrawnScale(const Node& node) { return glm::length(node.ToCanvas().y_axis); }

Rect ScreenRect() { return {-ScreenSize() * 0.5F, ScreenSize() * 0.5F}; }

bool IsEmpty(const Rect& rect) { return !(rect.min.x < rect.max.x && rect.min.y < rect.max.y); }

Rect Intersection(const Rect& a, const Rect& b) {
  return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

Rect Union(const Rect& a, const Rect& b) {
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// --- Texts ---

// Tags of the mark-up, entities and escapes that should have become something else.
const std::regex kMarkUp(R"(<\s*/?\s*[A-Za-z][^<>]*>|&[a-z]+;|&#[0-9]+;|\\n)");
// A text key such as "hero_name_1001", or a placeholder such as "{1}" or "%d".
const std::regex kKey(R"((^|[^A-Za-z0-9])[a-z][a-z0-9]*(_[A-Za-z0-9]+){2,}($|[^A-Za-z0-9]))");
const std::regex kPlaceholder(R"(\{[0-9]+[^}]*\}|%[sd])");
// A count mark before a signed number, as "x-12": a change is no count.
const std::regex kCountOfChange(R"((^|[^A-Za-z0-9])(x|×)(-|\+|−)[0-9])");

// A count of nothing, as "x0": a reward that brings none is not shown as one.
const std::regex kCountOfNothing(R"(^\s*(x|×)\s?0\s*$)");
// A count out of a cap that are both nothing, as "0/0": a counter of what cannot be had.
const std::regex kCountOfNoCap(R"(^\s*0\s*/\s*0\s*$)");
// A count, as "x12", "3" or "1,200".
const std::regex kCount(R"(^\s*(x|×)?\s?[0-9][0-9.,]*[KM]?\s*$)");

// How far the shown text reaches past its box, in canvas units, each way.
Vec2 Overflow(const Label& label) {
  const TextLayout& shown = label.Shown();
  const Vec2 size = label.GetNode().Size();
  const Vec2 needs(shown.width, shown.height);
  return {size.x > 0 ? needs.x - size.x : 0, size.y > 0 ? needs.y - size.y : 0};
}

Rect TextRect(const Label& label);

// Whether a text lies on a ribbon.
bool OnRibbon(const Label& label) {
  const Node* parent = label.GetNode().PeekParent();
  const Image* ribbon = parent ? parent->Peek<Image>() : nullptr;
  return ribbon && ribbon->GetSprite() && ribbon->GetSprite()->name.ends_with(kRibbonSprite);
}

// Whether a sprite is the framed panel of dialogs and cards.
bool IsPanel(const Sprite& sprite) {
  return sprite.name == kPanelSprite || sprite.name.ends_with(fmt::format("/{}", kPanelSprite));
}

// Whether a text is the title of a dialog: the one that the style of a dialog's ribbon names so,
// or whatever text a ribbon on a dialog's framed panel carries. An offer's name on its card's
// ribbon is none, and is drawn smaller where it is long.
bool IsDialogTitle(const Label& label) {
  if (!OnRibbon(label)) return false;
  if (label.GetNode().Name() == kRibbonTitle) return true;
  const Node* panel = label.GetNode().PeekParent()->PeekParent();
  const Image* frame = panel ? panel->Peek<Image>() : nullptr;
  return frame && frame->GetSprite() && IsPanel(*frame->GetSprite());
}

// How far the words of a text on a ribbon reach past its face onto its tails, the larger side.
float PastRibbon(const Label& label) {
  if (!OnRibbon(label)) return 0;
  const Node* parent = label.GetNode().PeekParent();
  const Rect local = parent->LocalRect();
  const Rect face = parent->ToCanvas().Apply(
      Rect{local.min + Vec2(kRibbonTails, 0), local.max - Vec2(kRibbonTails, 0)});
  const Rect text = TextRect(label);
  if (IsEmpty(text)) return 0;
  return std::max(face.min.x - text.min.x, text.max.x - face.max.x);
}

// How far inside its plate, at a height, the curve of a rounded end lies: its corners are arcs as
// wide as the sprite's border, or half the plate where it is smaller.
float CurveInset(const Rect& plate, float border, float y) {
  const float radius =
      std::min({border, (plate.max.x - plate.min.x) / 2, (plate.max.y - plate.min.y) / 2});
  const float beyond = std::max({0.0F, y - (plate.max.y - radius), plate.min.y + radius - y});
  return radius - std::sqrt(std::max(0.0F, radius * radius - beyond * beyond));
}

// How far the letters of a text centred on a pill come nearer to either rounded end than a player
// sees as clear of it, measured on each line where its capitals and digits stand: a short word on
// a tall plate stays clear of corners that a word as long as a low plate runs into.
float IntoCurvedEnds(const Label& label, const Node& parent, const Sprite& sprite) {
  // Twelve canvas units, six pixels of a picture, once the slack that every measure is given is
  // taken off: nearer than that, letters look to touch the curve.
  constexpr float kClearOfCurve = 15;
  constexpr float kAscent = 0.96F;    // Of the font's size, from the top of a line to its baseline.
  constexpr float kCapitals = 0.72F;  // Of the font's size, above the baseline.
  const Rect plate = parent.CanvasRect();
  const float scale = sprite.scale * DrawnScale(parent);
  const Node& node = label.GetNode();
  const PlacedText placed{label.Shown(), node.LocalRect(), label.Alignment()};
  float into = 0;
  for (const TextLine& line : placed.layout.lines) {
    if (!(line.width > 0)) continue;
    const Vec2 corner = placed.CornerOf(line);
    const float baseline = corner.y - kAscent * line.size;
    const Rect letters = node.ToCanvas().Apply(
        Rect{{corner.x, baseline}, {corner.x + line.width, baseline + kCapitals * line.size}});
    for (const float y : {letters.min.y, letters.max.y}) {
      const float left = plate.min.x + CurveInset(plate, sprite.border.left * scale, y);
      const float right = plate.max.x - CurveInset(plate, sprite.border.right * scale, y);
      into = std::max(
          {into, left + kClearOfCurve - letters.min.x, letters.max.x - (right - kClearOfCurve)});
    }
  }
  return into;
}

// Whether a sprite is a plate with rounded ends that a text is written on: the theme's pill, or
// the plate of a chapter on a season map.
bool IsRoundedPlate(const Sprite& sprite) {
  constexpr std::string_view kPlates[] = {"pill", "chapter_plate_idle", "chapter_plate_working"};
  return std::ranges::find(kPlates, sprite.name) != std::end(kPlates);
}

// The rounded plate that a text is written on: the picture that holds it, or one drawn before it
// beside it or beside what holds it, under the text's start and middle and its whole height, as a
// map's plate lies under its name.
const Image* PlateUnder(const Label& label, const Rect& text) {
  constexpr int kLevels = 2;
  const Node* node = &label.GetNode();
  for (int level = 0; level < kLevels && node->PeekParent(); ++level) {
    const Node* parent = node->PeekParent();
    // A text held by another picture is written on that one.
    if (const Image* held_by = parent->Peek<Image>()) {
      return held_by->GetSprite() && IsRoundedPlate(*held_by->GetSprite()) ? held_by : nullptr;
    }
    for (const Ref<Node>& sibling : parent->Children()) {
      if (sibling.Get() == node) break;
      const Image* picture = sibling->IsActive() ? sibling->Peek<Image>() : nullptr;
      if (!picture || !picture->GetSprite() || !IsRoundedPlate(*picture->GetSprite())) continue;
      const Rect under = sibling->CanvasRect();
      const float middle = (text.min.x + text.max.x) / 2;
      if (under.min.x <= text.min.x && middle <= under.max.x && under.min.y <= text.min.y &&
          text.max.y <= under.max.y) {
        return picture;
      }
    }
    node = parent;
  }
  return nullptr;
}

// How far the words of a text on a pill reach into the room that its rounded ends need. A text set
// against one end keeps clear of all the room that the curve takes; a centred one, of the curve
// itself where its letters stand.
float IntoPillEnd(const Label& label) {
  constexpr float kEndRoom = 0.4F;  // Of the pill's height.
  const Rect text = TextRect(label);
  if (IsEmpty(text)) return 0;
  const Image* pill = PlateUnder(label, text);
  if (!pill) return 0;
  const Node* parent = &pill->GetNode();
  const Rect plate = parent->CanvasRect();
  if (IsEmpty(plate)) return 0;
  const float room = (plate.max.y - plate.min.y) * kEndRoom;
  switch (label.Alignment()) {
    case Align::kTopLeft:
    case Align::kLeft:
    case Align::kBottomLeft: return plate.min.x + room - text.min.x;
    case Align::kTopRight:
    case Align::kRight:
    case Align::kBottomRight: return text.max.x - (plate.max.x - room);
    default: return IntoCurvedEnds(label, *parent, *pill->GetSprite());
  }
}

// How far the words of a text on a button's face come nearer to a side that the face draws than
// its rim and rounded ends leave clear, as the theme's buttons keep their captions: either end, or
// the lower rim that the face's shadow draws. The face is drawn a little inside
// its picture, and one narrower than its two ends draws them smaller. Any text within the button
// counts, a count under its caption as much as the caption, unless it lies on a plate of its own.
float IntoButtonFace(const Label& label) {
  constexpr std::string_view kFaceSprite = "button_";
  constexpr float kFaceInset = 3;  // In pixels of the face's picture, on either side.
  // In canvas units from the drawn side, the slack that every measure is given included: nearer,
  // the letters look to touch the rim.
  constexpr float kClearOfRim = 17;
  // In canvas units from the face's drawn bottom, over its lower rim: the lines of a text, which
  // hold room above their capitals, may reach up to the thin upper one.
  constexpr float kClearOfBottom = 14;
  const auto face_of = [&](const Node& node) -> const Image* {
    const Image* image = node.Peek<Image>();
    const bool face =
        image && image->GetSprite() && image->GetSprite()->name.starts_with(kFaceSprite);
    return face ? image : nullptr;
  };
  // A text on a plate of its own upon the face, as a count on a badge at its corner, is not on it.
  const auto on_plate = [](const Node& node) {
    const Image* image = node.Peek<Image>();
    return image && image->GetSprite();
  };
  const Node* parent = label.GetNode().PeekParent();
  while (parent && !face_of(*parent)) {
    if (on_plate(*parent)) return 0;
    parent = parent->PeekParent();
  }
  if (!parent) return 0;
  const Image* face = face_of(*parent);
  const Rect plate = parent->CanvasRect();
  const Rect text = TextRect(label);
  if (IsEmpty(text) || IsEmpty(plate)) return 0;
  // A text beside or below the face, such as a count of tokens held, is not on it.
  const Vec2 middle = (text.min + text.max) * 0.5F;
  if (glm::any(glm::lessThan(middle, plate.min)) || glm::any(glm::greaterThan(middle, plate.max)))
    return 0;
  const Sprite& sprite = *face->GetSprite();
  const float drawn = DrawnScale(*parent);
  const float ends = (sprite.border.left + sprite.border.right) * sprite.scale * drawn;
  const float width = plate.max.x - plate.min.x;
  const float shrunk = ends > width ? width / ends : 1;
  const float inset = kFaceInset * sprite.scale * drawn * shrunk;
  const float room = inset + kClearOfRim * drawn;
  return std::max({plate.min.x + room - text.min.x, text.max.x - (plate.max.x - room),
                   plate.min.y + inset + kClearOfBottom * drawn - text.min.y});
}

// The text as shown, less what players wrote: a name or a chat line is escaped so that it shows as
// it was typed, tags and all, and only the game's own texts can show mark-up by mistake.
std::string OwnWords(const Label& label) {
  if (!label.IsRich()) return label.PlainText();
  const std::string_view text = label.Text();
  const std::string escaped = EscapeMarkup("<");
  std::string words;
  for (const TextLine& line : label.Shown().lines) {
    for (const PlacedChar& character : label.Shown().CharsOf(line)) {
      if (character.sprite) continue;
      const bool written =
          character.offset < text.size() && text.substr(character.offset).starts_with(escaped);
      utf8::append(written ? U'\u2039' : character.code, std::back_inserter(words));
    }
    words += '\n';
  }
  return words;
}

// A text's words as a player reads them, to find them in another: lower case, with the marks
// between and around them as single spaces, and a space at each end.
std::u32string Words(std::u32string_view text) {
  std::u32string words = U" ";
  for (const char32_t c : text) {
    if (std::iswalnum(static_cast<wint_t>(c))) {
      words += static_cast<char32_t>(std::towlower(static_cast<wint_t>(c)));
    } else if (words.back() != U' ') {
      words += U' ';
    }
  }
  if (words.back() != U' ') words += U' ';
  return words;
}

// How the game's own texts end, those of the text table in either language, as `Words`: each
// after its last placeholder ("{0}") or break, since what fills a placeholder may be anything.
std::vector<std::u32string> TableEndings() {
  std::vector<std::u32string> endings;
  const auto add = [&](std::string_view text) {
    std::u32string ending;
    bool in_placeholder = false;
    for (const StyledChar& character : ParseRichText(ReplaceAll(text, "\\n", "\n"), {})) {
      const char32_t c = character.code;
      if (character.sprite) continue;
      if (in_placeholder) {
        in_placeholder = c != U'}';
      } else if (c == U'{' || c == U'\n') {
        ending.clear();
        in_placeholder = c == U'{';
      } else {
        ending += c;
      }
    }
    if (std::u32string words = Words(ending); words.size() > 1) endings.push_back(std::move(words));
  };
  for (const ConfKey& row : ConfKey::array()) {
    add(row.English);
    add(row.German);
  }
  return endings;
}

// Of a text that wraps onto several lines by itself, its last line where that is much shorter than
// the line above it, with the characters of the line above.
std::optional<std::pair<const TextLine&, std::span<const PlacedChar>>> ShortLastLine(
    const Label& label) {
  constexpr float kLeftOver = 0.25F;  // Of the width of the line before it.
  const TextLayout& shown = label.Shown();
  if (shown.lines.size() < 2) return std::nullopt;
  const TextLine& last = shown.lines.back();
  const TextLine& above = shown.lines[shown.lines.size() - 2];
  const std::span<const PlacedChar> before = shown.CharsOf(above);
  if (before.empty() || before.back().code == U'\n' || last.width > above.width * kLeftOver) {
    return std::nullopt;
  }
  return std::pair<const TextLine&, std::span<const PlacedChar>>{last, before};
}

// Of a text wrapped onto several lines, the last line where it holds one short word under a much
// longer line, such as "dir.", which a player reads as left over. A name broken in two, a count
// under a name ("x3") and a line that the text itself breaks before, as "Tag" over "1", are meant.
// With the word before it: "für dir.".
std::optional<std::pair<std::u32string, std::u32string>> LeftOverWord(const Label& label) {
  constexpr size_t kShortWord = 5;  // Characters, with a stop after it.
  const auto lines = ShortLastLine(label);
  if (!lines) return std::nullopt;
  const auto [last, before] = *lines;
  const TextLayout& shown = label.Shown();
  const auto blank = [](char32_t c) { return std::iswspace(static_cast<wint_t>(c)) != 0; };
  std::u32string word;
  for (const PlacedChar& character : shown.CharsOf(last)) {
    if (character.sprite) return std::nullopt;
    word += character.code;
  }
  while (!word.empty() && blank(word.back())) word.pop_back();
  const auto blank_or_digit = [&](char32_t c) {
    return blank(c) || std::iswdigit(static_cast<wint_t>(c));
  };
  if (word.empty() || word.size() > kShortWord || std::ranges::any_of(word, blank_or_digit)) {
    return std::nullopt;
  }
  std::u32string previous;
  for (const PlacedChar& character : before) {
    if (blank(character.code)) {
      if (!previous.empty() && !blank(previous.back())) previous += U' ';
    } else if (!character.sprite) {
      if (!previous.empty() && blank(previous.back())) previous.clear();
      previous += character.code;
    }
  }
  while (!previous.empty() && blank(previous.back())) previous.pop_back();
  return std::pair{previous, word};
}

// Of a text wrapped onto several lines, a number that ends its sentence left alone on the last
// line, parted from the word it belongs to: "level" over "1.". A line that the text itself breaks
// before is meant.
std::optional<std::u32string> LeftOverNumber(const Label& label) {
  constexpr size_t kLongest = 6;  // Characters, with a stop after it.
  const auto lines = ShortLastLine(label);
  if (!lines) return std::nullopt;
  const auto [last, before] = *lines;
  const TextLayout& shown = label.Shown();
  std::u32string number;
  for (const PlacedChar& character : shown.CharsOf(last)) {
    if (character.sprite) return std::nullopt;
    if (!std::iswspace(static_cast<wint_t>(character.code))) number += character.code;
  }
  const auto digit = [](char32_t c) { return std::iswdigit(static_cast<wint_t>(c)) != 0; };
  const size_t stop = number.find_first_of(U".!?");
  if (number.empty() || number.size() > kLongest || stop == 0 || stop == number.npos ||
      !std::all_of(number.begin(), number.begin() + static_cast<std::ptrdiff_t>(stop), digit) ||
      number.find_first_not_of(U".!?", stop) != number.npos) {
    return std::nullopt;
  }
  // The word it is parted from.
  const auto letter = [](const PlacedChar& c) {
    return std::iswalpha(static_cast<wint_t>(c.code));
  };
  const auto end = std::find_if_not(before.rbegin(), before.rend(), [](const PlacedChar& c) {
    return std::iswspace(static_cast<wint_t>(c.code)) != 0;
  });
  if (end == before.rend() || !letter(*end)) return std::nullopt;
  return number;
}

// Whether a text lies in a cell that shows what a reward, a drop or a result brings, as its name
// says a few levels up. A puzzle's numbered pieces, or a count of flips in hand, are none.
bool InRewardCell(const Label& label) {
  constexpr int kLevels = 3;
  const Node* node = label.GetNode().PeekParent();
  for (int level = 0; level < kLevels && node; ++level, node = node->PeekParent()) {
    for (const std::string_view word : {"Reward", "Award", "Result", "Drop", "Bonus"}) {
      if (node->Name().find(word) != std::string::npos) return true;
    }
  }
  return false;
}

// The picture of a thing beside the count of it whose middle the count stands over, as a number on
// the drop or the crest that it counts: a reward cell puts its count in a corner or under the
// picture. The picture is one of the count's own holder, named for the icon that it is.
const Node* PictureUnderCount(const Label& label) {
  const Node* parent = label.GetNode().PeekParent();
  if (!parent || !std::regex_search(label.PlainText(), kCount)) return nullptr;
  const Rect text = TextRect(label);
  if (IsEmpty(text)) return nullptr;
  for (const Ref<Node>& sibling : parent->Children()) {
    const Image* picture = sibling->IsActiveInTree() ? sibling->Peek<Image>() : nullptr;
    if (!picture || !picture->GetSprite() || picture->Alpha() <= 0 ||
        sibling->Name().find("Icon") == std::string::npos) {
      continue;
    }
    const Rect under = sibling->CanvasRect();
    const float third = (under.max.x - under.min.x) / 3;
    const float middle = (text.min.x + text.max.x) / 2;
    const float overlap = std::min(text.max.y, under.max.y) - std::max(text.min.y, under.min.y);
    // A count nearly as wide as its picture has no corner to stand in.
    const bool narrow = (text.max.x - text.min.x) * 2 < under.max.x - under.min.x;
    if (narrow && middle > under.min.x + third && middle < under.max.x - third &&
        overlap * 2 >= text.max.y - text.min.y) {
      return sibling.Get();
    }
  }
  return nullptr;
}

// The figures of a count: from its baseline up to the height of a digit, where its strokes are.
Rect FiguresOf(const Label& label) {
  constexpr float kDigitHeight = 0.72F;  // Of a font size.
  const Node& node = label.GetNode();
  const PlacedText placed{label.Shown(), node.LocalRect(), label.Alignment()};
  Rect figures{{0, 0}, {-1, -1}};
  for (const TextLine& line : placed.layout.lines) {
    const Vec2 corner = placed.CornerOf(line);
    const float baseline = corner.y - kTextAscent * line.size;
    figures = Union(figures, node.ToCanvas().Apply(Rect{
                                 {corner.x, baseline},
                                 {corner.x + line.width, baseline + kDigitHeight * line.size}}));
  }
  return figures;
}

// The star of a reward cell that its count runs into: a cell puts its count under its stars or
// beside them, where both can be read. The stars are the star pictures of the nearest holder of
// the count that has any.
const Node* StarUnderCount(const Label& label) {
  constexpr int kLevels = 3;
  constexpr float kMostOverlap = 0.1F;  // Of the figures' height: a star's point may touch them.
  if (!std::regex_search(label.PlainText(), kCount)) return nullptr;
  const Rect figures = FiguresOf(label);
  if (IsEmpty(figures)) return nullptr;
  std::vector<const Node*> stars;
  const auto collect = [&](const auto& self, const Node& node) -> void {
    if (!node.IsActiveInTree()) return;
    const Image* picture = node.Peek<Image>();
    if (picture && picture->GetSprite() && picture->Alpha() > 0 &&
        node.Name().find("Star") != std::string::npos && node.Children().empty()) {
      stars.push_back(&node);
    }
    for (const Ref<Node>& child : node.Children()) self(self, *child);
  };
  const Node* holder = label.GetNode().PeekParent();
  for (int level = 0; level < kLevels && holder && stars.empty(); ++level) {
    collect(collect, *holder);
    holder = holder->PeekParent();
  }
  for (const Node* star : stars) {
    const Rect both = Intersection(figures, star->CanvasRect());
    if (both.max.x > both.min.x &&
        both.max.y - both.min.y > kMostOverlap * (figures.max.y - figures.min.y)) {
      return star;
    }
  }
  return nullptr;
}

void CheckText(const Label& label, const std::set<std::string>& missing_keys, Problems& problems) {
  const std::string text = label.PlainText();
  const auto report = [&](std::string_view what) {
    problems.push_back(fmt::format("{} in {}: \"{}\"", what, PathOf(label.GetNode()), text));
  };
  for (const std::string& key : missing_keys) {
    // Plain words, such as the names of players, also pass through the text table.
    if (key.find('_') != key.npos && text.find(key) != text.npos) return report("missing text");
  }
  if (std::regex_search(text, kPlaceholder)) return report("unfilled text");
  // A plain text shows its tags as they are, as a rich one does those that it does not know.
  if (std::regex_search(OwnWords(label), kMarkUp)) return report("mark-up shown as it is");
  if (std::regex_search(text, kKey)) return report("text key shown as it is");
  if (std::regex_search(text, kCountOfChange)) return report("a change written as a count");
  if (std::regex_search(text, kCountOfNoCap)) return report("a count out of a cap of nothing");
  if (InRewardCell(label)) {
    if (std::regex_search(text, kCountOfNothing)) return report("a reward of count 0");
    if (const Node* picture = PictureUnderCount(label)) {
      return report(fmt::format("count over the middle of its picture {}", picture->Name()));
    }
    if (const Node* star = StarUnderCount(label)) {
      return report(fmt::format("count over the stars {}", star->Name()));
    }
  }
  if (label.Shown().truncated) return report("cut text");
  // A text that was made for a size of its own and had to shrink below what a player can read in
  // its box, or is drawn that small by the scale of what holds it, as a card shown smaller than
  // its own size is; one that was made that small is meant.
  const float shrunk = label.FontSize() * label.Shown().scale;
  if (label.Shown().scale < 1 && shrunk < kSmallestReadable) {
    return report(fmt::format("text shrunk from {:.0f} to {:.0f} to fit its {:.0f}x{:.0f} box",
                              label.FontSize(), shrunk, label.GetNode().Size().x,
                              label.GetNode().Size().y));
  }
  if (IsDialogTitle(label) && label.Shown().scale < kLeastTitleScale) {
    return report(fmt::format("title shrunk from {:.0f} to {:.0f} to fit its ribbon",
                              label.FontSize(), shrunk));
  }
  const float scale = DrawnScale(label.GetNode());
  if (scale < 1 - kUnitSlack && shrunk * scale < kSmallestReadable) {
    return report(fmt::format("text of size {:.0f} drawn at {:.0f} by the {:.2f} scale it lies in",
                              shrunk, shrunk * scale, scale));
  }
  if (const float past = PastRibbon(label); past > kSlack) {
    return report(fmt::format("text spills {:.0f} past the face of its ribbon", past));
  }
  if (const float into = IntoPillEnd(label); into > kSlack) {
    return report(fmt::format("text runs {:.0f} into the rounded end of its plate", into));
  }
  if (const float into = IntoButtonFace(label); into > kSlack) {
    return report(fmt::format("text runs {:.0f} into the end of its button", into));
  }
  const Vec2 over = Overflow(label);
  if (label.Overflow() == TextOverflow::kVisible && std::max(over.x, over.y) > kSlack) {
    const Vec2 size = label.GetNode().Size();
    std::vector<std::string> by;
    if (over.x > kSlack) by.push_back(fmt::format("{:.0f} in width", over.x));
    if (over.y > kSlack) by.push_back(fmt::format("{:.0f} in height", over.y));
    report(fmt::format("text spills out of its {:.0f}x{:.0f} box by {}", size.x, size.y,
                       fmt::join(by, " and ")));
  }
}

// --- Numbers and words of the language ---

struct ForeignForm {
  Regex form;
  std::string what;
};

// A mark of numbers and what it is called.
struct Mark {
  char sign;
  std::string_view name;

  std::string Pattern() const { return sign == '.' ? R"(\.)" : std::string(1, sign); }
};

// Of a language whose numbers have `decimal` and `thousands` for their marks: decimals and
// thousands written with the other language's marks, which are the same two swapped. The decimals
// have one or two places, so that neither a version ("1.0.3") nor a date ("31.12.") is one, and
// the thousands begin with their first digit, so that "0.125" is a decimal.
std::vector<ForeignForm> OtherMarks(Mark decimal, Mark thousands) {
  return {
      {Regex(fmt::format(R"((?<![\d.,])\d+{0}\d{{1,2}}(?![\d{0}]))", thousands.Pattern())),
       fmt::format("a decimal {}", thousands.name)},
      {Regex(
           fmt::format(R"((?<![\d.,])[1-9]\d{{0,2}}({0}\d{{3}})+(?![\d{0}]))", decimal.Pattern())),
       fmt::format("thousands marked with {}s", decimal.name)},
  };
}

// A whole number of four digits or more whose thousands are not marked, as "x2000", "4518 / 5060"
// or "Upgrade 32000". Last, since a unit or an abbreviation says more. A code such as "F4241" is no
// amount, nor are the parts of a time ("12:30"), a date ("12/31/2024", "31.12.2024") or a version;
// a count such as "x2000" is.
ForeignForm LongNumber(std::string_view marks) {
  return {Regex(R"((?<![\d.,:]|[A-WYZa-wyz]|\d/)\d{4,}(?![\d.,:]))"),
          fmt::format("a long number without thousands {}", marks)};
}

// What German writes otherwise: "1,5", "50 %", "7.430", "2.000", "100.000", "4 Min. 10 Sek.",
// "St. 5", "31.12.2024". Dates, times and versions ("31.12.", "12:30", "1.0.3") are none of these.
const std::vector<ForeignForm>& EnglishForms() {
  static const std::vector<ForeignForm> forms = [] {
    // Month or day first with slashes and a year, "12/31/2024"; without a year it may be a count
    // of a goal, "10/12".
    std::vector<ForeignForm> found = {
        {Regex(R"((?<![\d/])\d{1,2}/\d{1,2}/\d{2,4}(?![\d/]))"), "an English date"}};
    std::ranges::move(OtherMarks({',', "comma"}, {'.', "point"}), std::back_inserter(found));
    found.insert(
        found.end(),
        {
            {Regex(R"(\d%)"), "a percent sign without a space before it"},
            {Regex(R"((?<![\w.,])\d+[KkM](?!\w))"), "an English abbreviation of a count"},
            {Regex(R"((?<![\w.,])\d+[smhd](?!\w))"), "an English unit of time"},
            {Regex(R"(\d\s?/\s?[smhd](?!\w))"), "an English unit of time"},
            {Regex(R"(\d\s(Std|Min|Sek)(?![\w.]))"), "a German unit of time without its point"},
            {Regex(R"((?<!\w)Lv\.?\s?\d)"), "an English level"},
            // A line may break at a plain space, and leave a number at the end of one line and
            // its unit at the start of the next; German sets them apart by a space that no line
            // breaks at.
            {Regex(R"(\d (%|Std\.|Min\.|Sek\.|Tag|Tage|Tagen)(?![\wäöüß]))"),
             "a number parted from its unit by a space a line may break at"},
            LongNumber("points"),
        });
    return found;
  }();
  return forms;
}

// What English writes otherwise: "1.5", "50%", "32,000", "2,400", "12/31/2024".
const std::vector<ForeignForm>& GermanForms() {
  static const std::vector<ForeignForm> forms = [] {
    // Day first with points and a year, "31.12.2024"; "1.0.3" is a version.
    std::vector<ForeignForm> found = {
        {Regex(R"((?<![\d.])\d{1,2}\.\d{1,2}\.\d{4}(?![\d.]))"), "a German date"}};
    std::ranges::move(OtherMarks({'.', "point"}, {',', "comma"}), std::back_inserter(found));
    found.push_back({Regex(R"(\d\s%)"), "a space before a percent sign"});
    found.push_back(LongNumber("commas"));
    return found;
  }();
  return forms;
}

// The English texts of the text table that say something else in German. Copied, since the table
// goes with the game that loaded it.
std::set<std::string, std::less<>> TranslatedEnglish() {
  std::set<std::string, std::less<>> english;
  std::set<std::string_view> german;
  for (const ConfKey& row : ConfKey::array()) {
    const std::string_view in_english = row.English;
    const std::string_view in_german = row.German;
    german.insert(in_german);
    // Words of one or two letters, and texts without a letter, are the same in both.
    const auto letters = std::ranges::count_if(in_english, [](char c) { return std::isalpha(c); });
    if (letters > 2 && !in_german.empty() && in_german != in_english) english.emplace(in_english);
  }
  // Where German takes the English word for one thing, it is German there.
  for (const std::string_view text : german) {
    if (const auto same = english.find(text); same != english.end()) english.erase(same);
  }
  return english;
}

// The words of the sample names that German writes otherwise, such as "Ravens" of "Silver Ravens",
// each alone: a sample shortened to one word is as English as the whole name.
const std::vector<std::pair<Regex, std::string>>& EnglishSampleWords() {
  static const std::vector<std::pair<Regex, std::string>> words = [] {
    std::vector<std::pair<Regex, std::string>> found;
    for (const sandbox::SampleText& name : sandbox::kSampleNames) {
      const std::string_view german = name.german;
      const std::vector<std::string_view> english = Split(name.english, ' ');
      // A name that German keeps in part, as "Edric der Kühne", is a person's: its other words
      // ("Bold") are words of every English text.
      const std::vector<std::string_view> german_words = Split(german, ' ');
      if (std::ranges::any_of(english, [&](std::string_view word) {
            return std::ranges::find(german_words, word) != german_words.end();
          })) {
        continue;
      }
      for (const std::string_view word : english) {
        if (word.size() < 4 || german.find(word) != german.npos) continue;
        found.emplace_back(Regex(fmt::format(R"((?<!\w){}(?!\w))", word)), std::string(word));
      }
    }
    return found;
  }();
  return words;
}

void CheckGermanText(const Label& label, const std::set<std::string, std::less<>>& english,
                     Problems& problems) {
  const std::string text = label.PlainText();
  const auto report = [&](std::string_view what, std::string_view part) {
    problems.push_back(fmt::format("{} in German in {}: \"{}\" in \"{}\"", what,
                                   PathOf(label.GetNode()), part, text));
  };
  if (english.contains(Trim(text))) return report("an English text", Trim(text));
  // The sandbox's world names its sample alliances and players in German too.
  for (const sandbox::SampleText& name : sandbox::kSampleNames) {
    if (text.find(name.english) != text.npos) return report("an English sample name", name.english);
  }
  for (const auto& [word, written] : EnglishSampleWords()) {
    if (word.IsMatch(text)) return report("an English sample name", written);
  }
  for (const auto& [form, what] : EnglishForms()) {
    if (const auto part = form.Find(text)) return report(what, *part);
  }
}

void CheckEnglishText(const Label& label, Problems& problems) {
  const std::string text = label.PlainText();
  for (const auto& [form, what] : GermanForms()) {
    if (const auto part = form.Find(text)) {
      return problems.push_back(fmt::format("{} in English in {}: \"{}\" in \"{}\"", what,
                                            PathOf(label.GetNode()), *part, text));
    }
  }
}

// --- Buttons ---

// Inside its clips, but not those that end at the screen's edges, which cut as the edge does.
Rect ClippedByMasks(const Node& node) {
  Rect clip = ClipOf(node);
  const Rect screen = ScreenRect();
  for (const int axis : {0, 1}) {
    if (clip.min[axis] <= screen.min[axis] + kSlack) clip.min[axis] = -kUnbounded;
    if (clip.max[axis] >= screen.max[axis] - kSlack) clip.max[axis] = kUnbounded;
  }
  return Intersection(node.CanvasRect(), clip);
}

// In canvas space, where the lines of the text are drawn, which may be less than its box.
Rect TextRect(const Label& label) {
  const Node& node = label.GetNode();
  const PlacedText placed{label.Shown(), node.LocalRect(), label.Alignment()};
  Rect text{{0, 0}, {-1, -1}};
  for (const TextLine& line : placed.layout.lines) {
    const Vec2 corner = placed.CornerOf(line);
    text = Union(text, node.ToCanvas().Apply(
                           Rect{corner - Vec2(0, line.Height()), corner + Vec2(line.width, 0)}));
  }
  return text;
}

// Where the button's pictures are, inside their clips: not its hit area, which may be larger.
Rect PictureOf(const Node& button) {
  Rect picture{{0, 0}, {-1, -1}};
  const auto visit = [&](const auto& self, const Node& node) -> void {
    if (!node.IsActiveInTree() || ShownAlpha(node) <= 0) return;
    if (&node != &button && node.Peek<Control>()) return;
    for (const auto& component : node.PeekComponents()) {
      const auto* graphic = dynamic_cast<const Graphic*>(component.get());
      if (!graphic || !graphic->IsRunning() || graphic->Alpha() <= 0) continue;
      if (dynamic_cast<const HitArea*>(graphic)) continue;
      const auto* label = dynamic_cast<const Label*>(graphic);
      if (label && label->Text().empty()) continue;
      const Rect drawn = ClippedByMasks(node);
      picture = Union(picture, label ? Intersection(drawn, TextRect(*label)) : drawn);
    }
    for (const auto& child : node.PeekChildren()) self(self, *child);
  };
  visit(visit, button);
  return picture;
}

const Node* ScrollViewAround(const Node& node) {
  for (const Node* at = node.PeekParent(); at; at = at->PeekParent()) {
    if (at->Peek<ScrollView>()) return at;
  }
  return nullptr;
}

// Covers half the screen or more.
bool IsCatcher(const Node& node) {
  const Rect part = Intersection(node.CanvasRect(), ScreenRect());
  if (IsEmpty(part)) return false;
  const Vec2 size = part.max - part.min;
  return size.x * size.y >= ScreenSize().x * ScreenSize().y / 2;
}

// A button's words nearer than `text_room` to the screen's side, where its picture, words and
// all, stands nearer than `near`: as a tab against the side in a strip as wide as the screen, or
// a caption that runs wider than its icon.
void CheckTextRoom(const Node& button, const Rect& picture, float near, float text_room,
                   Problems& problems) {
  const Rect screen = ScreenRect();
  // A bar as wide as the screen places its words as it likes.
  if (picture.max.x - picture.min.x >= (screen.max.x - screen.min.x) / 2) return;
  const float picture_left = picture.min.x - screen.min.x;
  const float picture_right = screen.max.x - picture.max.x;
  if (std::min(picture_left, picture_right) >= near) return;
  for (const Ref<Label>& label : AllShown<Label>(const_cast<Node&>(button))) {
    if (label->PlainText().empty()) continue;
    const Rect text = DrawnText(*label);
    if (IsEmpty(text)) continue;
    const float left = text.min.x - screen.min.x;
    const float right = screen.max.x - text.max.x;
    const float room = std::min(left, right);
    // Past the edge it is cut, which the check of cut texts tells.
    if (room < 0 || room >= text_room) continue;
    problems.push_back(fmt::format("text {:.0f} from the screen's {} edge in {}: \"{}\"", room,
                                   left < right ? "left" : "right", PathOf(label->GetNode()),
                                   label->PlainText()));
  }
}

void CheckOnScreen(const Control& control, Problems& problems) {
  const Node& node = control.GetNode();
  // What lies in a list or on a map is brought in by dragging.
  if (ScrollViewAround(node)) return;
  const Rect picture = PictureOf(node);
  if (IsEmpty(picture)) return;
  const Rect screen = ScreenRect();
  const Vec2 size = picture.max - picture.min;
  const Vec2 before = screen.min - picture.min;
  const Vec2 after = picture.max - screen.max;
  // What is as wide as the screen may bleed past its edges.
  const float off_x = size.x < screen.max.x - screen.min.x ? std::max(before.x, after.x) : 0;
  const float off_y = size.y < screen.max.y - screen.min.y ? std::max(before.y, after.y) : 0;
  if (std::max(off_x, off_y) <= kSlack) {
    const size_t found = problems.size();
    if (dynamic_cast<const Toggle*>(&control)) {
      CheckTextRoom(node, picture, kLeastButtonRoom, kLeastTextRoom, problems);
    }
    if (problems.size() == found) {
      CheckTextRoom(node, picture, kLeastEdgeRoom, kLeastEdgeRoom, problems);
    }
    return;
  }
  // Mostly off, it is sliding in or out, as the bars do when the map hides them.
  if (off_x > size.x / 2 || off_y > size.y / 2) return;
  problems.push_back(fmt::format("button {} lies {:.0f} off the screen's {} edge", PathOf(node),
                                 std::max(off_x, off_y),
                                 off_x >= off_y ? (before.x > after.x ? "left" : "right")
                                                : (before.y > after.y ? "bottom" : "top")));
}

bool Contains(const Rect& outer, const Rect& inner) {
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
         inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

// Whether a graphic there draws anything, rather than only catching presses.
bool Draws(const Node& node) {
  if (ShownAlpha(node) <= 0) return false;
  for (const auto& component : node.PeekComponents()) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    if (!graphic || !graphic->IsRunning() || graphic->Alpha() <= 0) continue;
    if (dynamic_cast<const HitArea*>(graphic)) continue;
    const auto* image = dynamic_cast<const Image*>(graphic);
    if (!image || image->GetSprite() || image->Tint().a > 0) return true;
  }
  return false;
}

void CheckUncovered(const Control& control, Problems& problems) {
  const Node& node = control.GetNode();
  const Ref<Graphic> graphic = control.TargetGraphic();
  if (!control.IsInteractable() || !graphic || !graphic->IsRaycastTarget()) return;
  const Rect rect = UnclippedPart(node);
  const Rect part = Intersection(rect, ScreenRect());
  if (IsEmpty(part)) return;
  const Node& window = LayerManager::WindowOf(node);
  const Node* list = ScrollViewAround(node);
  int points = 0;
  int covered = 0;
  int in_view = 0;  // Not hidden by an upper window.
  bool middle_covered = false;
  Ref<Node> cover;
  Ref<Node> cover_hit;
  for (const float y : {0.1F, 0.3F, 0.5F, 0.7F, 0.9F}) {
    for (const float x : {0.1F, 0.3F, 0.5F, 0.7F, 0.9F}) {
      ++points;
      const Vec2 point = CanvasToScreen(part.min + (part.max - part.min) * Vec2(x, y));
      const Ref<Node> hit = Raycast(point);
      // An upper window that hides this one.
      if (hit && &LayerManager::WindowOf(*hit) != &window) continue;
      ++in_view;
      // A part of the button.
      if (!hit || hit->IsWithin(node) || node.IsWithin(*hit)) continue;
      // What has no use for a press lets it through to the button.
      const Ref<Node> handler = FindHandler(hit, PointerEvent::kClick);
      if (handler && node.IsWithin(*handler)) continue;
      const Node& other = handler ? *handler : *hit;
      // A smaller button laid on this one, as an item's icon is on the item, is meant; so is a
      // catcher that stops every press while a menu or an effect shows.
      if (Contains(rect, UnclippedPart(other)) || IsCatcher(other)) continue;
      // A list scrolls its rows under the bars around it.
      if (list && !other.IsWithin(*list)) continue;
      ++covered;
      if (x == 0.5F && y == 0.5F) middle_covered = true;
      if (!cover) {
        cover = handler ? handler : hit;
        cover_hit = hit;
      }
    }
  }
  // Under a picture that hides all of it that an upper window leaves in view, a player sees no
  // button at all; an unseen area over all of it, beside it in the same group, takes its presses
  // on purpose.
  if (covered > 0 && covered == in_view &&
      (Draws(*cover_hit) || cover->PeekParent() == node.PeekParent())) {
    return;
  }
  const double share = static_cast<double>(covered) / points;
  if (!middle_covered && share <= kMostCovered) return;
  problems.push_back(fmt::format("button {} is {:.0f}% covered by the hit area of {}{}",
                                 PathOf(node), share * 100, PathOf(*cover),
                                 middle_covered ? ", its middle too" : ""));
}

// --- Contrast ---

struct Sample {
  double with_text = 0;
  double without = 0;
};

// The box of the text, in pixels of the pictures.
PixelRect PixelsOf(const Label& label, const Bitmap& picture) {
  const Rect clip = Intersection(UnclippedPart(label.GetNode()), ScreenRect());
  const Rect box = Intersection(TextRect(label), clip);
  if (IsEmpty(box)) return {};
  const Vec2 pixels_per_unit = Vec2(picture.Width(), picture.Height()) / ScreenSize();
  const Vec2 low = CanvasToScreen(box.min) * pixels_per_unit;
  const Vec2 high = CanvasToScreen(box.max) * pixels_per_unit;
  const int left = std::max(0, static_cast<int>(std::floor(low.x)));
  const int right = std::min(picture.Width(), static_cast<int>(std::ceil(high.x)));
  const int top = std::max(0, picture.Height() - static_cast<int>(std::ceil(high.y)));
  const int bottom = std::min(picture.Height(), picture.Height() - static_cast<int>(low.y));
  return {left, top, right - left, bottom - top};
}

// The contrast of the strokes, the pixels that the text changed most, to what they were. An outline
// is a part of the strokes.
std::optional<double> StrokeContrast(const Label& label, const Bitmap& with_text,
                                     const Bitmap& without) {
  std::vector<Sample> samples;
  const PixelRect box = PixelsOf(label, with_text);
  for (int y = box.y; y < box.y + box.height; ++y) {
    for (int x = box.x; x < box.x + box.width; ++x) {
      samples.push_back({Luminance(with_text.At(x, y)), Luminance(without.At(x, y))});
    }
  }
  const auto change = [](const Sample& it) { return ContrastRatio(it.with_text, it.without); };
  const size_t strokes = static_cast<size_t>(samples.size() * kStrokeShare);
  // Too small to tell.
  if (strokes < 4) return std::nullopt;
  std::ranges::nth_element(samples, samples.begin() + strokes, std::greater{}, change);
  double sum = 0;
  for (size_t i = 0; i < strokes; ++i) sum += change(samples[i]);
  return sum / strokes;
}

// The labels that nothing later drawn lies over, such as another window, which may dim them on
// purpose, or a panel that hides them.
std::vector<Ref<Label>> Uncovered(std::vector<Ref<Label>> labels) {
  DrawOrder order;
  const std::span<const DrawOrder::Entry> entries = order.Collect(Service<Scene>().Root());
  std::map<const Graphic*, size_t> places;
  for (size_t i = 0; i < entries.size(); ++i) places.emplace(entries[i].graphic, i);
  std::erase_if(labels, [&](const Ref<Label>& label) {
    const auto place = places.find(label.Get());
    if (place == places.end()) return true;
    const Node& node = label->GetNode();
    const Rect part = Intersection(UnclippedPart(node), ScreenRect());
    const Vec2 middle = (part.min + part.max) * 0.5F;
    for (size_t i = place->second + 1; i < entries.size(); ++i) {
      const DrawOrder::Entry& entry = entries[i];
      const Node& above = entry.graphic->GetNode();
      if (dynamic_cast<const Label*>(entry.graphic) || above.IsWithin(node) ||
          entry.state.alpha <= 0 || !Draws(above)) {
        continue;
      }
      const Rect rect = Intersection(above.CanvasRect(), entry.state.clip);
      if (middle.x >= rect.min.x && middle.x <= rect.max.x && middle.y >= rect.min.y &&
          middle.y <= rect.max.y) {
        return true;
      }
    }
    return false;
  });
  return labels;
}

// --- Covered and cut texts ---

// Of a text, the share that may lie under something else before a player misses its words; of an
// amount none, since a digit hidden changes what it says.
constexpr double kMostHidden = 0.15;
constexpr double kMostHiddenOfAnAmount = 0;
// Of a heading, a few words whose every letter is read, hardly any.
constexpr double kMostHiddenOfAHeading = 0.05;

// Digits with their marks and at most a count's "x", as "21.286", "x10" or "4/5".
bool IsAmount(std::string_view text) {
  return std::ranges::any_of(text, [](char c) { return c >= '0' && c <= '9'; }) &&
         std::ranges::none_of(
             text, [](char c) { return std::isalpha(static_cast<unsigned char>(c)) && c != 'x'; });
}

// The points at which a text is tried, across its lines and down them.
constexpr int kAcross = 16;
constexpr int kDown = 3;

// What hides whatever lies under it where it lies: a panel, a band, a plain rectangle or the face
// of a button, as opaque as a text. Pictures such as icons and effects are cut out around their
// figures, and lie over texts on purpose.
bool IsOpaqueCover(const DrawOrder::Entry& entry) {
  const auto* image = dynamic_cast<const Image*>(entry.graphic);
  if (!image || entry.state.alpha < kOpaque || image->Alpha() < kOpaque) return false;
  const Node& node = image->GetNode();
  if (!Draws(node)) return false;
  const std::shared_ptr<Sprite>& sprite = image->GetSprite();
  if (!sprite) return true;
  const Control* control = node.Peek<Control>();
  // The slot that an item lies in is as solid as a panel, though drawn whole.
  const bool slot = sprite->name.starts_with("reward_slot_") || sprite->name.starts_with("slot_");
  if (!slot && !sprite->HasBorder() && !(control && control->TargetGraphic().Get() == image)) {
    return false;
  }
  // A frame drawn around something, hollow in its middle, hides nothing there.
  if (!sprite->texture) return true;
  const Bitmap& pixels = sprite->texture->Pixels();
  const int x = sprite->region.x + sprite->region.width / 2;
  const int y = sprite->region.y + sprite->region.height / 2;
  constexpr uint8_t kSolid = 128;
  return x < 0 || y < 0 || x >= pixels.Width() || y >= pixels.Height() ||
         pixels.At(x, y).a >= kSolid;
}

// Where a cover is drawn, inside its clip: the lines of a text, or the whole of anything else.
Rect CoverRect(const DrawOrder::Entry& entry) {
  if (const auto* label = dynamic_cast<const Label*>(entry.graphic)) {
    return Intersection(TextRect(*label), entry.state.clip);
  }
  return Intersection(entry.graphic->GetNode().CanvasRect(), entry.state.clip);
}

// A text drawn over another, whose words then run into each other's, even while one fades.
bool IsTextCover(const DrawOrder::Entry& entry) {
  constexpr float kLegible = 0.5F;
  const auto* label = dynamic_cast<const Label*>(entry.graphic);
  return label && entry.state.alpha * label->Alpha() >= kLegible &&
         label->GetNode().IsActiveInTree() && !label->PlainText().empty();
}

// A glow, a light or a selection laid over a card to mark it, through which it shows.
bool IsHighlight(const Node& node) {
  for (const Node* at = &node; at; at = at->PeekParent()) {
    const std::string& name = at->Name();
    for (const std::string_view mark : {"Effect", "Light", "Select", "Glow", "Shine"}) {
      if (name.find(mark) != name.npos) return true;
    }
    if (at->Peek<Control>()) break;
  }
  return false;
}

// The same words drawn again over a text, as a title drawn twice for depth.
bool IsShadowOf(const DrawOrder::Entry& entry, const Label& label) {
  const auto* other = dynamic_cast<const Label*>(entry.graphic);
  return other && other->PlainText() == label.PlainText();
}

// What lies on the open screen's map, which the player pans under the bars around it; and what
// the screen lays over its map in a container of the map's name, as the city's count-downs, which
// go with their buildings but keep their size as the map zooms.
const Node* MapAround(const Node& node) {
  const Ref<ScreenMoveCtl>& map = GlobalConstants::Instance().ScreenMoveCtl;
  if (!map || !map->TargetTf()) return nullptr;
  const Node& target = *map->TargetTf();
  if (node.IsWithin(target)) return &target;
  const Node& window = LayerManager::WindowOf(node);
  const Ref<Node> screens = LayerManager::GetLayerContainer(LayerType::ScreenLayer);
  const bool over_the_map = screens && window.PeekParent() == screens.Get() &&
                            &window != &LayerManager::WindowOf(target) &&
                            window.Name() == target.Name();
  return over_the_map ? &target : nullptr;
}

bool Inside(const Rect& rect, Vec2 point) {
  return point.x >= rect.min.x && point.x <= rect.max.x && point.y >= rect.min.y &&
         point.y <= rect.max.y;
}

// The shown part of a text: its lines, inside its clips and the screen.
Rect ShownTextRect(const Label& label) {
  return Intersection(TextRect(label), Intersection(ClipOf(label.GetNode()), ScreenRect()));
}

// A panel that slides in over its window and away again, as a drawer does, such as the enemy that
// the war's team editor slides over its lists: what it hides whole, a player sees as the panel.
bool IsDrawer(const Node& node, const Node& window) {
  for (const Node* at = &node; at && at != &window; at = at->PeekParent()) {
    if (at->Peek<UTweenPosition>()) return true;
  }
  return false;
}

// A button that stands over the map by itself, as the side columns' and the ways to other maps
// do, not on a bar along an edge nor in a window opened over the screen: where the map stands,
// what it covers there is hidden from a player who reads the map.
bool FloatsOverTheMap(const Node& above, const Node& map, std::span<const DrawOrder::Entry> all) {
  // The season maps, whose chapters a player finds by their names, and the city, whose buildings
  // he finds by theirs and their levels.
  constexpr std::array<std::string_view, 2> kNamedMaps = {"Screen_WorldMap", "Screen_Home"};
  const std::string& name = LayerManager::WindowOf(map).Name();
  if (std::ranges::none_of(kNamedMaps,
                           [&](std::string_view each) { return name.starts_with(each); })) {
    return false;
  }
  const Node& window = LayerManager::WindowOf(above);
  const Ref<Node> face = LayerManager::GetLayerContainer(LayerType::FaceLayer);
  if (&window != &LayerManager::WindowOf(map) && !(face && above.IsWithin(*face))) return false;
  const Node* button = &above;
  while (button && button != &window && !button->Peek<Button>()) button = button->PeekParent();
  if (!button || button == &window || button->IsWithin(map)) return false;
  // A panel of its own window under its middle is the bar that it stands on; what lies on the map,
  // such as a chapter's plate, moves under it.
  const Vec2 middle = button->CanvasRect().Center();
  return std::ranges::none_of(all, [&](const DrawOrder::Entry& entry) {
    const Node& under = entry.graphic->GetNode();
    return !under.IsWithin(*button) && !under.IsWithin(map) &&
           &LayerManager::WindowOf(under) == &window && IsOpaqueCover(entry) &&
           Inside(CoverRect(entry), middle);
  });
}

// Whether what a window draws leaves the screen around it, as a dialog's or a pop-up's does and a
// page's does not: as the toasts judge it.
bool LeavesTheScreenAround(const Node& window, std::span<const DrawOrder::Entry> all) {
  Rect extent{{0, 0}, {-1, -1}};
  for (const DrawOrder::Entry& entry : all) {
    const Node& node = entry.graphic->GetNode();
    if (entry.state.alpha <= 0 || !node.IsWithin(window) || !Draws(node)) continue;
    extent = Union(extent, Intersection(CoverRect(entry), ScreenRect()));
  }
  return IsEmpty(extent) || !FillsTheScreen(extent.max - extent.min, ScreenSize());
}

// A message line that rises over a dialog hides its words from a player while it passes; over a
// page or a screen it passes as their life goes on under it, but for their headings.
bool IsMessageOverWords(const Node& above, const Label& label, const Node& window,
                        std::span<const DrawOrder::Entry> all) {
  const Ref<Node> windows = LayerManager::GetLayerContainer(LayerType::WindowLayer);
  const Ref<Node> screens = LayerManager::GetLayerContainer(LayerType::ScreenLayer);
  const bool in_windows = windows && window.PeekParent() == windows.Get();
  if (!in_windows && !(screens && window.PeekParent() == screens.Get())) return false;
  for (const Node* at = &above; at; at = at->PeekParent()) {
    if (at->Peek<ToastLine>()) {
      return IsHeading(label) || (in_windows && LeavesTheScreenAround(window, all));
    }
  }
  return false;
}

// A window shown over the screen that dims nothing beneath it, such as the chosen building's row of
// actions: the face stays in use beside it, and what of the face its buttons lie over is hidden.
bool FloatsOverTheFace(const Node& above) {
  const Node& window = LayerManager::WindowOf(above);
  const Node* button = &above;
  while (button && button != &window && !button->Peek<Control>()) button = button->PeekParent();
  if (!button || button == &window) return false;
  WindowNavigator& windows = WindowManager::Navigator();
  return std::ranges::any_of(windows.ActiveWindows(), [&](int id) {
    const Ptr<WindowData> data = windows.GetWindowData(id);
    return data->IsClear && !data->HasModal && data->Content &&
           data->Content->ViewRoot().Get() == &window;
  });
}

void CheckCovered(const Label& label, std::span<const DrawOrder::Entry> later,
                  std::span<const DrawOrder::Entry> all, Problems& problems) {
  const Rect text = ShownTextRect(label);
  if (IsEmpty(text)) return;
  const Node& node = label.GetNode();
  const Node& window = LayerManager::WindowOf(node);
  std::vector<bool> hidden(kAcross * kDown);
  const Node* first_cover = nullptr;
  const Node* moving = ScrollViewAround(node);
  const Node* map = moving ? nullptr : MapAround(node);
  if (!moving) moving = map;
  const Ref<Node> face = LayerManager::GetLayerContainer(LayerType::FaceLayer);
  const bool on_the_face = face && node.IsWithin(*face);
  for (const DrawOrder::Entry& entry : later) {
    const Node& above = entry.graphic->GetNode();
    if (above.IsWithin(node) || !above.IsActiveInTree()) continue;
    // Another window or a tip lies over this one on purpose, and a list or a map moves what it
    // holds under the bars around it; but a button over the map hides a name, and a message over
    // a dialog its words.
    const bool beside =
        &LayerManager::WindowOf(above) != &window || (moving && !above.IsWithin(*moving));
    const bool message = beside && IsMessageOverWords(above, label, window, all);
    const bool over_the_face = beside && on_the_face && FloatsOverTheFace(above);
    if (beside && !map && !message && !over_the_face) continue;
    if (!IsOpaqueCover(entry) && !IsTextCover(entry)) continue;
    if (IsHighlight(above) || IsShadowOf(entry, label)) continue;
    const Rect cover = CoverRect(entry);
    if (IsEmpty(Intersection(cover, text))) continue;
    if (beside && !message && !over_the_face && !FloatsOverTheMap(above, *map, all)) continue;
    if (IsOpaqueCover(entry) && IsDrawer(above, window) && Contains(cover, text)) return;
    for (int y = 0; y < kDown; ++y) {
      for (int x = 0; x < kAcross; ++x) {
        const Vec2 point =
            text.min + (text.max - text.min) * Vec2((x + 0.5F) / kAcross, (y + 0.5F) / kDown);
        if (!Inside(cover, point)) continue;
        hidden[y * kAcross + x] = true;
        if (!first_cover) first_cover = &above;
      }
    }
  }
  const double share =
      static_cast<double>(std::ranges::count(hidden, true)) / static_cast<double>(hidden.size());
  // A title, also that of a row of a list, as its heading.
  const bool heading = IsHeading(label) || node.Name().ends_with("Title");
  const double allowed = IsAmount(label.PlainText()) ? kMostHiddenOfAnAmount
                         : heading                   ? kMostHiddenOfAHeading
                                                     : kMostHidden;
  if (share <= allowed) return;
  problems.push_back(fmt::format("text {:.0f}% covered by {} in {}: \"{}\"", share * 100,
                                 PathOf(*first_cover), PathOf(node), label.PlainText()));
}

// How far a rectangle reaches past each edge of another, none where it does not: left, bottom,
// right, top.
std::array<float, 4> Past(const Rect& inner, const Rect& outer) {
  return {outer.min.x - inner.min.x, outer.min.y - inner.min.y, inner.max.x - outer.max.x,
          inner.max.y - outer.max.y};
}

constexpr std::array<const char*, 4> kEdges = {"left", "bottom", "right", "top"};

void CheckCut(const Label& label, Problems& problems) {
  const Node& node = label.GetNode();
  const Rect text = TextRect(label);
  if (IsEmpty(text)) return;
  const Rect screen = ScreenRect();
  const Rect clip = ClipOf(node);
  const std::array<float, 4> past_clip = Past(text, clip);
  const std::array<float, 4> past_screen = Past(text, screen);
  const Vec2 size = text.max - text.min;
  // How far the lists around it can still move their content to bring in what lies past each
  // edge of their viewports, where those edges are the clip's.
  std::array<float, 4> can_bring{};
  for (const Node* at = node.PeekParent(); at; at = at->PeekParent()) {
    const ScrollView* list = at->Peek<ScrollView>();
    if (!list) continue;
    const Rect view = list->Viewport()->CanvasRect();
    for (const Axis axis : {kHorizontal, kVertical}) {
      if (!list->Scrolls(axis)) continue;
      const float spare = list->ContentLength(axis) * DrawnScale(*list->Viewport()) -
                          (view.max[axis] - view.min[axis]);
      if (spare <= 0) continue;
      // At 0 the left or bottom end is in view, and all that is left to bring lies past the
      // other end.
      const float low = list->Fraction(axis) * spare;
      if (std::abs(clip.min[axis] - view.min[axis]) < kSlack) can_bring[axis] = low;
      if (std::abs(clip.max[axis] - view.max[axis]) < kSlack) can_bring[axis + 2] = spare - low;
    }
  }
  for (int edge = 0; edge < 4; ++edge) {
    const int axis = edge % 2;
    const float cut = std::max(past_clip[edge], past_screen[edge]);
    if (cut <= kSlack) continue;
    const bool by_screen = past_screen[edge] >= past_clip[edge] - kSlack;
    // What lies on a list that scrolls far enough comes into view, also where the list runs on to
    // the screen's edge.
    if (can_bring[edge] >= cut - kSlack) continue;
    if (by_screen) {
      // Wholly off, it is sliding in or out, or a page beside the shown one; on a map, the
      // player pans to it.
      if (cut >= size[axis] - kSlack || MapAround(node)) continue;
      problems.push_back(fmt::format("text cut {:.0f} by the screen's {} edge in {}: \"{}\"", cut,
                                     kEdges[edge], PathOf(node), label.PlainText()));
    } else {
      problems.push_back(fmt::format("text {} {:.0f} by the {} edge of its clip in {}: \"{}\"",
                                     cut >= size[axis] - kSlack ? "hidden" : "cut", cut,
                                     kEdges[edge], PathOf(node), label.PlainText()));
    }
    return;
  }
}

// --- Neighbours ---

// Two texts side by side on a line are read as two things from this far apart, in a share of the
// smaller one's size; nearer than that, but farther than the parts of one phrase set in two texts
// ("Aktiv" and "19 Tage"), they look like two captions that nearly touch.
constexpr float kPhraseSpace = 0.4F;
constexpr float kApart = 0.75F;

// Words, not a count, a mark or a unit beside what it counts ("St." and "5", "Optionen" and "2").
bool IsWords(std::string_view text) {
  constexpr int kLeastLetters = 3;
  const std::string valid = utf8::replace_invalid(text);
  int letters = 0;
  for (auto at = valid.begin(); at != valid.end();) {
    if (std::iswalpha(static_cast<wint_t>(utf8::next(at, valid.end())))) ++letters;
  }
  return letters >= kLeastLetters && text.find('.') == text.npos;
}

void CheckNeighbours(const std::vector<Ref<Label>>& labels, Problems& problems) {
  struct Placed {
    const Label* label;
    Rect rect;
    float size;
    const Node* window;
    const Node* list;
  };
  std::vector<Placed> placed;
  for (const Ref<Label>& label : labels) {
    const Node& node = label->GetNode();
    if (!IsWords(label->PlainText()) || label->Alpha() * ShownAlpha(node) < kOpaque) continue;
    const Rect rect = ShownTextRect(*label);
    if (IsEmpty(rect)) continue;
    placed.push_back({label.Get(), rect,
                      label->FontSize() * label->Shown().scale * DrawnScale(node),
                      &LayerManager::WindowOf(node), ScrollViewAround(node)});
  }
  for (size_t i = 0; i < placed.size(); ++i) {
    for (size_t j = i + 1; j < placed.size(); ++j) {
      const Placed& a = placed[i];
      const Placed& b = placed[j];
      // A list moves its rows under and past what stands around it, as a menu that drops over it.
      if (a.window != b.window || a.list != b.list) continue;
      const float shared_height =
          std::min(a.rect.max.y, b.rect.max.y) - std::max(a.rect.min.y, b.rect.min.y);
      const float lower = std::min(a.rect.max.y - a.rect.min.y, b.rect.max.y - b.rect.min.y);
      // On one line: sharing at least half of the lower one's height.
      if (shared_height < lower * 0.5F) continue;
      const float gap = std::max(a.rect.min.x - b.rect.max.x, b.rect.min.x - a.rect.max.x);
      const float size = std::min(a.size, b.size);
      if (gap <= kPhraseSpace * size || gap >= kApart * size) continue;
      const bool a_first = a.rect.min.x < b.rect.min.x;
      const Placed& left = a_first ? a : b;
      const Placed& right = a_first ? b : a;
      // A caption that ends in a colon leads on to what follows it: "Room:" and its name.
      if (Trim(left.label->PlainText()).ends_with(':')) continue;
      problems.push_back(fmt::format(
          "texts {:.0f} apart, too near to read as two, in {} and {}: \"{}\" and \"{}\"", gap,
          PathOf(left.label->GetNode()), PathOf(right.label->GetNode()), left.label->PlainText(),
          right.label->PlainText()));
    }
  }
}

// A text that runs into an icon beside it on its line, or touches it: a caption and the first
// of the things that it names, or a number and the picture of what it counts. Not a count that
// stands on its icon, nor an icon that the text stands on.
void CheckIconNeighbours(Node& root, const std::vector<Ref<Label>>& labels, Problems& problems) {
  // Of a text's height: how large an icon may be, beside that text.
  constexpr float kIconHeights = 3;
  std::vector<const Image*> icons;
  for (const Ref<Image>& image : AllShown<Image>(root)) {
    if (!image->GetSprite() || image->Alpha() * ShownAlpha(image->GetNode()) < kOpaque) continue;
    // Sparks and glows come and go over everything; a picture catches them anywhere.
    if (dynamic_cast<const EffectGraphic*>(image.Get())) continue;
    icons.push_back(image.Get());
  }
  for (const Ref<Label>& label : labels) {
    const Node& text_node = label->GetNode();
    if (Trim(label->PlainText()).empty() || label->Alpha() * ShownAlpha(text_node) < kOpaque) {
      continue;
    }
    const Rect text = ShownTextRect(*label);
    if (IsEmpty(text)) continue;
    const float height = text.max.y - text.min.y;
    const float middle = (text.min.x + text.max.x) / 2;
    const Node& window = LayerManager::WindowOf(text_node);
    const Node* list = ScrollViewAround(text_node);
    for (const Image* icon : icons) {
      const Node& icon_node = icon->GetNode();
      if (&LayerManager::WindowOf(icon_node) != &window || ScrollViewAround(icon_node) != list) {
        continue;
      }
      // What the text stands on, or what stands on the text, is none of its neighbours; nor is
      // an icon outside the text's own row or panel, as a card that a greying veil with its
      // words lies over, or a chest under a badge.
      if (text_node.IsWithin(icon_node) || icon_node.IsWithin(text_node)) continue;
      const Node* row = text_node.PeekParent();
      if (!row || !icon_node.IsWithin(*row)) continue;
      const Rect rect = ClippedByMasks(icon_node);
      if (IsEmpty(rect)) continue;
      const Vec2 size = rect.max - rect.min;
      if (size.x > kIconHeights * height || size.y > kIconHeights * height) continue;
      if (middle >= rect.min.x && middle <= rect.max.x) continue;
      const float shared = std::min(text.max.y, rect.max.y) - std::max(text.min.y, rect.min.y);
      if (shared < 0.5F * std::min(height, size.y)) continue;
      const float gap = std::max(rect.min.x - text.max.x, text.min.x - rect.max.x);
      if (gap >= kSlack) continue;
      problems.push_back(fmt::format("text {} {:.0f} the icon {} beside it in {}: \"{}\"",
                                     gap < 0 ? "runs into" : "touches", gap < 0 ? -gap : gap,
                                     PathOf(icon_node), PathOf(text_node), label->PlainText()));
    }
  }
}

// A text that lies on a framed panel, not on a plate, ribbon or button upon it, and reaches into
// the band of the panel's trim and corner studs: as a name set against the frame's corner.
void CheckFrameNeighbours(Node& root, const std::vector<Ref<Label>>& labels, Problems& problems) {
  const std::vector<Ref<Image>> pictures = AllShown<Image>(root);
  for (const Ref<Label>& label : labels) {
    const Node& text_node = label->GetNode();
    if (Trim(label->PlainText()).empty() || label->Alpha() * ShownAlpha(text_node) < kOpaque) {
      continue;
    }
    const Image* picture = nullptr;
    for (const Node* node = text_node.PeekParent(); node && !picture; node = node->PeekParent()) {
      const Image* image = node->Peek<Image>();
      if (image && image->GetSprite()) picture = image;
    }
    if (!picture) continue;
    const Sprite& sprite = *picture->GetSprite();
    if (!IsPanel(sprite)) continue;
    const Node& panel = picture->GetNode();
    const float scale = DrawnScale(panel) * sprite.scale * kPanelFrameShare;
    const Rect frame = panel.CanvasRect();
    const Rect inside{frame.min + Vec2(sprite.border.left, sprite.border.bottom) * scale,
                      frame.max - Vec2(sprite.border.right, sprite.border.top) * scale};
    const Rect text = ShownTextRect(*label);
    if (IsEmpty(text)) continue;
    const bool on_a_plate = std::ranges::any_of(pictures, [&](const Ref<Image>& other) {
      const Node& node = other->GetNode();
      return other.Get() != picture && other->GetSprite() && node.IsWithin(panel) &&
             !node.IsWithin(text_node) && Inside(node.CanvasRect(), text.Center());
    });
    if (on_a_plate) continue;
    const std::array<float, 4> past = Past(text, inside);
    const float most = *std::ranges::max_element(past);
    if (most < kSlack) continue;
    problems.push_back(fmt::format("text runs {:.0f} into the frame of the panel {} in {}: \"{}\"",
                                   most, PathOf(panel), PathOf(text_node), label->PlainText()));
  }
}

// The pictures of the close buttons shown.
std::vector<const Image*> CloseButtons(Node& root) {
  std::vector<const Image*> closes;
  for (const Ref<Image>& image : AllShown<Image>(root)) {
    const std::shared_ptr<Sprite>& sprite = image->GetSprite();
    if (!sprite || image->Alpha() <= 0) continue;
    if (sprite->name == kCloseSprite || sprite->name.ends_with(fmt::format("/{}", kCloseSprite))) {
      closes.push_back(image.Get());
    }
  }
  return closes;
}

// --- Labels of one kind ---

// Of two labels of one kind, how much larger than the other's the scale of one may be drawn at.
constexpr float kMostApartScales = 1.03F;
// However each came by its size, the least share of the largest size of its kind that a label may
// be drawn at: smaller, it reads as small print among its neighbours.
constexpr float kLeastShareOfItsKind = 0.7F;
constexpr size_t kLeastRowsOfAList = 3;

// Labels that stand among others of one kind but are not of it, and why.
constexpr struct {
  std::string_view path;  // The end of the label's path.
  std::string_view why;
} kOwnKind[] = {
    {"Offer/Poster/des1", "the lead line of an offer's list, in its own colour over the rest"},
    {"Window_SevenDayGift/Root/ListView/Content/Item/Button_Receive/Text (TMP)",
     "a day's button of the seven days' gift: \"Collect\" once the day has come, a count-down "
     "before; the count-downs are drawn at one size among themselves"},
};
// Siblings that stand side by side but are not of one kind, and why: of the parent, its path.
const std::regex kUnrelated(
    // Each sample of the gallery's sheet of cells stands for itself, in no window's row.
    R"(CellSheet/Page/[^/]+)");

// Where labels of one kind are drawn at two sizes: by design, or still to be fitted alike as their
// neighbours are, when a mend takes its line out. Worst first.
constexpr std::string_view kNotYetAlike[] = {
    // The two sides of a mine battle: each name is drawn at the size that its length gives it, a
    // long one smaller by design.
    "Window_MineBattleResult/Panel/Rect_Sides/",
    // The same for the names of the mine war's ranking, which a long one wraps at its size.
    "Window_MineRank/Page/Rect_List/ScrollView_Rank/Content/MineRankItem/Rect_Names/",
};

// The name of one of a run of siblings, without the number or the mark that tells it from the rest:
// "Item" of "Item2", "Item (3)" and "Item(Clone)".
std::string_view Stem(std::string_view name) {
  for (const std::string_view mark : {"(Clone)", " (Clone)"}) {
    if (name.ends_with(mark)) name.remove_suffix(mark.size());
  }
  if (name.ends_with(')')) {
    if (const size_t open = name.rfind('('); open != name.npos) name = name.substr(0, open);
  }
  while (!name.empty() && (std::isdigit(static_cast<unsigned char>(name.back())) ||
                           name.back() == ' ' || name.back() == '_')) {
    name.remove_suffix(1);
  }
  return name;
}

// What siblings made from one template share: their components and the names of their children.
// A node without children has none that tells it apart, and shares only its stem.
std::string Shape(const Node& node) {
  if (node.ChildCount() == 0) return {};
  std::vector<std::string> parts;
  for (const auto& component : node.PeekComponents()) {
    const Component& it = *component;
    parts.emplace_back(typeid(it).name());
  }
  std::ranges::sort(parts);
  parts.emplace_back("/");
  for (int child = 0; child < node.ChildCount(); ++child) {
    parts.emplace_back(Stem(node.ChildAt(child)->Name()));
  }
  return fmt::format("{}", fmt::join(parts, " "));
}

// The scale a label is drawn at: its shown size against its own, as it stood before anything
// fitted it to its place.
float DrawnShare(const Label& label) {
  float own = label.FontSize();
  const Node& node = label.GetNode();
  if (const AlikeSize* size = node.Peek<AlikeSize>(); size && size->drawn == label.FontSize()) {
    own = size->own;
  } else if (const ShrinkToWidth* shrink = node.Peek<ShrinkToWidth>();
             shrink && shrink->FullSize() > 0) {
    own = shrink->FullSize();
  }
  return own > 0 ? label.FontSize() * label.Shown().scale / own : 1;
}

struct Alike {
  std::string group;  // From the parent of the siblings.
  std::vector<const Label*> labels;
};

// Under each of the `siblings`, the labels that `shown` holds, by their paths from it, each name
// taken by its stem: so the name of the third cell of a row is found in the first one too.
void CollectAlike(std::span<Node* const> siblings, const std::set<const Label*>& shown,
                  std::map<std::string, Alike>& found) {
  const std::string group = PathOf(*siblings.front()->PeekParent());
  if (std::regex_match(group, kUnrelated)) return;
  const auto own_kind = [](const Node& node) {
    const std::string path = PathOf(node);
    return std::ranges::any_of(kOwnKind, [&](const auto& it) { return path.ends_with(it.path); });
  };
  for (Node* sibling : siblings) {
    const auto visit = [&](auto& self, Node& node, const std::string& path) -> void {
      if (!node.IsActiveInTree()) return;
      if (const Label* label = node.Peek<Label>();
          label && shown.contains(label) && !own_kind(node)) {
        Alike& alike = found[group + "|" + path];
        alike.group = group;
        alike.labels.push_back(label);
      }
      for (int child = 0; child < node.ChildCount(); ++child) {
        Node& next = *node.ChildAt(child);
        self(self, next, fmt::format("{}/{}", path, Stem(next.Name())));
      }
    };
    visit(visit, *sibling, "");
  }
}

}  // namespace

double Luminance(Pixel pixel) {
  const auto linear = [](uint8_t channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(pixel.r) + 0.7152 * linear(pixel.g) + 0.0722 * linear(pixel.b);
}

double ContrastRatio(double a, double b) {
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

void CheckTexts(Node& root, const std::set<std::string>& missing_keys, Problems& problems) {
  for (const Ref<Label>& label : AllShown<Label>(root)) CheckText(*label, missing_keys, problems);
}

void CheckAlikeSizes(Node& root, Problems& problems) {
  std::set<const Label*> shown;
  for (const Ref<Label>& label : AllShown<Label>(root)) {
    if (!label->PlainText().empty()) shown.insert(label.Get());
  }
  std::map<std::string, Alike> found;
  root.Walk([&](Node& parent) {
    if (!parent.IsActiveInTree() || parent.ChildCount() < 2) return;
    std::map<std::string, std::vector<Node*>> kinds;
    for (int child = 0; child < parent.ChildCount(); ++child) {
      Node& node = *parent.ChildAt(child);
      if (!node.IsActive()) continue;
      kinds[fmt::format("{}", Stem(node.Name()))].push_back(&node);
      if (std::string shape = Shape(node); !shape.empty()) kinds["/" + shape].push_back(&node);
    }
    int kind = 0;
    for (const auto& [name, siblings] : kinds) {
      ++kind;
      if (siblings.size() < 2) continue;
      std::map<std::string, Alike> of_kind;
      CollectAlike(siblings, shown, of_kind);
      for (auto& [path, alike] : of_kind) found[fmt::format("{}#{}", path, kind)] = alike;
    }
  });
  // The broadest set says it first; a set within it says nothing new.
  std::vector<const Alike*> sets;
  for (const auto& [key, alike] : found) {
    if (alike.labels.size() >= 2) sets.push_back(&alike);
  }
  std::ranges::stable_sort(sets, std::greater{}, [](const Alike* it) { return it->labels.size(); });
  const auto share = [](const Label* it) { return DrawnShare(*it); };
  // A size set by code for one label, as for a long name, is its own: only the size drawn tells.
  const auto drawn = [](const Label* it) { return it->FontSize() * it->Shown().scale; };
  std::set<const Label*> said;
  for (const Alike* alike : sets) {
    const auto [least, most] = std::ranges::minmax_element(alike->labels, {}, share);
    const float low = DrawnShare(**least);
    const float high = DrawnShare(**most);
    const bool apart = high > low * kMostApartScales;
    // Small print is looked for among the rows of a list, whose labels share one path, each
    // row's the same; labels laid out by hand may differ by design.
    const Label* smallest = nullptr;
    const Label* largest = nullptr;
    std::map<std::string, std::vector<const Label*>> rows;
    for (const Label* label : alike->labels) rows[PathOf(label->GetNode())].push_back(label);
    for (const auto& [row_path, of_row] : rows) {
      if (of_row.size() < kLeastRowsOfAList) continue;
      const auto [low_one, high_one] = std::ranges::minmax_element(of_row, {}, drawn);
      if (drawn(*low_one) < drawn(*high_one) * kLeastShareOfItsKind) {
        smallest = *low_one;
        largest = *high_one;
        break;
      }
    }
    if (!apart && !smallest) continue;
    const Label* odd = apart ? *least : smallest;
    const std::string path = PathOf(odd->GetNode());
    if (std::ranges::any_of(kNotYetAlike,
                            [&](std::string_view it) { return path.starts_with(it); })) {
      continue;
    }
    if (std::ranges::all_of(alike->labels, [&](const Label* it) { return said.contains(it); })) {
      continue;
    }
    said.insert(alike->labels.begin(), alike->labels.end());
    if (apart) {
      problems.push_back(fmt::format(
          "labels of one kind drawn at different sizes: \"{}\" at {:.0f}% of its size in {} "
          "beside \"{}\" at {:.0f}% in {}",
          odd->PlainText(), low * 100, path, (*most)->PlainText(), high * 100,
          PathOf((*most)->GetNode())));
    } else {
      problems.push_back(fmt::format(
          "a label drawn far smaller than others of its kind: \"{}\" at {:.0f} in {} beside "
          "\"{}\" at {:.0f} in {}",
          odd->PlainText(), drawn(odd), path, largest->PlainText(), drawn(largest),
          PathOf(largest->GetNode())));
    }
  }
}

void CheckLeftOverWords(Node& root, Problems& problems) {
  // Looked up only once a word is found, which is seldom.
  std::optional<std::vector<std::u32string>> endings;
  for (const Ref<Label>& label : AllShown<Label>(root)) {
    if (const auto number = LeftOverNumber(*label)) {
      std::string alone;
      utf8::utf32to8(number->begin(), number->end(), std::back_inserter(alone));
      problems.push_back(fmt::format("a number alone on the last line, \"{}\", in {}: \"{}\"",
                                     alone, PathOf(label->GetNode()), label->PlainText()));
      continue;
    }
    const auto found = LeftOverWord(*label);
    if (!found) continue;
    // A chat line, a mail or a name wraps where its writer's words fall, which no layout helps:
    // only the game's own words are held to it, a text that ends as one of the table does, with
    // the word left over and the one before it.
    const auto& [previous, word] = *found;
    if (!endings) endings = TableEndings();
    const std::string text = label->PlainText();
    const std::string valid = utf8::replace_invalid(text);
    std::u32string shown;
    utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(shown));
    const std::u32string words = Words(shown);
    const size_t tail = Words(previous + U" " + word).size();
    if (std::ranges::none_of(*endings, [&](const std::u32string& ending) {
          return ending.size() >= tail && words.ends_with(ending);
        })) {
      continue;
    }
    std::string alone;
    utf8::utf32to8(word.begin(), word.end(), std::back_inserter(alone));
    problems.push_back(fmt::format("a short word alone on the last line, \"{}\", in {}: \"{}\"",
                                   alone, PathOf(label->GetNode()), text));
  }
}

void CheckNearTexts(Node& root, Problems& problems) {
  const std::vector<Ref<Label>> labels = AllShown<Label>(root);
  CheckNeighbours(labels, problems);
  CheckIconNeighbours(root, labels, problems);
  CheckFrameNeighbours(root, labels, problems);
}

void CheckGerman(Node& root, Problems& problems) {
  const std::set<std::string, std::less<>> english = TranslatedEnglish();
  for (const Ref<Label>& label : AllShown<Label>(root)) CheckGermanText(*label, english, problems);
}

void CheckEnglish(Node& root, Problems& problems) {
  for (const Ref<Label>& label : AllShown<Label>(root)) CheckEnglishText(*label, problems);
}

void CheckSprites(Node& root, Problems& problems) {
  for (const Ref<Image>& image : AllShown<Image>(root)) {
    const std::shared_ptr<Sprite>& sprite = image->GetSprite();
    // Without a sprite an image is a plain rectangle, which nobody means to be white.
    const bool blank = !sprite && image->Tint() == Color();
    if (blank || (sprite && sprite->name.ends_with("_common"))) {
      problems.push_back("missing sprite in " + PathOf(image->GetNode()));
    }
  }
}

std::vector<std::string> ElementMedallions(Node& root) {
  constexpr std::string_view kMedallion = "icon_element_";
  std::vector<std::string> paths;
  for (const Ref<Image>& image : AllShown<Image>(root)) {
    const std::shared_ptr<Sprite>& sprite = image->GetSprite();
    if (sprite && image->Alpha() > 0 && sprite->name.starts_with(kMedallion)) {
      paths.push_back(PathOf(image->GetNode()));
    }
  }
  return paths;
}

// A button with a face that reaches over the frame of a window's picture that it stands on: one
// with a nine-slice border, several times the button's size, under the button's middle.
void CheckInsideFrames(const Control& control, const std::vector<Ref<Image>>& pictures,
                       Problems& problems) {
  constexpr std::string_view kFaceSprite = "button_";
  constexpr float kLargerFrame = 4;  // Of the button's area, what a window's frame covers at least.
  const Node& node = control.GetNode();
  const Image* face = node.Peek<Image>();
  if (!face || !face->GetSprite() || !face->GetSprite()->name.starts_with(kFaceSprite)) return;
  if (ScrollViewAround(node)) return;
  const Rect button = node.CanvasRect();
  if (IsEmpty(button)) return;
  const Vec2 size = button.max - button.min;
  const Node& window = LayerManager::WindowOf(node);
  for (const Ref<Image>& picture : pictures) {
    const Node& frame_node = picture->GetNode();
    const std::shared_ptr<Sprite>& sprite = picture->GetSprite();
    if (!sprite || picture->Alpha() <= 0 || frame_node.IsWithin(node)) continue;
    // A list's rows pass under what stands over the list.
    if (ScrollViewAround(frame_node)) continue;
    const auto& border = sprite->border;
    if (border.left + border.bottom + border.right + border.top <= 0) continue;
    if (&LayerManager::WindowOf(frame_node) != &window) continue;
    const Rect frame = frame_node.CanvasRect();
    const Vec2 frame_size = frame.max - frame.min;
    if (IsEmpty(frame) || frame_size.x * frame_size.y < kLargerFrame * size.x * size.y) continue;
    if (!Inside(frame, (button.min + button.max) * 0.5F)) continue;
    const std::array<float, 4> past = Past(button, frame);
    const auto most = std::ranges::max_element(past);
    if (*most <= kSlack) continue;
    problems.push_back(fmt::format("button {} reaches {:.0f} over the {} edge of the frame {}",
                                   PathOf(node), *most, kEdges[most - past.begin()],
                                   PathOf(frame_node)));
    return;
  }
}

void CheckButtons(Node& root, Problems& problems) {
  const HitTestBatch unchanging_scene;
  const std::vector<Ref<Image>> pictures = AllShown<Image>(root);
  for (const Ref<Control>& control : AllShown<Control>(root)) {
    // What a player taps; sliders and fields may lie under a button that explains them.
    if (!dynamic_cast<const Button*>(control.Get()) &&
        !dynamic_cast<const Toggle*>(control.Get())) {
      continue;
    }
    CheckOnScreen(*control, problems);
    CheckUncovered(*control, problems);
    CheckInsideFrames(*control, pictures, problems);
  }
}

void CheckStackedFrames(Node& root, Problems& problems) {
  std::vector<const Image*> panels;
  for (const Ref<Image>& image : AllShown<Image>(root)) {
    if (image->GetSprite() && image->Alpha() > 0 && IsPanel(*image->GetSprite())) {
      panels.push_back(image.Get());
    }
  }
  const auto corners = [](const Rect& rect) {
    return std::array<Vec2, 4>{rect.min, Vec2(rect.max.x, rect.min.y), rect.max,
                               Vec2(rect.min.x, rect.max.y)};
  };
  // Each pair once, the one drawn later over the earlier.
  for (size_t u = 0; u < panels.size(); ++u) {
    const Image* upper = panels[u];
    const Node& node = upper->GetNode();
    const Node& window = LayerManager::WindowOf(node);
    // Nearer than the bands of their two frames side by side, a corner's studs stand beside the
    // other's.
    const Sprite& sprite = *upper->GetSprite();
    const float near = 2 * sprite.border.left * sprite.scale * kPanelFrameShare * DrawnScale(node);
    const Rect rect = node.CanvasRect();
    for (size_t l = 0; l < u; ++l) {
      const Node& other = panels[l]->GetNode();
      if (&LayerManager::WindowOf(other) == &window) continue;
      const Rect under = other.CanvasRect();
      if (IsEmpty(Intersection(rect, under))) continue;
      const std::array<Vec2, 4> mine = corners(rect);
      const std::array<Vec2, 4> theirs = corners(under);
      for (size_t i = 0; i < mine.size(); ++i) {
        const float apart = glm::length(mine[i] - theirs[i]);
        if (apart <= kSlack || apart >= near) continue;
        problems.push_back(
            fmt::format("the frame of {} lies on the frame of {}, corners {:.0f} apart",
                        PathOf(node), PathOf(other), apart));
        break;
      }
    }
  }
}

void CheckTipsOnScreen(Problems& problems) {
  const Rect screen = ScreenRect();
  for (const auto& [slot, panel] : TipManager::uiMap()) {
    const TipRow* row = TipRow::Find(slot);
    if (!row || row->kind != TipRow::kPointing || !panel->IsActiveInTree()) continue;
    const Rect rect = panel->CanvasRect();
    const std::array<float, 4> past = Past(rect, screen);
    const auto most = std::ranges::max_element(past);
    if (*most <= kSlack) continue;
    problems.push_back(fmt::format("tip {} lies {:.0f} off the screen's {} edge", PathOf(*panel),
                                   *most, kEdges[most - past.begin()]));
  }
}

namespace {

// How much of the screen a text beneath a tip may still change through it, in steps of a colour
// channel: what a panel that lets 2% through leaves of white on black.
constexpr int kThroughTip = 4;
// The panel's rim, its rounded corners and its shadow may let the window beneath show.
constexpr float kTipRim = 24;

// The picture that a tip or a dialog lays over what lies beneath: its own, or its panel's.
const Node* BackingOf(const Node& tip) {
  if (const Image* own = tip.Peek<Image>(); own && own->GetSprite()) return &tip;
  const Ref<Node> panel = tip.FindPath("Panel");
  if (panel && panel->IsActiveInTree() && panel->Peek<Image>()) return panel.Get();
  return nullptr;
}

}  // namespace

void CheckSeeThroughTips(Problems& problems) {
  std::vector<std::pair<const Node*, Rect>> backings;
  for (const auto& [slot, tip] : TipManager::uiMap()) {
    if (!tip || !tip->IsActiveInTree() || ShownAlpha(*tip) < kOpaque) continue;
    if (const Node* backing = BackingOf(*tip)) {
      const Rect rect = backing->CanvasRect();
      backings.emplace_back(backing, Rect{rect.min + kTipRim, rect.max - kTipRim});
    }
  }
  if (backings.empty()) return;
  std::vector<Ref<Label>> beneath;
  for (const Ref<Label>& label : AllShown<Label>(Service<Scene>().Root())) {
    if (label->PlainText().empty() || label->Alpha() <= 0) continue;
    const Rect text = DrawnText(*label);
    const bool under = std::ranges::any_of(backings, [&](const auto& backing) {
      return !label->GetNode().IsWithin(*backing.first) &&
             !IsEmpty(Intersection(text, backing.second));
    });
    if (under) beneath.push_back(label);
  }
  if (beneath.empty()) return;
  Engine& engine = Service<Engine>();
  const Bitmap with_text = engine.Screenshot();
  std::vector<float> alphas;
  for (const Ref<Label>& label : beneath) {
    alphas.push_back(label->Alpha());
    label->SetAlpha(0);
  }
  const Bitmap without = engine.Screenshot();
  for (size_t i = 0; i < beneath.size(); ++i) beneath[i]->SetAlpha(alphas[i]);

  const Vec2 pixels_per_unit = Vec2(with_text.Width(), with_text.Height()) / ScreenSize();
  for (const Ref<Label>& label : beneath) {
    for (const auto& [backing, inner] : backings) {
      if (label->GetNode().IsWithin(*backing)) continue;
      const Rect over = Intersection(Intersection(DrawnText(*label), inner), ScreenRect());
      if (IsEmpty(over)) continue;
      const Vec2 low = CanvasToScreen(over.min) * pixels_per_unit;
      const Vec2 high = CanvasToScreen(over.max) * pixels_per_unit;
      const int left = std::max(0, static_cast<int>(std::ceil(low.x)));
      const int right = std::min(with_text.Width(), static_cast<int>(std::floor(high.x)));
      const int top = std::max(0, with_text.Height() - static_cast<int>(std::floor(high.y)));
      const int bottom = std::min(with_text.Height(), with_text.Height() - static_cast<int>(low.y));
      int most = 0;
      for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
          const Pixel a = with_text.At(x, y);
          const Pixel b = without.At(x, y);
          most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
      }
      if (most <= kThroughTip) continue;
      problems.push_back(fmt::format("text {} shows through the tip {}: \"{}\", by {} of 255",
                                     PathOf(label->GetNode()), PathOf(*backing), label->PlainText(),
                                     most));
    }
  }
}

void CheckContrast(Node& root, Problems& problems) {
  std::vector<Ref<Label>> labels = AllShown<Label>(root);
  // A text that fades in or out is not judged halfway.
  std::erase_if(labels, [](const Ref<Label>& it) {
    return it->Alpha() * ShownAlpha(it->GetNode()) < kOpaque || it->PlainText().empty();
  });
  labels = Uncovered(std::move(labels));
  Engine& engine = Service<Engine>();
  const Bitmap with_text = engine.Screenshot();
  std::vector<float> alphas;
  for (const Ref<Label>& label : labels) {
    alphas.push_back(label->Alpha());
    label->SetAlpha(0);
  }
  const Bitmap without = engine.Screenshot();
  for (size_t i = 0; i < labels.size(); ++i) labels[i]->SetAlpha(alphas[i]);

  for (const Ref<Label>& label : labels) {
    const std::optional<double> contrast = StrokeContrast(*label, with_text, without);
    // A text that changed nothing on the screen is not seen at all.
    if (!contrast || *contrast >= kLeastContrast || *contrast < kUnseen) continue;
    problems.push_back(
        fmt::format("text stands out too little in {}: \"{}\", {:.2f}:1 against "
                    "what lies under it, where {:.1f}:1 is the least",
                    PathOf(label->GetNode()), label->PlainText(), *contrast, kLeastContrast));
  }
}

void CheckCloseBesideRibbons(Node& root, Problems& problems) {
  std::vector<const Image*> ribbons;
  for (const Ref<Image>& image : AllShown<Image>(root)) {
    const std::shared_ptr<Sprite>& sprite = image->GetSprite();
    if (sprite && image->Alpha() > 0 && sprite->name.ends_with(kRibbonSprite)) {
      ribbons.push_back(image.Get());
    }
  }
  const std::vector<const Image*> closes = CloseButtons(root);
  for (const Image* close : closes) {
    const Node& window = LayerManager::WindowOf(close->GetNode());
    const Rect button = ClippedByMasks(close->GetNode());
    for (const Image* ribbon : ribbons) {
      if (&LayerManager::WindowOf(ribbon->GetNode()) != &window) continue;
      const Rect over = Intersection(button, ClippedByMasks(ribbon->GetNode()));
      if (IsEmpty(over)) continue;
      problems.push_back(fmt::format("close button {} lies over the ribbon {}, {:.0f} units of it",
                                     PathOf(close->GetNode()), PathOf(ribbon->GetNode()),
                                     over.max.x - over.min.x));
    }
  }
}

void CheckClosesApart(Node& root, Problems& problems) {
  const std::vector<const Image*> closes = CloseButtons(root);
  for (size_t i = 0; i < closes.size(); ++i) {
    const Rect one = ClippedByMasks(closes[i]->GetNode());
    for (size_t j = i + 1; j < closes.size(); ++j) {
      const Rect other = ClippedByMasks(closes[j]->GetNode());
      const Rect over = Intersection(one, other);
      // One that hides the other whole is the only one seen there.
      if (IsEmpty(over) || Contains(one, other) || Contains(other, one)) continue;
      problems.push_back(fmt::format("close buttons {} and {} lie over each other, {:.0f} units",
                                     PathOf(closes[i]->GetNode()), PathOf(closes[j]->GetNode()),
                                     over.max.x - over.min.x));
    }
  }
}

Rect DrawnText(const Label& label) { return TextRect(label); }

Rect DrawnPicture(const Node& button) { return PictureOf(button); }

void CheckCoveredTexts(Node& root, Problems& problems) {
  DrawOrder order;
  const std::span<const DrawOrder::Entry> entries = order.Collect(Service<Scene>().Root());
  std::map<const Graphic*, size_t> places;
  for (size_t i = 0; i < entries.size(); ++i) places.emplace(entries[i].graphic, i);
  for (const Ref<Label>& label : AllShown<Label>(root)) {
    if (label->PlainText().empty() || label->Alpha() * ShownAlpha(label->GetNode()) < kOpaque) {
      continue;
    }
    const auto place = places.find(label.Get());
    if (place == places.end()) continue;
    CheckCovered(*label, entries.subspan(place->second + 1), entries, problems);
  }
}

void CheckCutTexts(Node& root, Problems& problems) {
  // Also those that a clip hides whole, which count as not shown.
  for (const Ref<Label>& label : root.GetAllInChildren<Label>()) {
    const Node& node = label->GetNode();
    if (!label->IsRunning() || !node.IsActiveInTree() || ShownAlpha(node) <= 0 ||
        label->Alpha() <= 0 || label->PlainText().empty()) {
      continue;
    }
    CheckCut(*label, problems);
  }
}
