/*
 * Plays taps, drags, keys and text to buttons, toggles, sliders, dropdowns and edit boxes, and
 * checks what they report and show. Listeners write each report with Note, and TakeNotes returns
 * the reports since the last look, joined by spaces, so a single string checks their number and
 * order. Toggles and edit boxes have fixtures that build the nodes first and the control over
 * them.
 */
#include "engine/base/format.h"
#include "engine/controls/button.h"
#include "engine/controls/dropdown.h"
#include "engine/controls/edit_box.h"
#include "engine/controls/slider.h"
#include "engine/controls/toggle.h"
#include "engine/graphics/canvas.h"
#include "engine/system/desktop.h"
#include "tests/engine/input_support.h"

namespace {

using ControlsTest = PlayedTest;

TEST_F(ControlsTest, AButtonIgnoresClicksWhileItOrItsGroupIsLocked) {
  const Ref<Node> node = Pane(nullptr, "Button", {200, 100});
  const Ref<Button> button = node->Add<Button>();
  button->on_click.Add(this, [this] { Note("click"); });
  Tap(*node);
  button->SetInteractable(false);
  Tap(*node);
  // The button's own lock is lifted first, so that the last tap is refused on account of the group
  // alone.
  button->SetInteractable(true);
  node->Add<CanvasGroup>()->SetInteractable(false);
  Tap(*node);
  EXPECT_EQ(TakeNotes(), "click");
}

class ToggleTest : public PlayedTest {
 protected:
  // Listeners are added after the toggles are built, so the first tab being on from the start
  // leaves no note. Tabs are 200 apart and 100 wide, so a tap on one cannot hit another.
  ToggleTest() {
    bar_->Add<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      const Ref<Node> tab = Pane(bar_, "Tab", {100, 100}, {i * 200, 0});
      Pane(tab, "Checkmark", {50, 50});
      tabs_.push_back(Build<Toggle>(tab, {{"on", i == 0 ? "true" : "false"}}));
      tabs_[i]->on_changed.Add(this, [this, i](bool on) { Note(Format(on ? "+{0}" : "-{0}", i)); });
    }
  }

  // Created inactive, so tests can change toggles before they have been shown.
  Ref<Node> bar_ = Node::Create("Tabs", nullptr, false);
  std::vector<Ref<Toggle>> tabs_;
};

TEST_F(ToggleTest, AGroupReportsOffBeforeOnAndKeepsOneOn) {
  tabs_[1]->SetOn(true);  // Before it was ever shown.
  EXPECT_EQ(TakeNotes(), "-0 +1");
  bar_->SetActive(true);
  Tap(tabs_[2]->GetNode());
  // A second tap on the chosen tab and a SetOn that changes nothing are both silent: the group
  // does not let a tap switch off its last choice.
  Tap(tabs_[2]->GetNode());
  tabs_[2]->SetOn(true);
  EXPECT_EQ(TakeNotes(), "-1 +2");

  // Silent means without reports; the other tab still goes off and both checkmarks follow.
  tabs_[0]->SetOnSilently(true);
  EXPECT_EQ(TakeNotes(), "");
  EXPECT_TRUE(tabs_[0]->GetNode().Child("Checkmark")->IsActive());
  EXPECT_FALSE(tabs_[2]->GetNode().Child("Checkmark")->IsActive());
}

TEST_F(ToggleTest, AListenerMayTurnTheChoiceDown) {
  tabs_[1]->on_changed.Add(this, [this](bool on) {
    // Without the condition the listener would act again on the "off" that its own call causes.
    // The fixture's listener was added first, so "+1" is noted before this one switches back and
    // brings "-1 +0".
    if (on) tabs_[0]->SetOn(true);
  });
  tabs_[1]->SetOn(true);
  EXPECT_EQ(TakeNotes(), "-0 +1 -1 +0");
  EXPECT_EQ(bar_->Get<ToggleGroup>()->Selected(), tabs_[0]);
}

TEST_F(ToggleTest, CodeMayJoinAToggleFromElsewhereOrTakeOneOut) {
  const Ref<Toggle> far = Build<Toggle>(Pane(nullptr, "Far", {100, 100}), {});
  far->on_changed.Add(this, [this](bool on) { Note(on ? "+far" : "-far"); });
  const Ref<ToggleGroup> group = bar_->Get<ToggleGroup>();
  far->SetGroup(group);
  far->SetOn(true);
  EXPECT_EQ(TakeNotes(), "-0 +far");

  // A toggle taken out no longer affects the group or is affected by it: switching it on leaves
  // "far" selected, and SwitchAllOff passes it by.
  tabs_[1]->SetGroup(nullptr);
  tabs_[1]->SetOn(true);
  EXPECT_EQ(TakeNotes(), "+1");
  EXPECT_EQ(group->Selected(), far);
  // Three tabs, less the one taken out, plus the one that joined.
  EXPECT_EQ(group->Toggles().size(), 3);

  // Code may leave the group with nothing selected, which a tap on the selected tab may not.
  group->SwitchAllOff();
  EXPECT_EQ(TakeNotes(), "-far");
  EXPECT_EQ(group->Selected(), nullptr);
  EXPECT_TRUE(tabs_[1]->IsOn());
}

