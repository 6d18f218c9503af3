/*
 * Switches toggles on and off and turns off the rest of a group when one goes on. Clicks and
 * setters meet in Switch, which changes its own state first, then the others, then reports.
 * Toggle::Group decides membership, and ToggleGroup asks it again for each candidate.
 */
#include "engine/controls/toggle.h"

#include <algorithm>

#include "engine/scene/fields.h"

Ref<ToggleGroup> Toggle::Group() const {
  if (group_ || alone_) return group_;
  return GetNode().GetInParents<ToggleGroup>();
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
  group_ = group;
  // Without this mark, Group would go on to search the parents.
  alone_ = !group;
  if (!group) return;
  // Drops dead handles and an earlier entry of this toggle, so that joining twice lists it once.
  std::erase_if(group->joined_, [this](const Ref<Toggle>& each) { return !each || each == this; });
  group->joined_.emplace_back(this);
  if (on_) Switch(true, true);
}

void Toggle::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("on", on_);
  fields("alone", alone_);
  fields.Optional("Checkmark", checkmark_);
  fields.Optional("Offmark", offmark_);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  if (!Accepts(event)) return;
  const Ref<ToggleGroup> group = Group();
  if (!on_ || !group || group->AllowsNone()) SetOn(!on_);
}

void Toggle::OnCreate() { ShowState(); }

void Toggle::Switch(bool on, bool report) {
  const bool changed = std::exchange(on_, on) != on;
  ShowState();
  if (const Ref<ToggleGroup> group = on ? Group() : nullptr) {
    for (const Ref<Toggle>& other : group->Toggles()) {
      // A listener called during this loop may switch this toggle off or destroy another, so both
      // are checked each time. The nested call has `on` false and looks up no group, so it goes no
      // deeper.
      if (on_ && other && other != this && other->on_) other->Switch(false, report);
    }
  }
  // A listener of the toggle that went off may have chosen yet another.
  if (changed && report && on_ == on && IsAlive()) on_changed.EmitAs("toggle", on);
}

void Toggle::ShowState() {
  if (checkmark_) checkmark_->SetActive(on_);
  if (offmark_) offmark_->SetActive(!on_);
}

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
  std::vector<Ref<Toggle>> toggles = GetNode().GetAllInChildren<Toggle>();
  for (const Ref<Toggle>& toggle : joined_) {
    if (toggle && !toggle->GetNode().IsWithin(GetNode())) toggles.push_back(toggle);
  }
  // Leaves out toggles that are alone, sit under a nearer group or have since been given another
  // one.
  std::erase_if(toggles, [this](const Ref<Toggle>& each) { return each->Group().Get() != this; });
  return toggles;
}

Ref<Toggle> ToggleGroup::Selected() const {
  for (const Ref<Toggle>& toggle : Toggles()) {
    if (toggle->IsOn()) return toggle;
  }
  return nullptr;
}

void ToggleGroup::SwitchAllOff() {
  for (const Ref<Toggle>& toggle : Toggles()) {
    if (toggle) toggle->SetOn(false);
  }
}

void ToggleGroup::Describe(Fields& fields) { fields("allow-none", allow_none_); }
