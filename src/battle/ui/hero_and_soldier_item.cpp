/*
 * Builds one formation position of a team editor: hero, troop and artifact cards with their bonus
 * panels, as the view type asks. initUI stores its arguments; then ShowEmpty runs if there is no
 * hero, or else ShowParts sets what is visible and the Init methods fill it. Inner cards are
 * created on first use and reused afterwards, so initUI may run many times. Clicks on those cards
 * come back through the Operate methods, which give the owner the position and not the data. A
 * troop's bonus is a config value plus the increment of its evolution.
 */
#include "battle/ui/hero_and_soldier_item.h"

#include <limits>

#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "battle/model/edit_team_new_model.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_buff_up.h"
#include "config/tables/conf_class.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_impact.h"
#include "config/tables/conf_skill.h"
#include "config/tables/conf_troops.h"
#include "config/tables/conf_troops_evolve.h"
#include "core/event_helper.h"
#include "core/language_manager.h"
#include "engine/controls/scroll_view.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "guide/model/guide_id.h"
#include "guide/model/guide_manager.h"
#include "heroes/ui/hero_item.h"
#include "items/ui/reward_face.h"
#include "script/hot_fix.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"

namespace {

using enum ShowHeroAndSoldierType;

constexpr int kAnyStar = std::numeric_limits<int>::max();
constexpr int kLegendStar = 5;
constexpr int kBasicTroops = 5;  // Troop rows 1 to 5 are the elements' basic troops.
constexpr int kWorldBossGuide = 1190003;
constexpr int kHeroChangeStep = 290003;
constexpr int kGuideTroop = 2;
constexpr int kTroopGuideStep = 1052001;
constexpr char kBonusFormat[] = "UI_Window_EditTeamScript_16";

EditTeamNewModel& Teams() { return EditTeamNewModel::Instance(); }

void Show(const Ref<Node>& node, bool shown) { node->SetActive(shown); }

// The first child's component, or a new card.
template <class Card, class Make>
Ref<Card> Reuse(const Ref<Node>& holder, Make make) {
  // A holder must contain cards of one type alone, because its first child is taken as a Card
  // whatever it is. Reuse keeps repeated initUI calls from stacking cards in the holder.
  if (holder->ChildCount() > 0) return holder->Children().front()->Require<Card>();
  return make(holder);
}

// column runs from 1 to 10, like the table's names, and isn't checked: 1 reads buff1, while 0 or
// 11 would read outside the array.
int ColumnOf(const ConfBuffUp& row, int column) {
  const int columns[] = {row.buff1, row.buff2, row.buff3, row.buff4, row.buff5,
                         row.buff6, row.buff7, row.buff8, row.buff9, row.buff10};
  return columns[column - 1];
}

}  // namespace

Ref<HeroAndSoldierItem_New> HeroAndSoldierItem_New::CreateItem(const Ref<Node>& parent) {
  HOTFIX_RETURN(nullptr, parent);
  return InstantiateUI("Window_EditTeam/HeroAndSoldierItem_New", parent)
      ->Require<HeroAndSoldierItem_New>();
}

