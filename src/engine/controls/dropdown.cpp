/*
 * Opens a list by cloning one row per option and closes it by destroying those rows, so a
 * non-empty row list is what counts as open. Choosing a row closes the list and then goes through
 * SetValue, the path that reports a change; the other paths set the value silently.
 */
#include "engine/controls/dropdown.h"

#include <algorithm>

#include "engine/controls/button.h"
#include "engine/graphics/canvas.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"

namespace {

constexpr int kAboveEverything = 30000;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
  // Open rows carry the old texts and indices, so they must go first. The index is kept rather
  // than the text: value 4 with two new options becomes 1, without a report.
  Close();
  options_ = std::move(options);
  Select(value_);
}

void Dropdown::SetValue(int index) {
  const int before = value_;
  Select(index);
  // Compared after clamping: with three options and value 2, SetValue(9) lands on 2 again and
  // reports nothing.
  if (value_ != before) on_changed.EmitAs("drop-down", value_);
}

void Dropdown::Open() {
  if (IsOpen() || options_.empty()) return;
  const Ref<Canvas> canvas = panel_->GetOrAdd<Canvas>();
  canvas->SetSortingOrder(kAboveEverything);
  canvas->SetEscapesClips(true);
  for (int index = 0; index < std::ssize(options_); ++index) AddRow(index);
  panel_->SetActive(true);
}

void Dropdown::Close() {
  // The list is emptied before any row is destroyed, so IsOpen is already false for code that runs
  // meanwhile.
  for (const Ref<Node>& row : std::exchange(rows_, {})) {
    if (row) row->Destroy();
  }
  if (panel_) panel_->SetActive(false);
}

void Dropdown::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("options", options_);
  fields("value", value_);
  fields("Caption", caption_);
  fields("Options", panel_);
  fields("Option", row_template_);
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
  if (Accepts(event)) IsOpen() ? Close() : Open();
}

void Dropdown::OnCreate() {
  if (row_template_) row_template_->SetActive(false);
  Close();
  Select(value_);
}

void Dropdown::Select(int index) {
  // The upper bound is applied first, so that no options, where it is -1, still gives 0.
  value_ = std::max(std::min(index, static_cast<int>(options_.size()) - 1), 0);
  if (caption_) caption_->SetText(options_.empty() ? "" : options_[value_]);
}

void Dropdown::AddRow(int index) {
  const Ref<Node> row = rows_.emplace_back(row_template_->Clone(row_template_->Parent()));
  row->GetInChildren<Label>()->SetText(options_[index]);
  if (const Ref<Node> mark = row->Find("Checkmark")) mark->SetActive(index == value_);
  row->GetOrAdd<Button>()->on_click.Add(this, [this, index] {
    Close();
    SetValue(index);
  });
  row->SetActive(true);
}