TEST_F(ControlsTest, ASliderFollowsThePointerAndABarLetsItThrough) {
  const Ref<Node> row = Pane(nullptr, "Row", {800, 200});
  row->Add<Button>()->on_click.Add(this, [this] { Note("row"); });
  const Ref<Node> node = Pane(row, "Slider", {400, 40});
  const Ref<Node> fill = Pane(node, "Fill", {400, 40});
  const Ref<Node> handle = Pane(node, "Handle", {40, 40});
  const Ref<Slider> slider = Build<Slider>(node, {{"min", "1"}, {"max", "5"}, {"whole", "true"}});
  slider->on_changed.Add(this, [this](float value) { Note(Format("{0}", value)); });

  // The drag begins at (-90 + 200) / 400 = 0.275 of the width, which is 2.1 on the scale from 1 to
  // 5 and rounds to 2. Each whole value is reported once on the way to 5, and the button of the
  // row beneath hears no click.
  Fling({-90, 0}, {900, 0}, 20);
  slider->SetValue(4.2F);
  EXPECT_EQ(TakeNotes(), "2 3 4 5 4");
  // The value 4 lies (4 - 1) / (5 - 1) = 0.75 along the slider: -200 + 0.75 * 400 = 100.
  EXPECT_EQ(handle->CanvasPosition().x, 100);
  EXPECT_EQ(fill->Get<Image>()->FillAmount(), 0.75F);

  // Without a handle the slider is a mere bar, so the tap goes through to the row's button. A
  // value that is no number becomes the minimum, 1.
  handle->Destroy();
  Tap(*node);
  slider->SetValue(std::nanf(""));
  EXPECT_EQ(TakeNotes(), "row 1");
}

TEST_F(ControlsTest, ADropdownPicksAnOptionOrClosesOnAPressElsewhere) {
  const Ref<Node> node = Pane(nullptr, "Server", {300, 80});
  const Ref<Label> caption = Pane(node, "Caption", {0, 0})->Add<Label>();
  const Ref<Node> panel = Pane(node, "Options", {300, 300}, {0, -200});
  MakeLabel(Pane(panel, "Option", {300, 80}), {300, 80}, "");
  const Ref<Dropdown> dropdown = Build<Dropdown>(node, {{"options", "north, south"}});
  dropdown->on_changed.Add(this, [this](int index) { Note(Format("{0}", index)); });

  Tap(*node);
  EXPECT_TRUE(dropdown->IsOpen());
  // A press outside closes the list without a choice, so the notes hold just the later pick.
  Tap({500, 500});
  EXPECT_FALSE(dropdown->IsOpen());
  Tap(*node);
  Tap(*panel);  // Without a layout the last option lies on top.
  EXPECT_EQ(TakeNotes(), "1");
  EXPECT_EQ(caption->Text(), "south");
  EXPECT_FALSE(panel->IsActive());
}

class EditBoxTest : public PlayedTest {
 protected:
  // The label's node has to be named before the box is built over it. The box takes focus here, so
  // that tests can type at once.
  EditBoxTest() {
    label_->GetNode().SetName("Text");
    box_ = Build<EditBox>(node_);
    box_->Focus();
  }

  static void Type(std::string text) { Play(TextInput{std::move(text)}); }
  static void Press(std::initializer_list<Key> keys) {
    for (const Key key : keys) Play(KeyInput{key});
  }

  // The label and the placeholder are made as children of this node, so it must stay declared
  // before them.
  Ref<Node> node_ = Pane(nullptr, "Name", {400, 80});
  Ref<Label> label_ = MakeLabel(node_, {400, 80}, "", {{"align", "left"}});
  Ref<Node> placeholder_ = Pane(node_, "Placeholder", {10, 10});
  Ref<EditBox> box_;
};

