#include "engine/controls/edit_box.h"

#include <utf8.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ranges>
#include <string_view>

#include "engine/base/clock.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen.h"
#include "engine/input/event_router.h"
#include "engine/scene/fields.h"
#include "engine/system/desktop.h"
#include "engine/text/label.h"

namespace {

constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1;
constexpr float kSelectionAlpha = 0.3F;
// Checks see the whole text for each character, so an endless paste would stall the game.
constexpr std::size_t kLongestPaste = 4096;
// No box is wider than this many characters.
constexpr int kLongestShownLine = 200;

std::u32string Decode(std::string_view text) { return utf8::utf8to32(utf8::replace_invalid(text)); }

bool IsControlCharacter(char32_t character) { return character < U' ' || character == U'\x7f'; }

}  // namespace

void EditBox::SetText(std::string_view text) {
  const std::string before = text_;
  SetTextSilently(text);
  if (text_ != before) on_changed.EmitAs("input", text_);
}

// The player's writing that code goes on with (an emoji put in, the text turned into the form it
// is edited in) keeps the caret where the player left it, and so keeps in view the place where the
// writing goes on; any other text is given to be read, and is shown from its start.
void EditBox::SetTextSilently(std::string_view text) {
  const int from_end = Length() - caret_;
  const bool same = text == text_;
  chars_ = Decode(text);
  text_ = utf8::utf32to8(chars_);
  if (text_.empty()) written_ = false;
  if (!focused_ && !written_) {
    MoveCaret(0);
  } else if (!same) {
    MoveCaret(Length() - from_end);
  }
}

void EditBox::SetPassword(bool password) {
  password_ = password;
  ShowText();
}

void EditBox::SetRich(bool rich) {
  rich_ = rich;
  ShowText();
}

void EditBox::SetWholePieces(const std::vector<std::string>& pieces) {
  whole_pieces_.clear();
  for (const std::string& piece : pieces) {
    if (!piece.empty()) whole_pieces_.push_back(Decode(piece));
  }
}

void EditBox::RemoveChecks(const Owner& owner) {
  std::erase_if(checks_, [&](const Check& check) { return !check || check.GetOwner() == owner; });
}

void EditBox::Focus() {
  wants_focus_ = !IsRunning();
  if (IsRunning()) Service<EventRouter>().SetFocus(GetNode());
}

void EditBox::Unfocus() {
  wants_focus_ = false;
  EventRouter* router = FindService<EventRouter>();
  if (router && router->Focused() == GetNode()) router->SetFocus(nullptr);
  OnFocusLost();  // The router tells only components that are running.
}

void EditBox::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("text", text_);
  fields("max-length", character_limit_);
  fields("multiline", multiline_);
  fields("password", password_);
  fields("rich", rich_);
  fields("Text", label_);
  fields.Optional("Placeholder", placeholder_);
  fields.Optional("Caret", caret_mark_);
}

void EditBox::OnPointerDown(const PointerEvent& event) {
  if (!Accepts(event) || !label_) return;
  OnFocus();  // For a box that was locked when the router gave it the focus.
  if (!label_) return;
  // The caret goes where the player pointed, in the text as it was shown before the press.
  if (const std::optional<ShownPart> seen = std::exchange(shown_before_focus_, std::nullopt)) {
    first_shown_ = seen->first;
    label_->SetText(seen->text);
  }
  const std::size_t offset = label_->OffsetAt(ScreenToLocal(label_->GetNode(), event.position));
  MoveCaret(first_shown_ + static_cast<int>(Decode(label_->Text().substr(0, offset)).size()));
}

void EditBox::OnFocus() {
  if (!IsUsable() || std::exchange(focused_, true)) return;
  if (label_) shown_before_focus_ = ShownPart{first_shown_, label_->Text()};
  MoveCaret(Length());
  on_edit_begun.EmitAs("input");
}

void EditBox::OnFocusLost() {
  if (!std::exchange(focused_, false)) return;
  MoveCaret(Length());
  ShowCaret();
  on_edit_ended.EmitAs("input", text_);
}

