/*
 * Connects the hero screens, models and script functions to the rest of the program.
 * RegisterHeroes is the one way in: it adds the message handler, then runs one helper per feature,
 * which binds components and windows to their keys and fills hooks in shared objects such as
 * TipPanels and HeroCardFacts. Those hooks let shared code ask the dispatch and inheritance models
 * without naming them. ExposeToScripts then publishes functions under string names, and the last
 * step hands SessionReset the clearing of the models' state.
 */
#include "heroes/feature.h"

#include "config/tables/conf_hero.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_relation.h"
#include "config/tables/conf_skill.h"
#include "core/language_manager.h"
#include "core/session_reset.h"
#include "engine/scene/component_registry.h"
#include "heroes/model/dispatch_model.h"
#include "heroes/model/hero_break_through_model.h"
#include "heroes/model/hero_card_facts.h"
#include "heroes/model/hero_data_model.h"
#include "heroes/model/hero_inheritance_model.h"
#include "heroes/model/hero_model.h"
#include "heroes/model/hero_pool_manager.h"
#include "heroes/model/hero_selection.h"
#include "heroes/model/hero_sort.h"
#include "heroes/model/sc_hero_handler.h"
#include "heroes/params.h"
#include "heroes/ui/ascension/hero_ascended_by_item_window.h"
#include "heroes/ui/ascension/hero_ascended_window.h"
#include "heroes/ui/ascension/hero_break_through_notify_window.h"
#include "heroes/ui/ascension/hero_break_through_window.h"
#include "heroes/ui/dispatch/dispatch_cells.h"
#include "heroes/ui/dispatch/dispatch_detail_window.h"
#include "heroes/ui/dispatch/dispatch_level_windows.h"
#include "heroes/ui/dispatch/dispatch_window.h"
#include "heroes/ui/exten_hero_bag_window.h"
#include "heroes/ui/growth/hero_animation_window.h"
#include "heroes/ui/growth/hero_break_level_up_result.h"
#include "heroes/ui/growth/hero_break_level_up_window.h"
#include "heroes/ui/growth/hero_evolution_result.h"
#include "heroes/ui/growth/hero_evolution_window.h"
#include "heroes/ui/growth/hero_level_up_by_item_window.h"
#include "heroes/ui/growth/hero_level_up_result.h"
#include "heroes/ui/growth/hero_level_up_window.h"
#include "heroes/ui/growth/hero_rank_result.h"
#include "heroes/ui/growth/level_up_use_item_window.h"
#include "heroes/ui/hangover_script.h"
#include "heroes/ui/hero_display.h"
#include "heroes/ui/hero_item.h"
#include "heroes/ui/hero_list_window.h"
#include "heroes/ui/hero_resolve_window.h"
#include "heroes/ui/info/hero_actions.h"
#include "heroes/ui/info/hero_info_window.h"
#include "heroes/ui/info/hero_magnifier.h"
#include "heroes/ui/inheritance/hero_inheritance_anim_window.h"
#include "heroes/ui/inheritance/hero_inheritance_result_window.h"
#include "heroes/ui/inheritance/hero_inheritance_show_window.h"
#include "heroes/ui/inheritance/hero_inheritance_window.h"
#include "heroes/ui/raids_hero_item.h"
#include "heroes/ui/skills/hero_info_skill_handle.h"
#include "heroes/ui/skills/skill_tips.h"
#include "heroes/ui/skills/special_skill_info.h"
#include "heroes/ui/talent/talent_reset_window.h"
#include "heroes/ui/talent/talent_tips.h"
#include "heroes/ui/talent/talent_tree.h"
#include "heroes/ui/talent/talent_window.h"
#include "hotupdate/expose.h"
#include "hotupdate/expose_store.h"
#include "items/model/item_data.h"
#include "protocol/heroes.pb.h"
#include "ui/framework/tip_panels.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_registry.h"
#include "ui/widgets/dialogs/dialogs.h"