void HeroAndSoldierItem_New::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Rect_Light", Rect_Light);
  fields("GameButton_NoData", GameButton_NoData);
  fields("Rect_Hero", Rect_Hero);
  fields("Rect_Troops", Rect_Troops);
  fields("Rect_Artifact", Rect_Artifact);
  fields("Rect_TeamCost", Rect_TeamCost);
  fields("Text_TeamCost", Text_TeamCost);
  fields("Text_Name", Text_Name);
  fields("Image_PropertyBg", Image_PropertyBg);
  fields("Image_NoTouch", Image_NoTouch);
  fields("Scroll_TroopProperty", Scroll_TroopProperty);
  fields("Rect_TroopProperty", Rect_TroopProperty);
  // Field names must outlive the template, so they are spelled out.
  static constexpr const char* kLines[] = {"Rect_Buff1", "Rect_Buff2", "Rect_Buff3", "Rect_Buff4",
                                           "Rect_Buff5", "Rect_Buff6", "Rect_Buff7"};
  static constexpr const char* kLineTexts[] = {"Text_Buff1", "Text_Buff2", "Text_Buff3",
                                               "Text_Buff4", "Text_Buff5", "Text_Buff6",
                                               "Text_Buff7"};
  static constexpr const char* kLegendTexts[] = {"Text_LegendTroopBuff1", "Text_LegendTroopBuff2",
                                                 "Text_LegendTroopBuff3", "Text_LegendTroopBuff4",
                                                 "Text_LegendTroopBuff5", "Text_LegendTroopBuff6",
                                                 "Text_LegendTroopBuff7", "Text_LegendTroopBuff8",
                                                 "Text_LegendTroopBuff9", "Text_LegendTroopBuff10"};
  // kOrdinaryLines may not exceed the 7 names above, nor kLegendLines the 10 legend names, since
  // the name arrays are indexed without a check.
  for (int i = 0; i < kOrdinaryLines; ++i) {
    fields(kLines[i], Rect_Buff.at(i));
    fields(kLineTexts[i], Text_Buff.at(i));
  }
  fields("Scroll_LegendTroopProperty", Scroll_LegendTroopProperty);
  fields("Rect_LegendTroopProperty", Rect_LegendTroopProperty);
  for (int i = 0; i < kLegendLines; ++i) fields(kLegendTexts[i], Text_LegendTroopBuff.at(i));
  fields("Image_LegendTroopTalent1", Image_LegendTroopTalent1);
  fields("Image_LegendTroopTalent2", Image_LegendTroopTalent2);
  fields("Text_LegendTroopTalentSkillRate", Text_LegendTroopTalentSkillRate);
  fields("Image_LegendTroopTalentSkillIcon", Image_LegendTroopTalentSkillIcon);
  fields("Rect_ArtifactProperty", Rect_ArtifactProperty);
  fields("Rect_Stars", Rect_Stars);
  fields("Text_Level", Text_Level);
  fields("Text_Rank", Text_Rank);
  fields("Text_Power", Text_Power);
}

void HeroAndSoldierItem_New::OnCreate() {
  HOTFIX(this);
  GameButton_NoData->on_click.Add({this, &HeroAndSoldierItem_New::OnClickNoData});
}

// A null hero makes the whole position empty, even if a troop or an artifact is given. The fields
// must be set before anything is painted, because ShowEmpty, ShowParts and the Init methods read
// the data from them.
void HeroAndSoldierItem_New::initUI(HeroPtr hero, TroopPtr troop, ArtifactPtr artifact,
                                    PositionAction onClickHero, PositionAction onClickTroop,
                                    PositionAction onClickArtifact, ShowHeroAndSoldierType type,
                                    int slot) {
  HOTFIX(this, hero, troop, artifact, onClickHero, onClickTroop, onClickArtifact, type, slot);
  heroData = std::move(hero);
  troopData = std::move(troop);
  artifactData = std::move(artifact);
  OnClickHero = std::move(onClickHero);
  OnClickTroop = std::move(onClickTroop);
  OnClickArtifact = std::move(onClickArtifact);
  reamainType = type;
  position = slot;
  GameButton_NoData->GetNode().SetActive(!heroData);
  if (!heroData) return ShowEmpty();
  ShowParts();
  // The artifact card can be edited in the artifact, Both and Designate views, and is for viewing
  // in the hero and troop views. The troop card can be edited except in the artifact view; the
  // hero view leaves it out.
  switch (type) {
    case ShowHero:
      InitHero();
      InitArtifact(ArtifactState::AS_EditOther);
      break;
    case ShowTroop:
      InitTroops(OpenTroopItemType::FromEditTeam);
      InitArtifact(ArtifactState::AS_EditOther);
      if (troopData && troopData->ConfTroops) Text_Name->SetText(Tr(troopData->ConfTroops->name));
      break;
    case ShowArtifact:
      InitTroops(OpenTroopItemType::FromEditOther);
      InitArtifact(ArtifactState::AS_EditArtifact);
      // Without an artifact the name is emptied, so that one from an earlier call doesn't stay.
      Text_Name->SetText(artifactData && artifactData->ConfArtifacts
                             ? Tr(artifactData->ConfArtifacts->name)
                             : std::string());
      break;
    case Both:
    case Designate:
      InitHero();
      InitTroops(OpenTroopItemType::FromEditTeam);
      InitArtifact(ArtifactState::AS_EditArtifact);
      break;
  }
}

