// Pushes the named members of a source to the targets that are bound to them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/model_property.h"
#include "engine/base/callback.h"

// Where a value goes: to a callback, or into a member of the target. It ends with the target.
class BindTarget {
 public:
  using Receiver = std::function<void(const ModelValue&)>;

  BindTarget(Ref<Object> source, Receiver callback) : source_(source), call_(source, callback) {}
  BindTarget(Ref<Object> source, std::string_view setter);

  const Ref<Object>& Source() const { return source_; }
  void Execute(const ModelValue& value) const { call_(value); }

 private:
  Ref<Object> source_;
  Callback<void(const ModelValue&)> call_;
};

class BindProperty : public ModelProperty {
 public:
  using ModelProperty::ModelProperty;

  // A target that is already bound keeps its first binding. Either way it gets the current value.
  void Bind(const BindTarget& target);
  // True while other targets remain.
  bool UnBind(const Ref<Object>& target);

  bool IsChange(const ModelValue& value) const;
  // The last value pushed.
  const ModelValue& Value() const { return old_value_; }
  // If it is a change, writes it to the source and pushes it to the targets.
  void SetValue(const ModelValue& value);

  bool ForceReFresh = false;

 private:
  const BindTarget* Find(const Ref<Object>& target) const;

  ModelValue old_value_;
  std::vector<BindTarget> targets_;
};

class Binder {
 public:
  Binder(Ref<Object> source, Action on_change) : source_(source), on_change_(on_change) {}

  void Bind(const std::string& property, const BindTarget& target);
  void UnBind(const Ref<Object>& target, std::string_view property);
  void UnBind(const Ref<Object>& target);
  // False when nothing is bound to the name.
  bool SetProperty(std::string_view property, const ModelValue& value, bool force_refresh);

 private:
  Ref<Object> source_;
  Action on_change_;
  // Shared, because a target may unbind while it is being told.
  StringMap<std::shared_ptr<BindProperty>> properties_;
};