namespace {

// From the bag: says first what the item does, and the picker's way out leads back to the bag.
template <OnClickHeroType kMode>
void OpenListWithItem(ItemPtr item) {
  // Captures the item by value, because the confirm dialog may run this long after
  // OpenListWithItem has returned.
  const auto pick = [item] {
    WindowMemoryManager::ShowWindow(WindowType::WINDOW_BAG, {}, WindowType::WINDOW_HEROLIST,
                                    HeroListParam{kMode, item});
  };
  // Without an item there is no name or description to show, so the question is skipped and the
  // list opens at once, with a null item in its parameter.
  if (!item) return pick();
  // The action is tied to no window or component, hence the owner that lasts forever; that works
  // because pick holds its own copy of the item and refers to nothing else.
  AskToConfirm(Tr(item->ConfItem->name), Tr(item->ConfItem->des), Action(Owner::Forever(), pick));
}

void RegisterHeroList() {
  RegisterComponent<HangoverScript>("HangoverScript");
  RegisterComponent<HeroDisplayHandle>("HeroDisplayHandle");
  RegisterComponent<HeroDisplayHandlePool>("HeroDisplayHandlePool");
  RegisterComponent<HeroItem_New>("HeroItem_New");
  RegisterComponent<RaidsHeroItemInfoScript>("RaidsHeroItemInfoScript");
  BindWindow<Window_HeroListScript>(WindowType::WINDOW_HEROLIST);
  BindWindow<Window_ExtenHeroBagScript>(WindowType::Window_ExtenHeroBag);
}

void RegisterHeroInfo() {
  RegisterComponent<HeroMagnifier>("HeroMagnifier");
  RegisterComponent<MonsterSkillBigTipsScript>("MonsterSkillBigTipsScript");
  RegisterComponent<SkillBigTipsScript>("SkillBigTipsScript");
  RegisterComponent<SkillTipsScript>("SkillTipsScript");
  RegisterComponent<SpecialInfoItem>("SpecialInfoItem");
  RegisterComponent<SpecialSkillInfo>("SpecialSkillInfo");
  BindWindow<Window_HeroInfoScript>(WindowType::WINDOW_HEROINFO);

  // The tip slots are filled with functions, so whoever shows a tip needs only TipPanels and not
  // the classes here. The two big skill slots share one class and differ in the function that
  // fills it; swapping them would still name a valid function of that class.
  TipPanels& tips = TipPanels::Instance();
  tips.small_skill.Bind(&SkillTipsScript::InitSkillTipUI);
  tips.big_skill.Bind(&SkillBigTipsScript::InitSkillTipUI);
  tips.big_skill_of_row.Bind(&SkillBigTipsScript::InitSkillTipUI2);
  tips.monster_skill.Bind(&MonsterSkillBigTipsScript::InitSkillTipUI);
}

// Class and window type are paired by hand here, and their names don't always match:
// Window_HeroAnimationScriptNew goes with Window_HeroAnimation, for one. Check both halves of a
// line when adding or renaming a window.
void RegisterGrowth() {
  BindWindow<Window_HeroLevelUpScript>(WindowType::WINDOW_HEROLEVELUP);
  BindWindow<Window_HeroLevelUpResult>(WindowType::Window_HeroLevelUpResult);
  BindWindow<Window_HeroBreakLevelUp>(WindowType::Window_HeroBreakLevelUp);
  BindWindow<Window_HeroBreakLevelUpResult>(WindowType::Window_HeroBreakLevelUpResult);
  BindWindow<Window_HeroEvolutionScript>(WindowType::WINDOW_HEROEVOLUTION);
  BindWindow<Window_HeroEvolutionResult>(WindowType::WINDOW_HEROEVOLUTIONRESULT);
  RegisterComponent<ItemForHeroScript>("ItemForHeroScript");
  BindWindow<Window_LevelUpUseItem>(WindowType::Window_LevelUpUseItem);
  BindWindow<Window_HeroLevelUpByItem>(WindowType::Window_HeroLevelUpByItem);
  BindWindow<Window_HeroAnimationScriptNew>(WindowType::Window_HeroAnimation);
}

void RegisterAscension() {
  BindWindow<Window_HeroAscendedScript>(WindowType::Window_HeroAscended);
  BindWindow<Window_HeroAscendedByItem>(WindowType::Window_HeroAscendedByItem);
  BindWindow<Window_HeroBreakThrough>(WindowType::Window_HeroBreakThrough);
  BindWindow<Window_HeroBreakThroughNotify>(WindowType::Window_HeroBreakThroughNotify);
  BindWindow<Window_HeroAscendResultScript>(WindowType::Window_HeroAscendResult);
  BindWindow<Window_HeroBreakThroughResult>(WindowType::Window_HeroBreakThroughResult);
}

void RegisterDispatch() {
  RegisterComponent<HeroDispatchTaskItemIconScript>("HeroDispatchTaskItemIconScript");
  RegisterComponent<HeroDispatchTaskItemScript>("HeroDispatchTaskItemScript");
  BindWindow<Window_HeroDispatch>(WindowType::Window_HeroDispatch);
  BindWindow<Window_HeroDispatchTaskDetail>(WindowType::Window_HeroDispatchDetail);
  BindWindow<Window_HeroDispatchTaskLevel>(WindowType::Window_HeroDispatchTaskLevel);
  BindWindow<Window_HeroDispatchLevelUP>(WindowType::Window_HeroDispatchLevelUP);
  // Must be a reference: assigning to a copy would leave the shared facts empty.
  auto& facts = HeroCardFacts::Instance().dispatch;
  // Looks the model up at each call instead of capturing it, so the answer follows the model's
  // present state, also after a session reset. This one asks by the hero's own ID, while the next
  // passes the whole hero, since it is about heroes of the same display and not about one hero.
  facts.on_another_task = [](const HeroData& hero) {
    return DispatchModel::Instance().IsUseInOtherTask(hero.ID);
  };
  facts.kind_fills_a_slot = [](const HeroData& hero) {
    return DispatchModel::Instance().UIModel.HasSameHeroDisplay(hero);
  };
}

void RegisterInheritance() {
  BindWindow<Window_HeroInheritanceShow>(WindowType::Window_HeroInheritanceShow);
  BindWindow<Window_HeroInheritance>(WindowType::Window_HeroInheritance);
  BindWindow<Window_HeroInheritanceAnim>(WindowType::Window_HeroInheritanceAnim);
  BindWindow<Window_HeroInheritanceResult>(WindowType::Window_HeroInheritanceResult);
  auto& facts = HeroCardFacts::Instance().inheritance;
  facts.qualifies = [](const HeroData& hero) {
    return HeroInheritanceModel::Instance().CompareRemainData(hero);
  };
  facts.holds = [](const HeroData& hero) {
    return HeroInheritanceModel::Instance().GetContainState(hero);
  };
  // Gives 0 both when no hero is set in the model and when the hero has no Dhero, so callers need
  // no null check of their own. With a hero of grade 5 set it gives 5.
  facts.giver_grade = [] {
    const HeroPtr& heir = HeroInheritanceModel::Instance().InheritanceHeroData;
    return heir && heir->Dhero ? heir->Dhero->getGrade() : 0;
  };
  // Takes the shared pointer where the facts above take a plain reference, because the model is
  // handed the hero itself and not just asked about it.
  facts.add = [](const HeroPtr& hero) { HeroInheritanceModel::Instance().AddData(hero); };
}

void RegisterResolve() {
  RegisterComponent<HeroBreakUpItem>("HeroBreakUpItem");
  BindWindow<Window_HeroBreakUp>(WindowType::Window_HeroBreakUp);
}

void RegisterTalents() {
  RegisterComponent<TalentItem>("TalentItem");
  RegisterComponent<TalentLineItem>("TalentLineItem");
  RegisterComponent<TalentInfoTipsScript>("TalentInfoTipsScript");
  RegisterComponent<TalentItemTipsScript>("TalentItemTipsScript");
  BindWindow<Window_Talent>(WindowType::Window_Talent);
  BindWindow<Window_TalentReset>(WindowType::Window_TalentReset);
  TipPanels& tips = TipPanels::Instance();
  tips.talent_info.Bind(&TalentInfoTipsScript::OnOpen);
  tips.talent_item.Bind(&TalentItemTipsScript::OnOpen);
  // The talent info tip is the only one bound here that also has a function for hiding, looked up
  // by its TipsType.
  tips.on_hide[TipsType::TalentInfoTips].Bind(&TalentInfoTipsScript::OnClose);
}

void ExposeToScripts() {
  // The strings are what scripts call by, so a C++ function can be renamed freely but a string
  // can't without changing the scripts too. Each mode is its own instance of the template, which
  // leaves the item as the only argument a script passes.
  Expose("Heroes.OpenListToLevelUp", &OpenListWithItem<OnClickHeroType::ShowLevelUpByItem>);
  Expose("Heroes.OpenListToAscend", &OpenListWithItem<OnClickHeroType::ShowAscendedByItem>);
  Expose("HeroActions.OpenRankUpPreview", &OpenRankUpPreview);
  ExposeStore<HeroModel>("HeroModel");
  // The return type is spelled out because a plain lambda would return by value: a script would
  // then get a copy of the event, if it can be copied at all, and not the one HeroModel raises.
  ExposeEvent("HeroModel.OnLoad", []() -> auto& { return HeroModel::Instance().OnLoad; });
  Expose("HeroModel.Heroes", &HeroModel::Heroes);
  Expose("HeroModel.HeroBagIsEnough", &HeroModel::HeroBagIsEnough);
  Expose("HeroModel.GetGuideHero", &HeroModel::GetGuideHero);
  Expose("HeroDataModel.InitHeroData", &HeroDataModel::InitHeroData);
  // Names given to ExposeMethod carry no class prefix, unlike those given to Expose; the class
  // comes from the member pointer, or from the first parameter where a lambda is used, as for
  // SetColor below.
  ExposeMethod("ID", &HeroData::ID);
  ExposeMethod("Name", &HeroData::Name);
  ExposeMethod("HeroLevel", &HeroData::HeroLevel);
  ExposeMethod("FightNum", &HeroData::FightNum);
  ExposeMethod("TeamCost", &HeroData::TeamCost);
  ExposeMethod("IsLock", &HeroData::IsLock);
  ExposeMethod("IsNew", &HeroData::IsNew);
  ExposeMethod("ConfHero", &HeroData::ConfHero);
  Expose("EditTeamSortHeroUtil.sortByPower", &EditTeamSortHeroUtil::sortByPower);
  Expose("EditTeamSortHeroUtil.sortByPowerWithoutGuide",
         &EditTeamSortHeroUtil::sortByPowerWithoutGuide);
  Expose("EditTeamSortHeroUtil.sortByGuide", &EditTeamSortHeroUtil::sortByGuide);
  Expose("EditTeamSortHeroUtil.sortByElement", &EditTeamSortHeroUtil::sortByElement);
  Expose("EditTeamSortHeroUtil.sortByName", &EditTeamSortHeroUtil::sortByName);
  Expose("EditTeamSortHeroUtil.SortByTalentClass", &EditTeamSortHeroUtil::SortByTalentClass);
  Expose("EditTeamSortHeroUtil.SortByRadodivTower", &EditTeamSortHeroUtil::SortByRadodivTower);
  // Wrapped so that scripts pass the list alone. A function's address carries no default arguments
  // and can't by itself choose among overloads, while a call written out settles both.
  Expose("EditTeamSortHeroUtil.sortByClass",
         [](const HeroList& heroes) { return EditTeamSortHeroUtil::sortByClass(heroes); });

  // The skill section of a hero info window that the layer lays out itself.
  Expose("HeroInfoSkillHandle.New", [](const ViewBase& host, Ref<Node> root, Action close) {
    // Returns a shared pointer, so the section lives as long as someone holds it. The root and the
    // close action are this call's own copies and can be moved on; the host is passed by
    // reference.
    return std::make_shared<HeroInfoSkillHandle>(host, std::move(root), std::move(close));
  });
  ExposeMethod("Open", &HeroInfoSkillHandle::Open);
  ExposeMethod("Close", &HeroInfoSkillHandle::Close);
  // Given the relation's row, or its sn.
  ExposeMethod("SetColor", [](HeroInfoSkillHandle& section, const ScriptValue& relation) {
    // An integer is used as it is; anything else is read as a row through its sn field. So 12 and
    // a row whose sn is 12 both give 12.
    const int sn = FromScript<int>(relation.If<std::int64_t>() ? relation : relation["sn"]);
    const auto row = ConfRelation::Get(sn);
    // The row is dereferenced just below, so an unknown sn has to stop here. The script gets an
    // error that names the number, for example "there is no relation 12".
    if (!row) throw ScriptError(fmt::format("there is no relation {}", sn));
    section.SetColor(*row);
  });
  Expose("HeroPoolManager.InitEffectPool",
         [](const std::vector<Ref<Node>>& templates, const Ref<Node>& parent) {
           // The braces build the container that InitEffectPool expects from the script's vector;
           // an empty vector gives an empty one.
           HeroPoolManager::Instance().InitEffectPool({templates.begin(), templates.end()}, parent);
         });
  Expose("HeroPoolManager.GetEffectObject", &HeroPoolManager::GetEffectObject);
  Expose("HeroPoolManager.RemovePoolObject", &HeroPoolManager::RemovePoolObject);
}

}  // namespace

void RegisterHeroes() {
  MessageManger::Add<SCHeroHandler>();
  RegisterHeroList();
  RegisterHeroInfo();
  RegisterGrowth();
  RegisterAscension();
  RegisterTalents();
  RegisterDispatch();
  RegisterResolve();
  RegisterInheritance();
  ExposeToScripts();
  // Adding hero state that belongs to one session means adding its clearing here, or it would
  // carry over into the next. The hooks in HeroCardFacts need no entry: they capture nothing and
  // ask the models afresh.
  SessionReset::Add([] {
    HeroModel::Instance().Reset();
    HeroDataModel::Clear();
    HeroBreakThroughModel::Clear();
    HeroSelection::Clear();
    DispatchModel::Clear();
    HeroInheritanceModel::Clear();
  });
}
