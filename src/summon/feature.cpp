/*
 * Connects the summoning code to the rest of the game. RegisterSummon adds the handler for server
 * replies, registers component classes under string names, binds window classes to their
 * WindowType ids and gives the tip panels their summon entry. It ends by exposing the summon
 * model's functions and fields, and a few card methods, to scripts. After that other code reaches
 * these parts by name or id and need not include their headers.
 */
#include "summon/feature.h"

#include "config/tables/conf_summon_groups.h"
#include "engine/scene/component_registry.h"
#include "hotupdate/expose.h"
#include "hotupdate/expose_field.h"
#include "net/message_handler.h"
#include "summon/model/sc_summon_handler.h"
#include "summon/model/summon_model.h"
#include "summon/pools/summon_pool_window.h"
#include "summon/ui/box_get_reward_window.h"
#include "summon/ui/color_controls.h"
#include "summon/ui/feature_cards.h"
#include "summon/ui/optional_heros_window.h"
#include "summon/ui/summon_cards.h"
#include "summon/ui/summon_first_window.h"
#include "summon/ui/summon_hub_window.h"
#include "summon/ui/summon_preview_cards.h"
#include "summon/ui/summon_show_list_window.h"
#include "summon/ui/summon_show_window.h"
#include "summon/ui/summon_tips.h"
#include "summon/ui/title_cards.h"
#include "ui/framework/tip_panels.h"
#include "ui/framework/window_registry.h"

namespace {

// The strings are the names scripts use, and the compiler does not check them against the C++
// side. After renaming a method here, keep its string, or change the scripts along with it.
void ExposeToScripts() {
  using M = SummonModel;
  Expose("SummonModel.RequestSummonInfo", &M::RequestSummonInfo);
  Expose("SummonModel.PrefetchSummonInfo", &M::PrefetchSummonInfo);
  // These entries carry no class prefix, unlike the model's. The member pointer decides which
  // class each belongs to, so a short name such as "Show" stands for SummonHeroItemScript's method
  // only.
  ExposeMethod("SetAlpha_TintColor", &SummonCardEffect::SetAlpha_TintColor);
  ExposeMethod("SetExtraSummonText", &SummonHeroItemScript::SetExtraSummonText);
  ExposeMethod("Show", &SummonHeroItemScript::Show);
  Expose("SummonModel.SendSummon", &M::SendSummon);
  Expose("SummonModel.RefreshSummonBox", &M::RefreshSummonBox);
  Expose("SummonModel.InitSCSummonHero", &M::InitSCSummonHero);
  Expose("SummonModel.GetFreeSummonNum", &M::GetFreeSummonNum);
  Expose("SummonModel.GetFreeSummonBadge", &M::GetFreeSummonBadge);
  Expose("SummonModel.GetNewSummonCount", &M::GetNewSummonCount);
  Expose("SummonModel.IsHaveFreeSummon", &M::IsHaveFreeSummon);
  Expose("SummonModel.YearMonthSn", &M::YearMonthSn);
  Expose("SummonModel.GetGroupHeroIndex", &M::GetGroupHeroIndex);
  Expose("SummonModel.GetGroupTroopIndex", &M::GetGroupTroopIndex);
  Expose("SummonModel.GetGroupHeroAndTroopIndex", &M::GetGroupHeroAndTroopIndex);
  // The C++ method answers through a reference parameter and a bool. The lambda turns that into
  // one returned value, with null for "no pool to show", so a script needs a single null check.
  Expose("SummonModel.TryGetSummonFirstData", [] {
    Ptr<const ConfSummonGroups> row;
    if (!SummonModel::Instance().TryGetSummonFirstData(row)) row = nullptr;
    return row;
  });
  Expose("SummonModel.HasMetSummonFirst", &M::HasMetSummonFirst);
  Expose("SummonModel.SetMetSummonFirst", &M::SetMetSummonFirst);
  // Null until the first pool reply. Each later reply puts a new object here, so a script that
  // keeps the old one goes on reading the old pools.
  ExposeField("SummonModel.SummonInfo", &M::SummonInfo);
  ExposeField("SummonModel.SummonResultList", &M::SummonResultList);
  ExposeField("SummonModel.SummonShowList", &M::SummonShowList);
  ExposeField("SummonModel.CurSummonType", &M::CurSummonType);
  ExposeField("SummonModel.SummonType", &M::SummonType);
  ExposeField("SummonModel.HideHeroList", &M::HideHeroList);
  // This and TopSummonInfo point at single records inside SummonInfo and can be null, so a script
  // has to check them before reading.
  ExposeField("SummonModel.FreeDSummonInfo", &M::FreeDSummonInfo);
  ExposeField("SummonModel.TopSummonInfo", &M::TopSummonInfo);
  ExposeField("SummonModel.AdditionalSummonShowList", &M::AdditionalSummonShowList);
  ExposeField("SummonModel.AdditionalSummonCntList", &M::AdditionalSummonCntList);
  Expose("SummonModel.SummonResultDropTroopDic", &M::SummonResultDropTroopDic);
}

}  // namespace

