#include "ui/widgets/tips/toast.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "assets/icons/icon_dictionaries.h"
#include "core/event_helper.h"
#include "core/language_manager.h"
#include "engine/animation/node_tweens.h"
#include "engine/base/clock.h"
#include "engine/controls/button.h"
#include "engine/controls/scroll_view.h"
#include "engine/graphics/draw_order.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/layout/layout.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "engine/text/text_mesh.h"
#include "ui/framework/layer_manager.h"

namespace {

constexpr float kFadeSeconds = 1.0F;
constexpr std::string_view kMineWarEnergy = "2";

// Room kept between the lines and the words they make way for, and from the screen's edges.
constexpr float kWordsRoom = 24;
constexpr float kEdgeRoom = 40;
// How quickly the lines glide to a new place, per second: nearly there in a fifth of a second.
constexpr float kGlide = 15;
constexpr float kThere = 0.5F;
// Room kept between two lines, one below the other.
constexpr float kLineRoom = 8;
// A text as faint as this is not read.
constexpr float kReadable = 0.5F;
// The least size of a title drawn in the title's look, outlined and shaded from top to bottom.
constexpr float kHeadingSize = 40;

std::shared_ptr<Sprite> EnergyIcon(std::string_view selector) {
  return selector == kMineWarEnergy ? Icons().GetIconSprite(IconType::Token, "icon_token_mine_war")
                                    : Icons().GetIconSprite(IconType::Item, "icon_item_4001");
}

Rect Moved(const Rect& rect, float y) { return {rect.min + Vec2(0, y), rect.max + Vec2(0, y)}; }

bool Beside(const Rect& a, const Rect& b) { return a.max.x <= b.min.x || b.max.x <= a.min.x; }

// Where the lines of a text are drawn, which may be less than its box, inside its clip.
Rect WordsOf(const Label& label, const Rect& clip) {
  const Node& node = label.GetNode();
  const PlacedText placed{label.Shown(), node.LocalRect(), label.Alignment()};
  std::optional<Rect> words;
  for (const TextLine& line : placed.layout.lines) {
    const Vec2 corner = placed.CornerOf(line);
    const Rect drawn =
        node.ToCanvas().Apply(Rect{corner - Vec2(0, line.Height()), corner + Vec2(line.width, 0)});
    words = words ? Rect{glm::min(words->min, drawn.min), glm::max(words->max, drawn.max)} : drawn;
  }
  return words ? words->Intersection(clip) : Rect{};
}

// A player reads a button's words on its face, which the lines keep clear of whole.
Rect ReadAt(const Label& label, const Rect& clip) {
  const Rect words = WordsOf(label, clip);
  if (words.IsEmpty()) return words;
  const Node& window = LayerManager::WindowOf(label.GetNode());
  for (const Node* at = &label.GetNode(); at && at != &window; at = at->PeekParent()) {
    if (!at->Peek<Button>()) continue;
    const Rect face = at->CanvasRect().Intersection(clip);
    return {glm::min(words.min, face.min), glm::max(words.max, face.max)};
  }
  return words;
}

// All that a window draws on the screen, or nothing. A dialog's own shade, seen through over the
// whole screen, is not part of it.
std::optional<Rect> DrawnBy(const Node& window, std::span<const DrawOrder::Entry> entries,
                            const Rect& screen) {
  std::optional<Rect> drawn;
  for (const DrawOrder::Entry& entry : entries) {
    const Node& node = entry.graphic->GetNode();
    const float alpha = entry.state.alpha * entry.graphic->Alpha();
    if (alpha <= 0 || !node.IsWithin(window)) continue;
    if (dynamic_cast<const HitArea*>(entry.graphic)) continue;
    const Rect rect = node.CanvasRect().Intersection(entry.state.clip).Intersection(screen);
    if (rect.IsEmpty() || (alpha < 1 && rect == screen)) continue;
    drawn = drawn ? Rect{glm::min(drawn->min, rect.min), glm::max(drawn->max, rect.max)} : rect;
  }
  return drawn;
}

// Whether a window leaves the screen around it, as a dialog or a pop-up does. A page fills it, and
// the lines pass over it as over a screen.
bool LeavesTheScreenAround(const Node& window, std::span<const DrawOrder::Entry> entries,
                           const Rect& screen) {
  const std::optional<Rect> drawn = DrawnBy(window, entries, screen);
  return !FillsTheScreen(drawn ? drawn->Size() : Vec2(), screen.Size());
}

// What the panels of the top layer show in front of the lines, as the tip that the connection is
// being restored or the waiting indicator: the lines keep clear of each whole, unless it fills the
// screen.
std::vector<Rect> PanelsInFront(const Rect& screen) {
  const Ref<Node> top = LayerManager::GetLayerContainer(LayerType::TopLayer);
  if (!top || !top->IsActiveInTree()) return {};
  DrawOrder order;
  const std::span<const DrawOrder::Entry> entries = order.Collect(*top);
  std::vector<Rect> panels;
  for (const Ref<Node>& panel : top->Children()) {
    if (!panel->IsActiveInTree() || !LeavesTheScreenAround(*panel, entries, screen)) continue;
    if (const std::optional<Rect> drawn = DrawnBy(*panel, entries, screen)) {
      panels.push_back(*drawn);
    }
  }
  return panels;
}

// Where the card that a text lies on is drawn, inside its clip: the row of a list of its window
// that holds the text. Nothing for a text on no card.
std::optional<Rect> CardOf(const Label& label, const Rect& clip) {
  const Node& window = LayerManager::WindowOf(label.GetNode());
  const ScrollView* list = nullptr;
  for (const Node* at = &label.GetNode(); at && at != &window && !list; at = at->PeekParent()) {
    list = at->Peek<ScrollView>();
  }
  const Ref<Node> content = list ? list->Content() : nullptr;
  if (!content) return std::nullopt;
  for (const Node* at = &label.GetNode(); at && at != list->GetNode().PeekParent();
       at = at->PeekParent()) {
    if (at->PeekParent() == content.Get()) return at->CanvasRect().Intersection(clip);
  }
  return std::nullopt;
}

// A readable text: its window, where its words are drawn, and the card it lies on.
struct ReadText {
  const Node* window;
  Rect words;
  bool heading;
  std::optional<Rect> card;
};
using TextsOf = std::vector<ReadText>;

// Where the readable texts among `entries` are drawn, back to front, each with its window; only
// those of the windows that `counted` accepts.
TextsOf ReadableTexts(std::span<const DrawOrder::Entry> entries, const auto& counted) {
  TextsOf texts;
  for (const DrawOrder::Entry& entry : entries) {
    const auto* label = dynamic_cast<const Label*>(entry.graphic);
    if (!label || label->PlainText().empty() || entry.state.alpha * label->Alpha() < kReadable) {
      continue;
    }
    const Node& window = LayerManager::WindowOf(label->GetNode());
    if (!counted(window)) continue;
    const Rect words = ReadAt(*label, entry.state.clip);
    if (!words.IsEmpty()) {
      texts.push_back({&window, words, IsHeading(*label), CardOf(*label, entry.state.clip)});
    }
  }
  return texts;
}

// The words of the window that draws the last of `texts`, unless it fills the screen.
std::vector<Rect> WordsOfTheFront(const TextsOf& texts, std::span<const DrawOrder::Entry> entries,
                                  const Rect& screen) {
  if (texts.empty() || !LeavesTheScreenAround(*texts.back().window, entries, screen)) return {};
  const Node* front = texts.back().window;
  std::vector<Rect> words;
  for (const ReadText& text : texts) {
    if (text.window == front) words.push_back(text.words);
  }
  return words;
}

// The words that the dialog in front shows: the window that draws the last readable text, unless
// it fills the screen. For a panel of the top layer, the dialogs of that layer beneath it, which
// stand in front of every window, count first.
std::vector<Rect> WordsInFront(const Rect& screen, const Node* panel = nullptr) {
  const Ref<Node> top = LayerManager::GetLayerContainer(LayerType::TopLayer);
  if (panel && top && panel->PeekParent() == top.Get() && top->IsActiveInTree()) {
    DrawOrder order;
    const std::span<const DrawOrder::Entry> entries = order.Collect(*top);
    const int place = panel->SiblingIndex();
    const TextsOf texts =
        ReadableTexts(entries, [&](const Node& window) { return window.SiblingIndex() < place; });
    if (!texts.empty()) return WordsOfTheFront(texts, entries, screen);
  }
  const Ref<Node> windows = LayerManager::GetLayerContainer(LayerType::WindowLayer);
  if (!windows || !windows->IsActiveInTree()) return {};
  DrawOrder order;
  const std::span<const DrawOrder::Entry> entries = order.Collect(*windows);
  return WordsOfTheFront(ReadableTexts(entries, [](const Node&) { return true; }), entries, screen);
}

// The edges of the framed panels that `window` draws among `entries`: the bands of the nine-slice
// frame along the top and the bottom of each panel at least half as wide as the screen. A line
// that stands across one hides the frame, and reads as a part of the panel cut off; the frames
// of a list's rows, which move under the lines, and of buttons and cards do not count.
std::vector<Rect> FrameEdges(const Node& window, std::span<const DrawOrder::Entry> entries,
                             const Rect& screen) {
  std::vector<Rect> edges;
  for (const DrawOrder::Entry& entry : entries) {
    const auto* image = dynamic_cast<const Image*>(entry.graphic);
    if (!image || !image->GetSprite() || !image->GetSprite()->HasBorder() ||
        entry.state.alpha * image->Alpha() < kReadable) {
      continue;
    }
    const Node& node = image->GetNode();
    if (!node.IsWithin(window)) continue;
    const Rect rect = node.CanvasRect();
    if (rect.Size().x * 2 < screen.Size().x) continue;
    bool moves_or_taps = false;
    for (const Node* at = &node; at && at != &window; at = at->PeekParent()) {
      if (at->Peek<Button>() || at->Peek<ScrollView>()) moves_or_taps = true;
    }
    if (moves_or_taps) continue;
    const Sprite& sprite = *image->GetSprite();
    const float scale = glm::length(node.ToCanvas().y_axis) * sprite.scale;
    const float top = std::min(rect.Size().y / 2, sprite.border.top * scale);
    const float bottom = std::min(rect.Size().y / 2, sprite.border.bottom * scale);
    edges.push_back({{rect.min.x, rect.max.y - top}, rect.max});
    edges.push_back({rect.min, {rect.max.x, rect.min.y + bottom}});
  }
  return edges;
}

// The pictures of the buttons that `window` draws among `entries`: the frames and faces of its
// places, slots and cards, which a player taps and reads as whole things, also where no word lies
// on them, as on an empty place of a team. A picture that fills the screen is the page's own.
std::vector<Rect> ButtonPictures(const Node& window, std::span<const DrawOrder::Entry> entries,
                                 const Rect& screen) {
  std::vector<Rect> pictures;
  for (const DrawOrder::Entry& entry : entries) {
    const auto* image = dynamic_cast<const Image*>(entry.graphic);
    if (!image || !image->GetSprite() || entry.state.alpha * image->Alpha() < kReadable) continue;
    const Node& node = image->GetNode();
    if (!node.IsWithin(window)) continue;
    bool on_a_button = false;
    for (const Node* at = &node; at && at != &window && !on_a_button; at = at->PeekParent()) {
      on_a_button = at->Peek<Button>() != nullptr;
    }
    if (!on_a_button) continue;
    const Rect rect = node.CanvasRect().Intersection(entry.state.clip).Intersection(screen);
    if (rect.IsEmpty() || FillsTheScreen(rect.Size(), screen.Size())) continue;
    pictures.push_back(rect);
  }
  return pictures;
}

// What the lines keep clear of on the page or the screen beneath, with no dialog in front.
struct Below {
  // Its headings and the edges of its framed panels, which the lines never hide.
  std::vector<Rect> headings;
  // On a page with a list, its cards, the pictures of its buttons and every word of it, which the
  // lines keep clear of where the page leaves room.
  std::vector<Rect> cards;
};

// The window of the last readable text of the window layer, else of the screen layer, is the one
// beneath. A player reads the rest of its words while the lines go by, but a heading half hidden
// reads as another word, a frame half hidden as a panel cut short, and a card of a list, which
// tells of one thing, as a thing that says nothing.
Below WhatLiesBelow(const Rect& screen) {
  for (const LayerType layer : {LayerType::WindowLayer, LayerType::ScreenLayer}) {
    const Ref<Node> container = LayerManager::GetLayerContainer(layer);
    if (!container || !container->IsActiveInTree()) continue;
    DrawOrder order;
    const std::span<const DrawOrder::Entry> entries = order.Collect(*container);
    const TextsOf texts = ReadableTexts(entries, [](const Node&) { return true; });
    if (texts.empty()) continue;
    const Node* front = texts.back().window;
    Below below{.headings = FrameEdges(*front, entries, screen)};
    bool cards = false;
    for (const ReadText& text : texts) {
      if (text.window != front) continue;
      if (text.heading) below.headings.push_back(text.words);
      below.cards.push_back(text.words);
      if (text.card && !text.card->IsEmpty()) {
        below.cards.push_back(*text.card);
        cards = true;
      }
    }
    // A screen's lists are its maps and strips, which the lines pass over.
    if (!cards || layer != LayerType::WindowLayer) {
      below.cards.clear();
    } else {
      std::ranges::copy(ButtonPictures(*front, entries, screen), std::back_inserter(below.cards));
    }
    return below;
  }
  return {};
}

Rect Screen() {
  const Vec2 half_screen = Service<Scene>().Root().Size() * 0.5F;
  return {-half_screen, half_screen};
}

// How far up or down `lane` must move to keep clear of `words` and of the screen's edges: the
// least that does, or nothing where nothing does.
std::optional<float> ClearShift(const Rect& lane, std::vector<Rect> words, const Rect& screen) {
  std::erase_if(words, [&](const Rect& rect) { return Beside(rect, lane); });
  // The places tried lie just at the room kept, where rounding would otherwise take a place from
  // one frame to the next and give it back in the following.
  const auto clear = [&](float y) {
    const Rect moved = Moved(lane, y);
    if (moved.min.y < screen.min.y + kEdgeRoom - kThere ||
        moved.max.y > screen.max.y - kEdgeRoom + kThere) {
      return false;
    }
    return std::ranges::none_of(words, [&](const Rect& rect) {
      return moved.min.y < rect.max.y + kWordsRoom - kThere &&
             rect.min.y - kWordsRoom + kThere < moved.max.y;
    });
  };
  std::vector<float> places = {0};
  for (const Rect& rect : words) {
    places.push_back(rect.max.y + kWordsRoom - lane.min.y);
    places.push_back(rect.min.y - kWordsRoom - lane.max.y);
  }
  std::ranges::sort(places, {}, [](float y) { return std::abs(y); });
  const auto found = std::ranges::find_if(places, clear);
  if (found == places.end()) return std::nullopt;
  return *found;
}

// One frame's step from `at` towards `clear`.
float GlideTowards(float at, float clear) {
  const float step = std::min(1.0F, kGlide * Clock::RealDelta());
  return std::abs(clear - at) < kThere ? clear : at + (clear - at) * step;
}

}  // namespace

