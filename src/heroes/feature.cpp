#include "heroes/feature.h"

#include "core/session_reset.h"
#include "heroes/model/hero_break_through_model.h"
#include "heroes/model/hero_data_model.h"
#include "heroes/model/hero_model.h"
#include "heroes/model/hero_selection.h"

void RegisterHeroes() {
  SessionReset::Add([] {
    HeroModel::Instance().Reset();
    HeroDataModel::Clear();
    HeroBreakThroughModel::Clear();
    HeroSelection::Clear();
  });
}