// Pairs each class with a name or id. The class is checked by the compiler but the string is not,
// so a new component or window needs its line here as well as its own code.
void RegisterSummon() {
  // The handler passes the server's summon replies on to SummonModel, which fills the data the
  // windows below show.
  MessageManger::Add<SCSummonHandler>();
  // The string is kept apart from the class name on purpose of lookup: a rename of the class must
  // leave it alone, unusual spelling included, or whatever refers to the old name no longer
  // matches.
  RegisterComponent<SummonAirtfactColorControl>("SummonAirtfactColorControl");
  RegisterComponent<SummonHeroColorControl>("SummonHeroColorControl");
  RegisterComponent<SummonItemColorControl>("SummonItemColorControl");
  RegisterComponent<SummonTroopColorControl>("SummonTroopColorControl");
  RegisterComponent<SummonHeroItemScript>("SummonHeroItemScript");
  RegisterComponent<SummonListItem>("SummonListItem");
  RegisterComponent<SummonCardEffect>("SummonCardEffect");
  RegisterComponent<SummonCardItem>("SummonCardItem");
  RegisterComponent<SummonTroopItem>("SummonTroopItem");
  RegisterComponent<SummonArtifactItem>("SummonArtifactItem");
  // WindowManager opens windows by id. A Zuvevuv_S3 result, for example, asks for
  // Window_SummonShowS3, and the binding below supplies the class.
  BindWindow<Window_Summon>(WindowType::Window_Summon);
  BindWindow<Window_SummonBoxGetReward>(WindowType::Window_SummonBoxGetReward);
  BindWindow<Window_SummonShow>(WindowType::Window_SummonShow);
  BindWindow<Window_SummonShowS3>(WindowType::Window_SummonShowS3);
  BindWindow<Window_SummonShowS4>(WindowType::Window_SummonShowS4);
  BindWindow<Window_SummonShowS5>(WindowType::Window_SummonShowS5);
  BindWindow<Window_SummonShowList>(WindowType::Window_SummonShowList);
  RegisterComponent<ZuvevuvFeatureCard>("ZuvevuvFeatureCard");
  RegisterComponent<AtlanFeatureCard>("AtlanFeatureCard");
  RegisterComponent<ArtifactFeatureCard>("ArtifactFeatureCard");
  RegisterComponent<OptionalFeatureCard>("OptionalFeatureCard");
  RegisterComponent<SummonTipsScript>("SummonTipsScript");
  RegisterComponent<MonthCardObj>("MonthCardObj");
  RegisterComponent<YearCardObj>("YearCardObj");
  RegisterComponent<TavernTitleCard>("TavernTitleCard");
  RegisterComponent<AtlanTitleCard>("AtlanTitleCard");
  // Binds a member function, so code that knows only TipPanels can fill a summon tip without
  // knowing SummonTipsScript.
  TipPanels::Instance().summon.Bind(&SummonTipsScript::InitCommonTipUI);
  // The ids that PoolWindowOf returns are bound from here on. A pool kind that gets a window of
  // its own needs both a case there and a binding here.
  BindWindow<Window_SummonZuvevuvInfo>(WindowType::Window_SummonZuvevuvInfo);
  BindWindow<Window_SummonRadodivTowerInfo>(WindowType::Window_SummonRadodivTowerInfo);
  BindWindow<Window_SummonS4>(WindowType::Window_SummonS4);
  BindWindow<Window_SummonS5>(WindowType::Window_SummonS5);
  BindWindow<Window_SummonInfo>(WindowType::Window_SummonInfo);
  BindWindow<Window_SummonTavernInfo>(WindowType::Window_SummonTavernInfo);
  BindWindow<Window_SummonAtlanInfo>(WindowType::Window_SummonAtlanInfo);
  BindWindow<Window_SummonArtifactInfo>(WindowType::Window_SummonArtifactInfo);
  BindWindow<Window_SummonSuperElement>(WindowType::Window_SummonSuperElement);
  BindWindow<Window_SummonMystery>(WindowType::Window_SummonMystery);
  BindWindow<Window_LegendTroopInfo>(WindowType::Window_LegendTroopInfo);
  BindWindow<Window_SummonOptional>(WindowType::Window_SummonOptional);
  RegisterComponent<HeroItemOptional>("HeroItemOptional");
  BindWindow<Window_SummonOptionalHeros>(WindowType::Window_SummonOptionalHeros);
  BindWindow<Window_SummonFirst>(WindowType::Window_SummonFirst);
  ExposeToScripts();
}