bool IsHeading(const Label& label) {
  const TextDecoration& look = label.Decoration();
  const bool title_look = look.gradient && look.outline_color.a > 0 && look.outline_width > 0 &&
                          label.FontSize() >= kHeadingSize;
  if (!label.GetNode().Name().ends_with("Title") && !title_look) return false;
  // A caption on a button or a card is read with it, and the rows of a list move under the lines.
  const Node& window = LayerManager::WindowOf(label.GetNode());
  for (const Node* at = &label.GetNode(); at && at != &window; at = at->PeekParent()) {
    if (at->Peek<Button>() || at->Peek<ScrollView>()) return false;
  }
  return true;
}

bool FillsTheScreen(Vec2 drawn, Vec2 screen) {
  // The tallest dialogs, with their shine, cover four fifths of the screen; a page less the
  // strips of a notch more than nine tenths.
  constexpr float kPageShare = 0.9F;
  return drawn.x * drawn.y >= screen.x * screen.y * kPageShare;
}

// --- ToastLine ---

void ToastLine::Describe(Fields& fields) {
  fields.Optional("Text_MessageInfo", Text_MessageInfo);
  fields.Optional("Text_Num", Text_Num);
  fields.Optional("Image_Icon", Image_Icon);
  fields("from", startPos);
  fields("to", end_position_);
  fields("seconds", seconds_);
}