void EditBox::OnKey(Key key) {
  if (!focused_ || !IsUsable()) return;
  switch (key) {
    case Key::kBack: return Unfocus();
    case Key::kEnter: return multiline_ ? Insert(U"\n") : Submit();
    case Key::kBackspace: {
      const int count = PieceBefore();
      return Erase(caret_ - count, count);
    }
    case Key::kDelete: return Erase(caret_, PieceAfter());
    case Key::kLeft: return MoveCaret(all_selected_ ? 0 : caret_ - 1);
    case Key::kRight: return MoveCaret(caret_ + 1);
    case Key::kHome: return MoveCaret(0);
    case Key::kEnd: return MoveCaret(Length());
    case Key::kSelectAll:
      MoveCaret(Length());
      all_selected_ = Length() > 0;
      return;
    case Key::kCopy: return Copy();
    case Key::kCut:
      Copy();
      EraseSelection();
      return ReportChange();
    case Key::kPaste: return OnText(Service<Desktop>().ClipboardText());
  }
}

void EditBox::OnText(std::string_view text) {
  if (!focused_ || !IsUsable()) return;
  std::u32string typed = Decode(text).substr(0, kLongestPaste);
  std::ranges::replace(typed, U'\t', U' ');
  if (!multiline_) std::ranges::replace(typed, U'\n', U' ');
  std::erase_if(typed, [](char32_t each) { return each != U'\n' && IsControlCharacter(each); });
  if (!typed.empty()) Insert(typed);
}

void EditBox::OnEnable() {
  // A template sets only the bytes; a text kept while the box was hidden stays as it was shown.
  if (text_ != utf8::utf32to8(chars_)) SetTextSilently(text_);
  ShowText();
  if (wants_focus_) Focus();
}

void EditBox::OnLateUpdate() {
  shown_before_focus_.reset();  // A press that gave the focus has been handled by now.
  if (focused_) ShowCaret();
}

char32_t EditBox::Checked(char32_t typed) {
  char32_t answer = typed;
  for (const Check& check : std::vector(checks_)) {
    if (check) answer = check(std::string(text_), caret_, typed);
  }
  return answer;
}

void EditBox::Insert(std::u32string_view typed) {
  EraseSelection();
  for (const char32_t each : typed) {
    // Asked even when the box is full, because a check may act on Enter.
    const char32_t accepted = Checked(each);
    if (!IsAlive()) return;
    if (accepted == 0 || (character_limit_ > 0 && Length() >= character_limit_)) continue;
    Store(std::u32string(chars_).insert(caret_++, 1, accepted));
  }
  ReportChange();
}

void EditBox::Erase(int position, int count) {
  if (all_selected_) {
    EraseSelection();
  } else if (position >= 0 && position < Length()) {
    caret_ = position;
    Store(std::u32string(chars_).erase(position, count));
  }
  ReportChange();
}

// The text is read from its start, as it is shown: a piece is whole only where it begins after the
// pieces and characters before it, so that the end of one piece is not taken for the start of
// another.
int EditBox::PieceLength(int at) const {
  const std::u32string_view rest = std::u32string_view(chars_).substr(at);
  std::size_t longest = 1;
  for (const std::u32string& piece : whole_pieces_) {
    if (rest.starts_with(piece)) longest = std::max(longest, piece.size());
  }
  return static_cast<int>(longest);
}

int EditBox::PieceBefore() const {
  if (whole_pieces_.empty()) return 1;
  for (int at = 0, size = 1; at < caret_; at += size) {
    size = PieceLength(at);
    if (at + size == caret_) return size;
  }
  return 1;
}

int EditBox::PieceAfter() const {
  if (whole_pieces_.empty()) return 1;
  int at = 0;
  while (at < caret_) at += PieceLength(at);
  return at == caret_ ? PieceLength(at) : 1;
}

void EditBox::EraseSelection() {
  if (!std::exchange(all_selected_, false)) return;
  caret_ = 0;
  Store({});
}

void EditBox::Copy() const {
  if (all_selected_ && !password_) Service<Desktop>().SetClipboardText(text_);
}

void EditBox::Submit() {
  on_submitted.EmitAs("input", text_);
  if (IsAlive()) Unfocus();
}

