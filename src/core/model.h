// A model whose named values can be bound to, and one that is also kept on the device.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/binder.h"
#include "core/share_object.h"

class Model : public Object {
 public:
  // The values are members of `bind_source`, or of the model itself (see HasProperties).
  explicit Model(Ref<Object> bind_source = nullptr) : bind_source_(bind_source) {}
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;

  // The target gets the current value at once, and then every change.
  virtual void Bind(const std::string& property, Ref<Object> target, BindTarget::Receiver callback);
  virtual void Bind(const std::string& property, Ref<Object> target, std::string_view setter);
  // From every name, when none is given.
  void UnBind(const Ref<Object>& target, std::string_view property = {});

  // A name that nothing is bound to is written without telling anyone.
  void SetProperty(std::string_view property, const ModelValue& value, bool force_refresh = false);
  void Inject(const StoredData& data);

  // Drops every binding.
  virtual void Dispose();

  Action onChange;

 private:
  void AddBinding(const std::string& property, const BindTarget& target);
  void OnPropertyChange() { onChange(); }
  Ref<Object> Source() { return bind_source_ ? bind_source_ : Ref<Object>(this); }

  Ref<Object> bind_source_;
  std::shared_ptr<Binder> binder_;
};

class IStoreable {
 public:
  virtual const std::string& Path() const = 0;
  virtual void Load(const StoredData& data) = 0;
  virtual void Save(StoredData& data) = 0;

 protected:
  ~IStoreable() = default;
};

// The models that are saved when the application pauses or quits.
class StoredModels {
 public:
  static void AddStoreable(IStoreable& store, bool auto_load);
  static void RemoveStoreable(IStoreable& store);
  // An empty record loads nothing.
  static void LoadStoreable(IStoreable& store);
  static void SaveStoreable(IStoreable& store);
  // One that fails is logged, and the rest are still saved.
  static void SaveStoreables();
};

class ModelStoreable : public Model, public IStoreable {
 public:
  ~ModelStoreable() override { StoredModels::RemoveStoreable(*this); }

  const std::string& Path() const override { return path_; }
  void Load(const StoredData&) override {}
  void Save(StoredData&) override {}
  void Dispose() override;

 protected:
  explicit ModelStoreable(std::string path, Ref<Object> bind_source = nullptr)
      : Model(bind_source), path_(std::move(path)) {}

  // Loads the record and joins the stored models. A subclass calls it last in its constructor,
  // when its own Load can be reached.
  void StartStoring() { StoredModels::AddStoreable(*this, true); }

 private:
  std::string path_;
};