Rect ToastLine::Sweep() const {
  const Node& node = GetNode();
  const Rect own = node.LocalRect();
  const Rect at_start{own.min + startPos, own.max + startPos};
  const Rect at_end{own.min + end_position_, own.max + end_position_};
  return node.Parent()->ToCanvas().Apply(
      Rect{glm::min(at_start.min, at_end.min), glm::max(at_start.max, at_end.max)});
}

Rect ToastLine::AtStart() const {
  const Rect own = GetNode().LocalRect();
  return GetNode().Parent()->ToCanvas().Apply(Rect{own.min + startPos, own.max + startPos});
}

void ToastLine::Lower(float by) {
  if (by <= 0) return;
  KillTweens(GetNode());
  startPos.y -= by;
  end_position_.y -= by;
  MoveToEnd();
}

void ToastLine::Finish() {
  KillTweens(GetNode());
  OnFinish();
}

void ToastLine::InitInfo(const ToastContent& content, Action callBack) {
  if (Text_MessageInfo) Text_MessageInfo->SetText(content.message);
  if (Text_Num) Text_Num->SetText(content.number);
  if (Image_Icon) {
    Image_Icon->SetSprite(content.icon);
    Image_Icon->GetNode().SetActive(content.icon != nullptr);
  }
  call_back_ = std::move(callBack);
  MoveToEnd();
}