void EditBox::MoveCaret(int position) {
  caret_ = std::clamp(position, 0, Length());
  caret_moved_at_ = Clock::RealTime();
  all_selected_ = false;
  ShowText();
}

void EditBox::Store(std::u32string chars) {
  text_ = utf8::utf32to8(chars);
  chars_ = std::move(chars);
  written_ = !chars_.empty();
  unreported_ = true;
}

void EditBox::ReportChange() {
  if (!std::exchange(unreported_, false)) return;
  MoveCaret(caret_);
  on_changed.EmitAs("input", text_);
}

void EditBox::ShowText() {
  if (placeholder_) placeholder_->SetActive(text_.empty());
  if (!label_) return;
  label_->SetRich(rich_ && !password_);
  label_->SetWrap(multiline_);
  shown_for_ = label_->GetNode().Size();
  // A box of many lines keeps the caret's line in view: the start of a text given to be read, the
  // end of what the player is writing, where the caret goes once the box is left. A box of one line
  // shows its beginning again.
  if (multiline_) {
    ScrollToCaretLine();
  } else if (focused_) {
    ScrollToCaret();
  } else {
    first_shown_ = 0;
  }
  // The type keeps its size: what the box has no room for is cut, and the caret scrolls to it.
  label_->SetOverflow(TextOverflow::kEllipsis);
  label_->SetText(Shown(first_shown_, Length()));
}

void EditBox::ShowTextIfResized() {
  if (label_ && label_->GetNode().Size() != shown_for_) ShowText();
}

void EditBox::ShowCaret() {
  if (!label_ || (!caret_mark_ && !focused_)) return;
  Node& area = label_->GetNode();
  if (!caret_mark_) {
    caret_mark_ = Node::Create("Caret", area)->Add<Image>();
    caret_mark_->SetRaycastTarget(false);
  }
  const double blink = std::fmod(Clock::RealTime() - caret_moved_at_, kBlinkSeconds);
  caret_mark_->SetEnabled(focused_ && (all_selected_ || blink < kBlinkSeconds / 2));
  caret_mark_->SetTint(label_->Tint().WithAlpha(all_selected_ ? kSelectionAlpha : 1));

  Rect mark = label_->CaretRect(Shown(first_shown_, caret_).size());
  if (all_selected_) mark.min.x = label_->CaretRect(0).min.x;
  if (all_selected_ && label_->LineCount() > 1) mark = area.LocalRect();
  caret_mark_->GetNode().SetSize({std::max(mark.Width(), kCaretWidth), mark.Height()});
  caret_mark_->GetNode().SetLocalPosition(mark.Center());
}

// Shows as much before the caret as fits, with room for the ellipsis after it.
void EditBox::ScrollToCaret() {
  const float room = label_->GetNode().Size().x - label_->FontSize();
  const auto fits = [&](int first) {
    label_->SetText(Shown(first, caret_));
    return label_->PreferredWidth() <= room;
  };
  const auto starts = std::views::iota(std::max(caret_ - kLongestShownLine, 0), caret_);
  const auto first = std::ranges::partition_point(starts, std::not_fn(fits));
  first_shown_ = first == starts.end() ? caret_ : *first;
}

// Starts at the first line that leaves the caret's line inside the box.
void EditBox::ScrollToCaretLine() {
  label_->SetOverflow(TextOverflow::kVisible);
  const std::string before = Shown(0, caret_);
  label_->SetText(before);
  std::vector<int> starts;
  for (const TextLayout& layout = label_->Shown(); const TextLine& line : layout.lines) {
    const size_t bytes =
        line.begin < layout.chars.size() ? layout.chars[line.begin].offset : before.size();
    starts.push_back(static_cast<int>(Decode(std::string_view(before).substr(0, bytes)).size()));
  }
  label_->SetOverflow(TextOverflow::kEllipsis);
  for (const int start : starts) {
    first_shown_ = start;
    label_->SetText(Shown(start, caret_));
    if (!label_->Shown().truncated) return;
  }
}

std::string EditBox::Shown(int from, int to) const {
  return password_ ? std::string(to - from, '*') : utf8::utf32to8(chars_.substr(from, to - from));
}