TEST_F(EditBoxTest, EditsByCharacterWithinItsLimit) {
  box_->SetCharacterLimit(4);
  // The carriage return is dropped and the stray byte becomes U+FFFD. The limit counts characters,
  // so the four kept ones take eight bytes, and "cde" finds no room. The literal is split because
  // "c" would be read as part of the hex escape.
  Type(
      "a\r英b\xff"
      "cde");
  EXPECT_EQ(box_->Text(), "a英b\uFFFD");
  // Two steps left put the caret after 英; Backspace removes that and Delete removes the "b" on the
  // other side.
  Press({Key::kLeft, Key::kLeft, Key::kBackspace, Key::kDelete});
  Type("é");
  EXPECT_EQ(box_->Text(), "aé\uFFFD");
  // Two units inside the left edge of a box 400 wide, so the caret goes before the first letter.
  Tap({-198, 0});
  Type("<");
  EXPECT_EQ(label_->Text(), "<aé\uFFFD");
  // What a player types is shown as it stands, so "<" must not begin a tag.
  EXPECT_FALSE(label_->IsRich());
  EXPECT_FALSE(placeholder_->IsActive());
}

TEST_F(EditBoxTest, ReportsWritesFromCodeButNotEqualText) {
  box_->on_changed.Add(this, [this](std::string text) {
    Note("[" + text + "]");
    // Writing from inside the report ends by itself, since a text equal to the present one is not
    // reported. The second space gives "[a  ]", then "[a ]" from this line, and the "b" lands
    // after what was written here.
    box_->SetText(ReplaceAll(text, "  ", " "));
  });
  box_->SetText("a ");
  box_->SetText("a ");
  Type(" ");
  Type("b");
  EXPECT_EQ(TakeNotes(), "[a ] [a  ] [a ] [a b]");
}

TEST_F(EditBoxTest, ChecksSeeEachCharacterEvenWhenFullAndTheLastAnswerStands) {
  box_->SetMultiline(true);
  box_->SetCharacterLimit(2);
  Scope first;
  // Refuses every character, but while the second check is there its answer counts. Once that is
  // removed, this one keeps out the "e".
  box_->AddCheck({first, [](const std::string&, int, char32_t) { return U'\0'; }});
  box_->AddCheck({this, [this](const std::string& text, int, char32_t typed) -> char32_t {
                    // Zero refuses a character, any other answer is typed in its place: "d"
                    // becomes "D", "x" is dropped.
                    if (typed != U'\n') return typed == U'x' ? 0 : typed - U'a' + U'A';
                    Note(text);
                    box_->SetText("");
                    return 0;
                  }});
  Type("axbc");
  // The box is full with "AB", yet the check is still asked about the line break, notes the text
  // and empties the box.
  Press({Key::kEnter});
  Type("d");
  EXPECT_EQ(TakeNotes(), "AB");
  EXPECT_EQ(box_->Text(), "D");
  box_->RemoveChecks(this);
  Type("e");
  EXPECT_EQ(box_->Text(), "D");
}

TEST_F(EditBoxTest, UsesTheClipboardButNeverGivesAwayAPassword) {
  // A box of one line turns the pasted line break, two characters here, into a single space.
  Service<Desktop>().SetClipboardText("one\r\ntwo");
  Press({Key::kPaste, Key::kSelectAll, Key::kCut});
  EXPECT_EQ(box_->Text(), "");
  EXPECT_EQ(Service<Desktop>().ClipboardText(), "one two");

  box_->SetPassword(true);
  Type("sécret");
  Press({Key::kSelectAll, Key::kCopy});
  // Six characters give six stars, although "é" takes two bytes.
  EXPECT_EQ(label_->Text(), "******");
  EXPECT_EQ(Service<Desktop>().ClipboardText(), "one two");
}

TEST_F(EditBoxTest, KeepsTheCaretInViewInALongLine) {
  Type("Start of a line that is far too long for the box, and its end");
  EXPECT_TRUE(label_->Text().ends_with("its end"));
  // The label is given just the part of the line that fits, so it has nothing to cut off itself.
  EXPECT_FALSE(label_->Shown().truncated);
  EXPECT_TRUE(node_->CanvasRect().Contains(node_->Child("Caret")->CanvasPosition()));
  Press({Key::kHome});
  EXPECT_TRUE(label_->Text().starts_with("Start"));
}