void ToastLine::MoveToEnd() {
  GetNode().SetLocalPosition(startPos);
  TweenLocalPosition(GetNode(), end_position_, seconds_)
      .SetEase(Ease::kLinear)
      .IgnoreTimeScale()
      .OnComplete({this, &ToastLine::OnFinish});
  TweenGroupAlpha(GetNode(), 0, kFadeSeconds).SetDelay(seconds_ - kFadeSeconds).IgnoreTimeScale();
}

void ToastLine::OnFinish() {
  EventHelper::Do(call_back_);
  GetNode().Destroy();
}

// --- ToastPanel ---

void ToastPanel::Describe(Fields& fields) {
  fields("Group_Message", Group_Message);
  fields("MessageTra", MessageTra);
  fields("Lift", Lift);
}

bool ToastPanel::Accept(const ToastContent& content) {
  const double now = Clock::RealTime();
  const bool again = content.message == last_said_.message && content.number == last_said_.number &&
                     content.icon == last_said_.icon;
  if (again && std::llround((now - clickTime) * 1000) < kClickIntervalMillis) return false;
  clickTime = now;
  last_said_ = content;
  return true;
}

void ToastPanel::AddOneItem(const ToastContent& content, float tipHeight) {
  const bool first = MessageTra->ChildCount() == 0;
  MessageTra->SetLocalPosition({0, tipHeight});
  const Ref<Node> line = Group_Message->GetNode().Clone(MessageTra);
  line->Require<ToastLine>()->InitInfo(content, {this, &ToastPanel::RemoveOne});
  line->SetActive(true);
  MakeRoom(*line->Require<ToastLine>());
  // A first line starts where it keeps clear; later ones join the others, which glide.
  if (first) Lift->SetLocalPosition({0, ClearLift()});
}

