// The keyed store of a collection model, for scripts, in one line:
//
//   ExposeStore<HeroModel>("HeroModel");
//
//   HeroModel.GetDataByKey(3101)   HeroModel.Length()   HeroModel.OnUpdate.Add(OnHero)
#pragma once

#include <string>

#include "hotupdate/expose.h"
#include "hotupdate/expose_event.h"

template <class Model>
void ExposeStore(const std::string& name) {
  Expose<Model>(name + ".Add", &Model::Add);
  Expose<Model>(name + ".Remove", &Model::Remove);
  Expose<Model>(name + ".UpdateData", &Model::UpdateData);
  Expose<Model>(name + ".GetDataByKey", &Model::GetDataByKey);
  Expose<Model>(name + ".ContainsKey", &Model::ContainsKey);
  Expose<Model>(name + ".GetAllValues", &Model::GetAllValues);
  Expose<Model>(name + ".GetAllKeys", &Model::GetAllKeys);
  Expose<Model>(name + ".Length", &Model::Length);
  ExposeEvent(name + ".OnUpdate", []() -> auto& { return Model::Instance().OnUpdate; });
}