// A text of many lines keeps its type size: the box shows the lines around the caret.
TEST_F(EditBoxTest, KeepsTheCaretsLineInViewInALongText) {
  node_->SetSize({400, 130});
  // The label's size is set along with the box's, here and in the tests below, as the two are set
  // apart.
  label_->GetNode().SetSize({400, 130});
  box_->SetMultiline(true);
  Type(
      "Start of a text that takes far more lines than the box has room for, however wide it "
      "is, and a word longer than a line: abcdefghijabcdefghijabcdefghijabcdefghij, and its end");
  EXPECT_EQ(label_->Shown().scale, 1);
  EXPECT_GT(label_->LineCount(), 1);
  EXPECT_TRUE(label_->Text().ends_with("its end"));
  EXPECT_TRUE(node_->CanvasRect().Contains(node_->Child("Caret")->CanvasPosition()));
  Press({Key::kHome});
  EXPECT_TRUE(label_->Text().starts_with("Start"));
  EXPECT_TRUE(label_->Shown().truncated);
  EXPECT_EQ(label_->Shown().scale, 1);
  box_->Unfocus();
  EXPECT_TRUE(label_->Text().ends_with("its end")) << "left, the box shows what was typed last";
  EXPECT_FALSE(label_->Shown().truncated);
}

// Outside an edit, a text given to the box is read from its start, with a mark where it is cut, and
// a tap puts the caret where it points in what was shown. What the player writes keeps its end in
// view once the box is left, also when code adds to it, until the box is hidden: a text given when
// it shows again is read from its start.
TEST_F(EditBoxTest, AGivenTextIsReadFromItsStartAndADraftShowsItsEnd) {
  const std::string about =
      "Friendly and active, we welcome new players gladly and hunt the titans every evening, in "
      "war as in peace. Come by!";
  box_->Unfocus();
  node_->SetSize({400, 130});
  label_->GetNode().SetSize({400, 130});
  box_->SetMultiline(true);
  box_->SetText(about);
  EXPECT_TRUE(label_->Text().starts_with("Friendly")) << label_->Text();
  EXPECT_TRUE(label_->Shown().truncated);

  // Canvas y runs up, so this is one unit inside the top left corner, before the first letter
  // shown.
  Tap(node_->CanvasRect().min + Vec2(1, node_->CanvasRect().Height() - 1));
  ASSERT_TRUE(box_->HasFocus());
  Type("X");
  EXPECT_TRUE(box_->Text().starts_with("XFriendly")) << box_->Text();
  box_->SetText("");
  Type("See you all at the titan hunt tonight, bring your best heroes and a lot of food, and");
  box_->Unfocus();
  box_->SetTextSilently(box_->Text() + " the end");
  EXPECT_TRUE(label_->Text().ends_with("and the end")) << label_->Text();
  EXPECT_FALSE(label_->Shown().truncated);
  EXPECT_FALSE(label_->Text().starts_with("See you")) << "too long for the box";

  // Hiding changes nothing in how the present text is shown, but it ends the draft: the SetText
  // below is read from its start again.
  node_->SetActive(false);
  node_->SetActive(true);
  EXPECT_TRUE(label_->Text().ends_with("and the end")) << "a kept text is shown as it was";
  box_->SetText(about);
  EXPECT_TRUE(label_->Text().starts_with("Friendly")) << label_->Text();
}

// A text given before the box has its size is shown again for the size it gets: cut to fit a
// narrow box, it is shown whole in the wide one.
TEST_F(EditBoxTest, ShowsItsTextAgainForTheSizeItGets) {
  box_->Unfocus();
  box_->SetMultiline(true);
  node_->SetSize({120, 80});
  label_->GetNode().SetSize({120, 80});
  box_->SetText("We hunt every titan that dares to come.");
  ASSERT_TRUE(label_->Shown().truncated);
  // No text is set after this; the sizes alone must make the box lay out its full text anew, and
  // not the cut one in the label.
  for (const Vec2 size : {Vec2(400, 130), Vec2(120, 80), Vec2(400, 130)}) {
    node_->SetSize(size);
    label_->GetNode().SetSize(size);
  }
  EXPECT_EQ(label_->Text(), "We hunt every titan that dares to come.");
  EXPECT_FALSE(label_->Shown().truncated);
}

TEST_F(EditBoxTest, EndsTheEditOnEnterAPressElsewhereOrWhenHidden) {
  box_->on_submitted.Add(this, [this] { Note("submit"); });
  box_->on_edit_ended.Add(this, [this](std::string text) { Note(text); });
  Type("a");
  EXPECT_TRUE(Service<Input>().WantsText());
  Press({Key::kEnter});
  // Enter has ended the edit, so this text goes nowhere.
  Type("lost");
  // Right of the short text but inside the box, so the caret goes to the end and "b" makes "ab".
  Tap({150, 0});
  Type("b");
  Tap({0, 500});
  box_->Focus();
  Type("c");
  node_->SetActive(false);
  EXPECT_EQ(TakeNotes(), "submit a ab abc");
  EXPECT_FALSE(Service<Input>().WantsText());

  // Focus asked for while the box is hidden holds once it is shown.
  box_->Focus();
  node_->SetActive(true);
  EXPECT_TRUE(box_->HasFocus());
}

}  // namespace