void ToastPanel::MakeRoom(ToastLine& line) {
  FlushLayout();
  const Rect start = line.AtStart();
  std::vector<Ref<ToastLine>> showing;
  float by = 0;
  for (const Ref<ToastLine>& other : MessageTra->GetAllInChildren<ToastLine>()) {
    if (other.Get() == &line || !other->GetNode().IsActive()) continue;
    const Rect at = other->GetNode().CanvasRect();
    if (Beside(at, start)) continue;
    showing.push_back(other);
    by = std::max(by, start.max.y + kLineRoom - at.min.y);
  }
  if (by <= 0) return;
  // The lowest place on the screen, above the room kept at its edge.
  const float room = std::max(0.0F, start.min.y - (Screen().min.y + kEdgeRoom));
  by = std::min(by, room);
  line.Lower(by);
  const Rect lowered = Moved(start, -by);
  for (const Ref<ToastLine>& other : showing) {
    const Rect at = other->GetNode().CanvasRect();
    if (lowered.max.y + kLineRoom > at.min.y && at.max.y > lowered.min.y - kLineRoom) {
      other->Finish();
    }
  }
}

void ToastPanel::OnLateUpdate() {
  if (MessageTra->ChildCount() == 0) return;
  const float lift = Lift->LocalPosition().y;
  const float clear = ClearLift();
  if (lift != clear) Lift->SetLocalPosition({0, GlideTowards(lift, clear)});
}

