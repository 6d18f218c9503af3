// A switch, and a group of them of which one is on: check boxes and tabs.
#pragma once

#include <vector>

#include "engine/controls/control.h"

class ToggleGroup;

// Shows its child "Checkmark" while it is on, and its child "Offmark" while it is off.
class Toggle : public Control {
 public:
  bool IsOn() const { return on_; }
  // A change is reported just like a click. In a group, the toggle that goes off reports first.
  void SetOn(bool on) { Switch(on, true); }
  void SetOnSilently(bool on) { Switch(on, false); }

  // The group that was set, or else the nearest one above it unless it is marked `alone`.
  Ref<ToggleGroup> Group() const;
  void SetGroup(Ref<ToggleGroup> group);

  void Describe(Fields& fields) override;
  void OnPointerClick(const PointerEvent& event) override;

  Signal<bool> on_changed;

 protected:
  void OnCreate() override;

 private:
  void Switch(bool on, bool report);
  void ShowState();

  bool on_ = false;
  bool alone_ = false;
  Ref<Node> checkmark_;
  Ref<Node> offmark_;
  Ref<ToggleGroup> group_;
};

class ToggleGroup : public Component {
 public:
  // Hidden ones too.
  std::vector<Ref<Toggle>> Toggles() const;
  // Empty when all are off.
  Ref<Toggle> Selected() const;
  void SwitchAllOff();

  // Whether a click can switch off the toggle that is on. Code always can.
  bool AllowsNone() const { return allow_none_; }
  void SetAllowsNone(bool allow) { allow_none_ = allow; }

  void Describe(Fields& fields) override;

 private:
  friend class Toggle;

  std::vector<Ref<Toggle>> joined_;  // Through SetGroup, perhaps from outside the node.
  bool allow_none_ = false;
};