// Hides the holders without clearing them, so the inner cards keep their last content until initUI
// runs with a hero. In the hero and troop views the item's own light marks the operated position,
// in Both it is put out, and in other views it isn't changed here.
void HeroAndSoldierItem_New::ShowEmpty() {
  HOTFIX(this);
  if (reamainType == ShowHero || reamainType == ShowTroop) {
    Show(Rect_Light, position == Teams().OperatePosition);
  } else if (reamainType == Both) {
    Show(Rect_Light, false);
  }
  for (const Ref<Node>& part : {Rect_Hero, Rect_TeamCost, Rect_Troops, Rect_TroopProperty,
                                Image_PropertyBg, Rect_Artifact, Rect_ArtifactProperty}) {
    Show(part, false);
  }
  Text_Name->GetNode().SetActive(false);
  Show(Image_NoTouch, false);
  // The team shown is the operated one, so its id says whether this is the world boss's.
  if (reamainType == ShowHero && Teams().OperateTeamId == TeamType::WorldBossTeamID) {
    GuideManager::Instance().SetAccwiz(kWorldBossGuide, nullptr);
  }
}

// Needs heroData, which initUI has tested. Apart from the cost text it sets visibility alone; the
// Init methods fill the parts afterwards.
void HeroAndSoldierItem_New::ShowParts() {
  HOTFIX(this);
  // With a hero present, the troop and artifact cards that can be edited set lights of their own,
  // so the item's light is put out.
  Show(Rect_Light, false);
  Text_TeamCost->SetText(NumHelper::WholeNumber(heroData->TeamCost));
  const ShowHeroAndSoldierType type = reamainType;
  const bool hero = type == ShowHero || type == Both || type == Designate;
  const bool unit_panel = type == ShowTroop || type == ShowArtifact;
  Show(Rect_Hero, hero);
  Show(Rect_TeamCost, type == ShowHero);
  Show(Rect_Troops, type != ShowHero);
  Show(Rect_TroopProperty, type == ShowTroop);
  // In the artifact view exactly one of this panel and the cover below shows: the panel with an
  // artifact, the cover without one.
  Show(Rect_ArtifactProperty, type == ShowArtifact && artifactData);
  Show(Image_NoTouch, type == ShowArtifact && !artifactData);
  Show(Image_PropertyBg, unit_panel);
  Text_Name->GetNode().SetActive(unit_panel);
  Show(Rect_Artifact, true);
  // Only the ordinary or the legend panel shows, and only while the troop's bonuses are shown.
  if (type != ShowTroop) {
    // The troop view leaves both panels alone here; once there is a troop, InitNormalTroops or
    // InitLegendTroops turns one on and the other off.
    Scroll_TroopProperty->GetNode().SetActive(false);
    Scroll_LegendTroopProperty->GetNode().SetActive(false);
  }
}

void HeroAndSoldierItem_New::InitHero() {
  HOTFIX(this);
  heroItem = Reuse<HeroItem_New>(Rect_Hero, &HeroItem_New::GetHeroItem);
  heroItem->IniUI(heroData, {.context = OpenHeroInfoType::FromEditTeam, .show_team = false},
                  {this, &HeroAndSoldierItem_New::OperateHero});
  heroItem->GetNode().SetActive(true);
  // The hero may lack a config row, so the row is tested before its number is compared with the
  // guide's hero.
  if (heroData->ConfHero && heroData->ConfHero->sn == GuideId::Instance().Guide_Hero1) {
    GuideManager::Instance().Add(kHeroChangeStep, Rect_Hero);
  }
}

// The card gets the artifact even if it is null and paints the empty place itself. The texts and
// stars after the test need the config row.
void HeroAndSoldierItem_New::InitArtifact(ArtifactState artifactState) {
  HOTFIX(this, artifactState);
  artifactItem =
      Reuse<EditTeamArtifactItem>(Rect_Artifact, &EditTeamArtifactItem::GetEditTeamArtifactItem);
  artifactItem->SetData(artifactData, artifactState, position,
                        {this, &HeroAndSoldierItem_New::OperateArtifact}, 0);
  artifactItem->GetNode().SetActive(true);
  if (!artifactData || !artifactData->ConfArtifacts) return;
  Text_Level->SetText(NumHelper::WholeNumber(artifactData->Level));
  Text_Rank->SetText(NumHelper::WholeNumber(artifactData->Rank));
  Text_Power->SetText(NumHelper::WholeNumber(artifactData->Power()));
  ShowStars(Rect_Stars, artifactData->ConfArtifacts->star);
}

