// A field in which the player types; `<Input>` in a template. The label "Text" shows the text and
// the node "Placeholder" stands in for it while it is empty. Lengths count characters, not bytes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/controls/control.h"

class Image;
class Label;

class EditBox : public Control, public FocusHandler {
 public:
  // Sees the text, the place and a character about to go there. Gives the one to insert, or 0.
  using Check = Callback<char32_t(const std::string& text, int position, char32_t typed)>;

  const std::string& Text() const { return text_; }
  // Reported like typing unless the text is the same, but neither checked nor limited. Outside an
  // edit a text is shown from its start, unless it carries on what the player wrote.
  void SetText(std::string_view text);
  void SetTextSilently(std::string_view text);

  // 0 is no limit.
  int CharacterLimit() const { return character_limit_; }
  void SetCharacterLimit(int limit) { character_limit_ = limit; }
  // Whether Enter types a line feed instead of submitting.
  void SetMultiline(bool multiline) { multiline_ = multiline; }
  // Shows stars, and copies nothing.
  void SetPassword(bool password);
  // Whether mark-up in the text is drawn as such.
  void SetRich(bool rich);
  Ref<Label> TextLabel() const { return label_; }
  // Pieces that a Backspace just after them, or a Delete just before them, takes whole, as the
  // codes that stand for a picture: cut short, they would read as text.
  void SetWholePieces(const std::vector<std::string>& pieces);

  // Every check is asked about what is typed or pasted, in order; the last one's answer stands.
  void AddCheck(Check check) { checks_.push_back(std::move(check)); }
  void RemoveChecks(const Owner& owner);

  bool HasFocus() const { return focused_; }
  // A box that is not showing yet takes the focus when it does.
  void Focus();
  void Unfocus();

  void Describe(Fields& fields) override;
  void OnPointerDown(const PointerEvent& event) override;
  bool TakesText() const override { return focused_; }
  void OnFocus() override;
  void OnFocusLost() override;
  void OnKey(Key key) override;
  void OnText(std::string_view text) override;

  Signal<std::string> on_changed;
  Signal<std::string> on_submitted;
  Signal<> on_edit_begun;
  Signal<std::string> on_edit_ended;  // The focus went, for whatever reason.

 protected:
  void OnEnable() override;
  // The box's writing ends with its showing: a text given when it shows again is to be read.
  void OnDisable() override {
    Unfocus();
    written_ = false;
  }
  void OnLateUpdate() override;
  // What is shown, and from where, depends on the size of the label.
  void OnRectChanged() override { ShowTextIfResized(); }
  void OnChildRectChanged() override { ShowTextIfResized(); }

 private:
  int Length() const { return static_cast<int>(chars_.size()); }
  char32_t Checked(char32_t typed);
  void Insert(std::u32string_view typed);
  void Erase(int position, int count = 1);
  // The length of the whole piece that ends, or begins, at the caret; 1 without one.
  int PieceBefore() const;
  int PieceAfter() const;
  int PieceLength(int at) const;
  void EraseSelection();
  void Copy() const;
  void Submit();
  void MoveCaret(int position);
  void Store(std::u32string chars);
  void ReportChange();

  void ShowText();
  void ShowTextIfResized();
  void ShowCaret();
  void ScrollToCaret();
  void ScrollToCaretLine();
  std::string Shown(int from, int to) const;

  std::string text_;
  int character_limit_ = 0;
  bool multiline_ = false;
  bool password_ = false;
  bool rich_ = false;
  Ref<Label> label_;
  Ref<Node> placeholder_;
  Ref<Image> caret_mark_;

  std::u32string chars_;
  std::vector<Check> checks_;
  std::vector<std::u32string> whole_pieces_;
  int caret_ = 0;
  int first_shown_ = 0;  // A text too long for the box is shown from here.
  Vec2 shown_for_;       // The size of the label that first_shown_ was found for.
  struct ShownPart {
    int first = 0;
    std::string text;
  };
  std::optional<ShownPart> shown_before_focus_;  // What a press that gives the focus pointed at.
  double caret_moved_at_ = 0;
  bool unreported_ = false;
  bool all_selected_ = false;
  bool focused_ = false;
  bool written_ = false;  // The text is the player's, typed since the box last showed.
  bool wants_focus_ = false;
};
