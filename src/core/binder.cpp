/*
 * Keeps one property record per bound name, made by the first Bind and dropped when its last
 * target goes. A new value is compared with the last one pushed, written to the source, then
 * handed to the targets. Targets may bind or unbind while being told, so the code works on copies
 * there.
 */
#include "core/binder.h"

#include <algorithm>

BindTarget::BindTarget(Ref<Object> source, std::string_view setter)
    : BindTarget(source, [member = ModelProperty(source, setter)](const ModelValue& value) {
        member.Set(value);
      }) {}

void BindProperty::Bind(const BindTarget& target) {
  if (!Find(target.Source())) targets_.push_back(target);
  Find(target.Source())->Execute(Get());
}

bool BindProperty::UnBind(const Ref<Object>& target) {
  // Targets whose object is gone are dropped along the way.
  std::erase_if(targets_,
                [&](const BindTarget& each) { return !each.Source() || each.Source() == target; });
  return !targets_.empty();
}

bool BindProperty::IsChange(const ModelValue& value) const {
  // An empty old value means nothing was pushed yet, so the first value counts as a change.
  return ForceReFresh || std::holds_alternative<std::monostate>(old_value_) || old_value_ != value;
}

void BindProperty::SetValue(const ModelValue& value) {
  if (!IsChange(value)) return;
  Set(value);
  // Stored before the push, so a target that sets the same value again ends the recursion here,
  // unless a refresh is forced.
  old_value_ = value;
  for (const BindTarget& target : std::vector(targets_)) {
    // Skips a target that an earlier one unbound during this push.
    if (Find(target.Source())) target.Execute(value);
  }
}

const BindTarget* BindProperty::Find(const Ref<Object>& target) const {
  const auto found = std::ranges::find(targets_, target, &BindTarget::Source);
  return found == targets_.end() ? nullptr : &*found;
}

void Binder::Bind(const std::string& property, const BindTarget& target) {
  auto& bound = properties_[property];
  if (!bound) bound = std::make_shared<BindProperty>(source_, property);
  std::shared_ptr(bound)->Bind(target);
}

void Binder::UnBind(const Ref<Object>& target, std::string_view property) {
  const auto found = properties_.find(property);
  if (found != properties_.end() && !found->second->UnBind(target)) properties_.erase(found);
}

void Binder::UnBind(const Ref<Object>& target) {
  std::erase_if(properties_, [&](const auto& entry) { return !entry.second->UnBind(target); });
}

bool Binder::SetProperty(std::string_view property, const ModelValue& value, bool force_refresh) {
  const auto found = properties_.find(property);
  if (found == properties_.end()) return false;
  // This copy keeps the property alive if a target's unbinding erases the map entry.
  const std::shared_ptr<BindProperty> bound = found->second;
  bound->ForceReFresh = force_refresh;
  if (bound->IsChange(value)) {
    bound->SetValue(value);
    on_change_();
  }
  return true;
}