// Without a troop or its config row no troop card is made or filled. Up to 4 stars leads to the
// ordinary panel, 5 and more to the legend one.
void HeroAndSoldierItem_New::InitTroops(OpenTroopItemType openType) {
  HOTFIX(this, openType);
  if (!troopData || !troopData->ConfTroops) return;
  if (troopData->ConfTroops->star < kLegendStar) return InitNormalTroops(openType);
  InitLegendTroops(openType);
}

// Gives the evolution's addition for each bonus line, indexed from 1 as the lines are, with index
// 0 as a filler. Grade 0, or a grade without a row, gives zeros, so callers can add without a
// test.
std::array<int, HeroAndSoldierItem_New::kLegendLines + 1>
HeroAndSoldierItem_New::EvolveIncrements() {
  HOTFIX_RETURN(this);
  // Cleared first, or a troop at grade 0 would leave the row of the troop shown before.
  confTroopsEvolve = nullptr;
  if (troopData->GradeLevel > 0) {
    // The row number joins id and grade: evolveUpID 12 at grade 3 gives 12 * 100 + 3 = 1203.
    // Grades must stay below 100, or they would run into the rows of the next id.
    confTroopsEvolve =
        ConfTroopsEvolve::Get(troopData->ConfTroops->evolveUpID * 100 + troopData->GradeLevel);
  }
  std::array<int, kLegendLines + 1> up{};
  if (!confTroopsEvolve) return up;
  const ConfTroopsEvolve& row = *confTroopsEvolve;
  up = {0,          row.atkUP,       row.defUP,       row.hpUP,        row.healthUP,   row.critUP,
        row.manaUP, row.penetrateUP, row.penetrateUP, row.penetrateUP, row.penetrateUP};
  return up;
}

// Needs troopData and its row, which InitTroops has tested.
void HeroAndSoldierItem_New::InitNormalTroops(OpenTroopItemType openType) {
  HOTFIX(this, openType);
  Scroll_TroopProperty->GetNode().SetActive(reamainType == ShowTroop);
  Scroll_LegendTroopProperty->GetNode().SetActive(false);
  // A lambda is needed, since GetEditTeamTroopsItem has a second, defaulted parameter, and a
  // pointer to it couldn't be called with the holder alone.
  troopsItem = Reuse<EditTeamTroopsItem>(Rect_Troops, [](const Ref<Node>& holder) {
    return EditTeamTroopsItem::GetEditTeamTroopsItem(holder);
  });
  troopsItem->InitUI(troopData, openType, position, {this, &HeroAndSoldierItem_New::OperateTroop},
                     0);
  const auto up = EvolveIncrements();
  // All lines start hidden, because show just turns lines on and a reused item may still have
  // those of another troop.
  for (const Ref<Node>& line : Rect_Buff) line->SetActive(false);
  const ConfTroops& troop = *troopData->ConfTroops;
  const auto show = [this](int line, int value) {
    Rect_Buff.at(line - 1)->SetActive(true);
    Text_Buff.at(line - 1)->SetText(Tr(kBonusFormat, value));
  };
  if (troop.sn <= kBasicTroops) {
    show(1, troop.buff1 + up[1]);
    show(2, troop.buff2 + up[2]);
    show(3, troop.buff3 + up[3]);
  } else if (const auto bonus = ConfBuffUp::Get(troop.buffUpID * 100 + troopData->Level)) {
    // The bonus row depends on the level: buffUpID 30 at level 4 reads row 3004.
    for (int line = 1; line <= kOrdinaryLines; ++line) {
      // A column of 0 is treated as no bonus, so its line stays hidden even if evolution has an
      // increment for it.
      if (ColumnOf(*bonus, line) != 0) show(line, ColumnOf(*bonus, line) + up[line]);
    }
  }
  // From the first bonus, once the lines that the troop has are in the list.
  Scroll_TroopProperty->SetFraction(kVertical, 1);
  if (troop.sn == kGuideTroop) GuideManager::Instance().Add(kTroopGuideStep, Rect_Troops);
}

