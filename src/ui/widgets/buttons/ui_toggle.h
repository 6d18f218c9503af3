// A toggle with an id, and two components that dress any toggle by its state.
#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/controls/toggle.h"

class UIToggle final : public Toggle {
 public:
  UIToggle();

  void Describe(Fields& fields) override;

  int toggleId = 0;
  Callback<void(UIToggle&, bool)> onToggleChanged;
};

// Follows the toggle on its node, or the one that "Toggle" names.
class ToggleFollower : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  virtual void Show(const Toggle& toggle) = 0;

 private:
  void OnCreate() final;

  Ref<Toggle> m_toggle;
};

class UIToggleColor final : public ToggleFollower {
 public:
  void Describe(Fields& fields) override;

 private:
  void Show(const Toggle& toggle) override;

  Color m_activeColor = kWhite;
  Color m_inactiveColor = kGrey;
};

// <UIToggleObjects WhenOn="Glow, Page" WhenOff="Lock,"/>
class UIToggleObjects final : public ToggleFollower {
 public:
  void Describe(Fields& fields) override;

 private:
  void Show(const Toggle& toggle) override;

  std::vector<Ref<Node>> m_activeObjs;
  std::vector<Ref<Node>> m_inactiveObjs;
};
