/*
 * Carries the state of a toggle to whoever shows it. UIToggle passes its change signal on with
 * itself as an argument, so one callback can serve several toggles. The followers find their
 * toggle when created, then restyle themselves at every change.
 */
#include "ui/widgets/buttons/ui_toggle.h"

#include "engine/graphics/graphic.h"
#include "engine/scene/fields.h"

UIToggle::UIToggle() {
  on_changed.Add(this, [this](bool on) { onToggleChanged(*this, on); });
}

void UIToggle::Describe(Fields& fields) {
  Toggle::Describe(fields);
  fields("id", toggleId);
}

void ToggleFollower::OnCreate() {
  if (!m_toggle) m_toggle = GetNode().Require<Toggle>();
  m_toggle->on_changed.Add(this, [this] { Show(*m_toggle); });
  // The signal tells of changes alone, so the state that the toggle starts with has to be shown
  // here.
  Show(*m_toggle);
}

void ToggleFollower::Describe(Fields& fields) { fields.Optional("Toggle", m_toggle); }

void UIToggleColor::Show(const Toggle& toggle) {
  toggle.TargetGraphic()->SetTint(toggle.IsOn() ? m_activeColor : m_inactiveColor);
}

void UIToggleColor::Describe(Fields& fields) {
  ToggleFollower::Describe(fields);
  fields("on-color", m_activeColor);
  fields("off-color", m_inactiveColor);
}

void UIToggleObjects::Show(const Toggle& toggle) {
  // Both lists are set at every change. A node named in both follows the second loop and shows
  // while the toggle is off.
  for (const Ref<Node>& node : m_activeObjs) node->SetActive(toggle.IsOn());
  for (const Ref<Node>& node : m_inactiveObjs) node->SetActive(!toggle.IsOn());
}

void UIToggleObjects::Describe(Fields& fields) {
  ToggleFollower::Describe(fields);
  fields.Optional("WhenOn", m_activeObjs);
  fields.Optional("WhenOff", m_inactiveObjs);
}