// Follows InitNormalTroops with the other panel, then adds the two classes and the talent skill.
// The returns near the end skip just the talent skill, so that part must stay last.
void HeroAndSoldierItem_New::InitLegendTroops(OpenTroopItemType openType) {
  HOTFIX(this, openType);
  Scroll_TroopProperty->GetNode().SetActive(false);
  Scroll_LegendTroopProperty->GetNode().SetActive(reamainType == ShowTroop);
  troopsItem = Reuse<EditTeamTroopsItem>(Rect_Troops, [](const Ref<Node>& holder) {
    return EditTeamTroopsItem::GetEditTeamTroopsItem(holder);
  });
  troopsItem->InitUI(troopData, openType, position, {this, &HeroAndSoldierItem_New::OperateTroop},
                     0);
  const auto up = EvolveIncrements();
  const ConfTroops& troop = *troopData->ConfTroops;
  if (const auto bonus = ConfBuffUp::Get(troop.buffUpID * 100 + troopData->Level)) {
    for (int line = 1; line <= kLegendLines; ++line) {
      const int value = ColumnOf(*bonus, line);
      if (value != 0)
        Text_LegendTroopBuff.at(line - 1)->SetText(Tr(kBonusFormat, value + up[line]));
    }
  }
  Scroll_LegendTroopProperty->SetFraction(kVertical, 1);
  const auto paint_class = [this](const Ref<Image>& icon, int hero_class) {
    if (hero_class == 0) return;
    if (const auto row = ConfClass::Get(hero_class)) {
      SetIcon(icon, IconType::Talent, row->icon, &m_needToUnload);
    }
  };
  paint_class(Image_LegendTroopTalent1, troop.mainHeroClass);
  paint_class(Image_LegendTroopTalent2, troop.minorHeroClass);
  if (troop.talentSkill == 0) return;
  // Rate and icon are found through a chain: talentSkill gives the skill row, the first entry of
  // its impactFriend gives the impact row, and that holds both. A missing link leaves the rate at
  // 0 and the name empty.
  int rate = 0;
  std::string icon;
  const auto skill = ConfSkill::Get(troop.talentSkill);
  if (skill && !skill->impactFriend.empty()) {
    if (const auto impact = ConfImpact::Get(skill->impactFriend.front())) {
      rate = impact->data1;
      icon = impact->buffIcon;
    }
  }
  // Rate and icon are painted together or not at all: a rate of 0 or an empty icon name stops
  // both.
  if (rate < 1 || icon.empty()) return;
  Text_LegendTroopTalentSkillRate->SetText(Tr(kBonusFormat, rate));
  SetIcon(Image_LegendTroopTalentSkillIcon, IconType::Buff, icon, &m_needToUnload);
}

void HeroAndSoldierItem_New::OnClickNoData() {
  HOTFIX(this);
  // A copy is called, so the owner may run initUI on this item from the callback without replacing
  // the one in use.
  EventHelper::Do(PositionAction(OnClickHero), position);
}

// A null hero doesn't reach the owner: the change is made straight in the model, with 0 and
// kAnyStar. The item's position must therefore belong to the team in OperateTeamId.
void HeroAndSoldierItem_New::OperateHero(const HeroPtr& hero) {
  HOTFIX(this, hero);
  if (hero) return EventHelper::Do(PositionAction(OnClickHero), position);
  Teams().SetTeamHeroInfo(Teams().OperateTeamId, position, 0, kAnyStar);
}

// The troop isn't read, as the owner gets the position alone and must find the troop from it.
void HeroAndSoldierItem_New::OperateTroop(const TroopPtr& troop) {
  HOTFIX(this, troop);
  EventHelper::Do(PositionAction(OnClickTroop), position);
}

// Also runs for a place without an artifact, since the empty card passes null; the owner still
// gets the position.
void HeroAndSoldierItem_New::OperateArtifact(const ArtifactPtr& artifact) {
  HOTFIX(this, artifact);
  EventHelper::Do(PositionAction(OnClickArtifact), position);
}

// Gives back the class and skill icons of the legend panel. The troop card keeps a record of its
// own and releases it in its own OnDisable.
void HeroAndSoldierItem_New::OnDisable() {
  HOTFIX(this);
  m_needToUnload.UnloadAll();
}
