/*
 * Writes to a model go through its Binder once something has been bound, and straight to the named
 * member otherwise. The Binder is made on the first binding and reports changes back through
 * OnPropertyChange. Storable models also sit in one shared list of plain pointers, so each has to
 * leave that list before it dies; ModelStoreable does so in Dispose and again in its destructor.
 */
#include "core/model.h"

#include <algorithm>

#include "engine/base/guard.h"
#include "engine/base/service.h"

namespace {

struct Storeables : std::vector<IStoreable*> {};

}  // namespace

void Model::Bind(const std::string& property, Ref<Object> target, BindTarget::Receiver callback) {
  AddBinding(property, BindTarget(target, std::move(callback)));
}

void Model::Bind(const std::string& property, Ref<Object> target, std::string_view setter) {
  AddBinding(property, BindTarget(target, setter));
}

void Model::AddBinding(const std::string& property, const BindTarget& target) {
  if (!target.Source()) return;
  if (!binder_)
    binder_ = std::make_shared<Binder>(Source(), Action(this, &Model::OnPropertyChange));
  binder_->Bind(property, target);
}

void Model::UnBind(const Ref<Object>& target, std::string_view property) {
  if (!binder_) return;
  property.empty() ? binder_->UnBind(target) : binder_->UnBind(target, property);
}

void Model::SetProperty(std::string_view property, const ModelValue& value, bool force_refresh) {
  // Held, because a target may dispose of the model while it is being told.
  const std::shared_ptr<Binder> binder = binder_;
  // When the binder does not take the name, the value is written directly below.
  if (binder && binder->SetProperty(property, value, force_refresh)) return;
  ModelProperty(Source(), property).Set(value);
}

void Model::Inject(const StoredData& data) {
  for (const auto& [name, value] : data) SetProperty(name, value);
}

void Model::Dispose() {
  binder_.reset();
  onChange = nullptr;
}

void ModelStoreable::Dispose() {
  Model::Dispose();
  StoredModels::RemoveStoreable(*this);
}

void StoredModels::AddStoreable(IStoreable& store, bool auto_load) {
  Service<Storeables>().push_back(&store);
  if (auto_load) LoadStoreable(store);
}

void StoredModels::RemoveStoreable(IStoreable& store) {
  // The list may be absent here, and a second removal finds nothing to erase.
  if (auto* stores = FindService<Storeables>()) std::erase(*stores, &store);
}

void StoredModels::LoadStoreable(IStoreable& store) {
  ShareObject& record = ShareObject::GetLocal(store.Path());
  if (record.Size() > 0) store.Load(record.Data());
}

void StoredModels::SaveStoreable(IStoreable& store) {
  ShareObject& record = ShareObject::GetLocal(store.Path());
  store.Save(record.Data());
  record.Flush();
}

void StoredModels::SaveStoreables() {
  const Storeables& stores = Service<Storeables>();
  // By index, with the size read anew each round, because a Save may add a store and so move the
  // vector's storage.
  for (size_t i = 0; i < stores.size(); ++i) {
    Guarded("saving a model", [&] { SaveStoreable(*stores[i]); });
  }
}