float ToastPanel::ClearLift() const {
  FlushLayout();
  const float lift = Lift->LocalPosition().y;
  std::optional<Rect> lane;
  std::optional<Rect> starts;
  float risen = 0;
  const auto add = [](std::optional<Rect>& to, const Rect& rect) {
    to = to ? Rect{glm::min(to->min, rect.min), glm::max(to->max, rect.max)} : rect;
  };
  for (const Ref<ToastLine>& line : MessageTra->GetAllInChildren<ToastLine>()) {
    if (!line->GetNode().IsActive()) continue;
    add(lane, Moved(line->Sweep(), -lift));
    add(starts, Moved(line->AtStart(), -lift));
    // The newest line has risen least.
    risen = line->GetNode().CanvasRect().min.y - line->AtStart().min.y;
  }
  if (!lane) return 0;
  const Rect screen = Screen();
  std::vector<Rect> words = WordsInFront(screen);
  std::vector<Rect> cards;
  if (words.empty()) {
    Below below = WhatLiesBelow(screen);
    words = std::move(below.headings);
    cards = std::move(below.cards);
  }
  std::ranges::copy(PanelsInFront(screen), std::back_inserter(words));
  // Clear of the cards' words too where the page leaves room, rising or else holding still in a
  // gap; where it leaves none, the lines pass over the cards.
  if (!cards.empty()) {
    std::vector<Rect> all = words;
    std::ranges::copy(cards, std::back_inserter(all));
    if (const std::optional<float> shift = ClearShift(*lane, all, screen)) return *shift;
    if (const std::optional<float> shift = ClearShift(*starts, all, screen)) return *shift - risen;
  }
  if (words.empty()) return 0;
  if (const std::optional<float> shift = ClearShift(*lane, words, screen)) return *shift;
  // Where the words leave no room for the whole way up, as on a tall dialog, the lines hold still
  // in a gap where they started, and fade there.
  const std::optional<float> shift = ClearShift(*starts, words, screen);
  return shift ? *shift - risen : 0;
}

void ToastPanel::RemoveOne() { StartRoutine(HideWhenEmpty()); }

Routine ToastPanel::HideWhenEmpty() {
  co_await NextFrame();
  if (MessageTra->ChildCount() == 0) ClearTra();
}

void ToastPanel::OnDisable() {
  if (MessageTra) MessageTra->DestroyChildren();
}

// --- The three kinds ---

void Window_DriftMessageScript::OnOpen(const std::string& context, float tipHeight, bool isKey) {
  const ToastContent content{.message = isKey ? Tr(context) : context};
  if (Accept(content)) AddOneItem(content, tipHeight);
}

void Window_DriftImageMessageScript::OnOpen(const std::string& context, const std::string& numtext,
                                            const std::string& img, float tipHeight, bool isKey) {
  const ToastContent content{isKey ? Tr(context) : context, numtext, EnergyIcon(img)};
  if (Accept(content)) AddOneItem(content, tipHeight);
}

void Window_DriftItemMessageScript::OnOpen(const std::string& iconName, const std::string& numText,
                                           float tipHeight) {
  const ToastContent content{.number = numText,
                             .icon = Icons().GetIconSprite(IconType::Token, iconName)};
  if (Accept(content)) AddOneItem(content, tipHeight);
}

// --- KeepClearOfWords ---

void KeepClearOfWords::OnEnable() { GetNode().SetLocalPosition({0, ClearShift()}); }

void KeepClearOfWords::OnLateUpdate() {
  const float at = GetNode().LocalPosition().y;
  const float clear = ClearShift();
  if (at != clear) GetNode().SetLocalPosition({0, GlideTowards(at, clear)});
}

float KeepClearOfWords::ClearShift() const {
  FlushLayout();
  const Rect screen = Screen();
  // Drawn within its window, which clips it, not within its own box.
  DrawOrder order;
  const Node& window = LayerManager::WindowOf(GetNode());
  const std::span<const DrawOrder::Entry> entries = order.Collect(window);
  const std::optional<Rect> drawn = DrawnBy(GetNode(), entries, screen);
  if (!drawn) return 0;
  return ::ClearShift(Moved(*drawn, -GetNode().LocalPosition().y), WordsInFront(screen, &window),
                      screen)
      .value_or(0);
}
