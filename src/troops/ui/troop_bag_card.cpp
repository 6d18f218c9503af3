/*
 * Fills the troop cards of the bag and of the raids, and the block with a kind's top figures. Both
 * cards share TroopCard: its ShowFace stores the troop and draws picture and stars, and ShowLevel
 * and OpenInfo then work from the stored troop, so ShowFace has to come first. The bag card goes
 * on to choose between three bodies: trainer, legend, or a list of bonuses. Cards can be filled
 * again, so each filling switches the parts it does not need off.
 */
#include "troops/ui/troop_bag_card.h"

#include <string>

#include <utf8.h>

#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "common/element_badge.h"
#include "common/stat_colors.h"
#include "config/lookups/troop_rows.h"
#include "config/tables/conf_buff_up.h"
#include "config/tables/conf_class.h"
#include "config/tables/conf_relation.h"
#include "config/tables/conf_skill.h"
#include "config/tables/conf_troops.h"
#include "core/language_manager.h"
#include "engine/graphics/image.h"
#include "engine/layout/layout.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "items/ui/reward_face.h"
#include "script/hot_fix.h"
#include "troops/model/troop_bonuses.h"
#include "troops/params.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"

namespace {

constexpr int kLegendStar = 5;
constexpr int kBasicTroopStats = 3;

// Stats count from 1 here, as the buff columns do: 3 gives "Rect_Buff3".
std::string BuffRow(int stat) { return fmt::format("Rect_Buff{}", stat); }

// Names are in capitals, also where they have letters beyond ASCII ("PHÖNIXGARDE").
std::string Capitals(std::string_view text) {
  // Broken UTF-8 is replaced first, because the conversion throws on it. Working on whole code
  // points keeps a letter of two bytes in one piece.
  std::u32string letters = utf8::utf8to32(utf8::replace_invalid(text));
  for (char32_t& letter : letters) {
    // In both ranges a capital lies 0x20 below its small letter: ö, U+00F6, becomes Ö, U+00D6. The
    // division sign U+00F7 is left out, as it would turn into a multiplication sign. ß and ÿ lie
    // outside the range and stay as they are.
    const bool latin = (letter >= U'a' && letter <= U'z') ||
                       (letter >= U'\u00E0' && letter <= U'\u00FE' && letter != U'\u00F7');
    if (latin) letter -= 0x20;
  }
  return utf8::utf32to8(letters);
}

}  // namespace

// The fields that both cards have; each card's own Describe calls this one and then adds its own.
void TroopCard::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("GameButton_Bg", GameButton_Bg);
  fields("Image_TroopsIcon", Image_TroopsIcon);
  fields("Rect_Stars", Rect_Stars);
  fields("Text_Level", Text_Level);
  fields("Image_Professional", Image_Professional);
}

// Tells whether the icon dictionary has the kind's picture, which the bag card uses to offer its
// tip. The troop must have its ConfTroops row.
bool TroopCard::ShowFace(const TroopPtr& data) {
  HOTFIX_RETURN(this, data);
  troopData = data;
  const ConfTroops& row = *troopData->ConfTroops;
  const bool has_picture = Icons().IsSpriteInDictionary(IconType::TroopsIcon, row.card);
  SetIcon(Image_TroopsIcon, IconType::TroopsIcon, row.card, &m_needUnload);
  Image_TroopsIcon->GetNode().SetScale(row.cardScale);
  ShowStars(Rect_Stars, row.star);
  return has_picture;
}

void TroopCard::ShowLevel() const {
  HOTFIX(this);
  Text_Level->SetText(Tr("UI_Window_EditTeamScript_15", troopData->Level));
}

void TroopCard::OpenInfo() const {
  HOTFIX(this);
  // A card that has not been filled yet ignores the tap.
  if (!troopData) return;
  WindowManager::ShowWindow(WindowType::Window_TroopInfo, TroopInfoParam{troopData, from_});
}

Ref<TroopsItemForBagScript> TroopsItemForBagScript::GetTroopsItemForBag(Ref<Node> parent) {
  HOTFIX_RETURN(nullptr, parent);
  // The assets are recorded before the card exists, so a local record collects them and is then
  // moved into the card. The move replaces the card's own record, so it must come before InitUI
  // adds icons to it.
  RecordUnloadAssetsTable loaded;
  const auto card = InstantiateUI("TroopsItemForBagItem/TroopsItemForBag", parent, &loaded)
                        ->Require<TroopsItemForBagScript>();
  card->m_needUnload = std::move(loaded);
  return card;
}

void TroopsItemForBagScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  TroopCard::Describe(fields);
  fields("Rect_New", Rect_New);
  fields("GameButton_VersionTip", GameButton_VersionTip);
  fields("Text_Name", Text_Name);
  fields("Rect_TroopProperty", Rect_TroopProperty);
  fields("Image_Evolution", Image_Evolution);
  fields("Text_EvolutionLevel", Text_EvolutionLevel);
  fields("Rect_Talent", Rect_Talent);
  fields("Image_LegentTroopClass1", Image_LegentTroopClass1);
  fields("Image_LegentTroopClass2", Image_LegentTroopClass2);
  fields("Rect_Skill", Rect_Skill);
  fields("Image_SkillIcon", Image_SkillIcon);
  fields("Text_SkillName", Text_SkillName);
  fields("Text_SkillState", Text_SkillState);
  fields("Rect_TroopTrainer", Rect_TroopTrainer);
  fields("Text_TroopTrainer", Text_TroopTrainer);
}

// Handlers are added here and not in InitUI, which may run many times for one card and would add
// them again each time.
void TroopsItemForBagScript::OnCreate() {
  HOTFIX(this);
  GameButton_Bg->on_click.Add({this, &TroopsItemForBagScript::onHandleClick});
  GameButton_VersionTip->Require<GameButton>()->on_click.Add(
      {this, &TroopsItemForBagScript::OnClickTip});
}

void TroopsItemForBagScript::InitUI(TroopPtr data) {
  HOTFIX(this, data);
  // The tip button appears just when the picture is missing. ShowFace also sets `troopData`, which
  // the lines below read.
  GameButton_VersionTip->SetActive(!ShowFace(data));
  ID = troopData->ID;
  Rect_New->SetActive(troopData->IsNew);
  const ConfTroops& row = *troopData->ConfTroops;
  Text_Name->SetText(Capitals(Tr(row.name)));

  const bool is_trainer = IsTrainerTroop(row);
  // Trainers show no element, and a fixed text takes the place of their level.
  Image_Professional->GetNode().SetActive(!is_trainer);
  if (!is_trainer) {
    if (const auto element = ConfRelation::Get(row.relation)) {
      SetElementBadge(Image_Professional, row.relation, element->heroCardRelation, &m_needUnload);
    }
  }
  if (is_trainer) {
    Text_Level->SetText(Tr("UI_Window_HeroLevelUp_13"));
  } else {
    ShowLevel();
  }

  // A trainer takes this branch whatever its stars, so a 5-star trainer is not drawn as a legend.
  if (row.star < kLegendStar || is_trainer) {
    Image_Evolution->SetActive(false);
    Rect_Talent->SetActive(false);
    Rect_Skill->SetActive(false);
    Rect_TroopProperty->SetActive(!is_trainer);
    Rect_TroopTrainer->SetActive(is_trainer);
    if (is_trainer) Text_TroopTrainer->SetText(Tr("UI_Window_Troop_Trainer_Des"));
    if (!is_trainer) setProperty();
  } else {
    ShowLegend();
  }
}

void TroopsItemForBagScript::ShowLegend() {
  HOTFIX(this);
  const ConfTroops& row = *troopData->ConfTroops;
  Image_Evolution->SetActive(true);
  Text_EvolutionLevel->SetText(NumHelper::WholeNumber(troopData->GradeLevel));
  // A card filled again for a legend without classes shows none.
  Rect_Talent->SetActive(false);
  for (const auto& [icon, hero_class] : {std::pair(Image_LegentTroopClass1, row.mainHeroClass),
                                         std::pair(Image_LegentTroopClass2, row.minorHeroClass)}) {
    // Class 0 stands for none. The talent block comes on with the first class found, so a legend
    // with a main class alone shows the block with one icon.
    const auto found = hero_class != 0 ? ConfClass::Get(hero_class) : nullptr;
    icon->GetNode().SetActive(static_cast<bool>(found));
    if (!found) continue;
    Rect_Talent->SetActive(true);
    SetIcon(icon, IconType::Talent, found->icon, &m_needUnload);
  }
  Rect_Skill->SetActive(true);
  Rect_TroopProperty->SetActive(false);
  Rect_TroopTrainer->SetActive(false);
  const auto skill = ConfSkill::Get(row.skillID);
  if (!skill) return;
  SetIcon(Image_SkillIcon, IconType::Buff, skill->icon, &m_needUnload);
  Text_SkillName->SetText(Tr(skill->name));
  // With an unlock level of 10, the skill is locked at level 9 and active at level 10.
  const bool locked = troopData->Level < row.unlockLevel;
  Text_SkillState->SetText(locked ? Tr("UI_troop_level_skill", row.unlockLevel)
                                  : Tr("vip_shop_active_time_txt"));
  Text_SkillState->SetTint(locked ? StatColors::kIdle : StatColors::kGain);
}

// Writes the bonus lines of a troop that is neither legend nor trainer: all lines are hidden
// first, then those with something to show are switched on and filled.
void TroopsItemForBagScript::setProperty() {
  HOTFIX(this);
  const ConfTroops& row = *troopData->ConfTroops;
  const auto evolve = TroopEvolveRow(row, troopData->GradeLevel);
  // Adds the evolution's share to the figure it is given; without an evolution row that share is
  // 0.
  const auto show = [&](int stat, int value) {
    const Ref<Node> line = Rect_TroopProperty->Find(BuffRow(stat));
    line->SetActive(true);
    line->Find(fmt::format("Text_Buff{}", stat))
        ->Require<Label>()
        ->SetText(Tr("UI_Window_EditTeamScript_16", value + EvolveBonus(evolve, stat)));
  };
  // A card filled before may still show lines that this troop lacks.
  for (int stat = 1; stat <= kTroopStats; ++stat)
    Rect_TroopProperty->Find(BuffRow(stat))->SetActive(false);
  // A basic troop stands for its element in a team slot, and shows the kind's own figures.
  if (troopData->ID < TroopData::kFirstOwnedId) {
    const int basics[] = {row.buff1, row.buff2, row.buff3};
    // These three lines are shown even at 0, unlike those of an owned troop below.
    for (int stat = 1; stat <= kBasicTroopStats; ++stat) show(stat, basics[stat - 1]);
    return;
  }
  const auto buffs = TroopBonusRow(row, troopData->Level);
  if (!buffs) return;
  for (int stat = 1; stat <= kTroopStats; ++stat) {
    // The test looks at the level's own figure, so an evolution bonus alone does not bring up a
    // line.
    if (BuffColumn(*buffs, stat) != 0) show(stat, BuffColumn(*buffs, stat));
  }
}

void TroopsItemForBagScript::onHandleClick() const {
  HOTFIX(this);
  OpenInfo();
}

void TroopsItemForBagScript::OnClickTip() {
  HOTFIX(this);
  TipManager::ShowCommonTip("", Tr("item_blank_tips"),
                            GameButton_VersionTip->WorldPosition() + Vec2{0, -0.8F}, 0.5F);
}

Ref<RaidsTroopsItemScript> RaidsTroopsItemScript::GetTroopsItem(Ref<Node> parent,
                                                                const std::string& uiName) {
  HOTFIX_RETURN(nullptr, parent, uiName);
  return InstantiateUI(uiName, parent)->Require<RaidsTroopsItemScript>();
}

void RaidsTroopsItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  TroopCard::Describe(fields);
  fields("Image_Fram", Image_Fram);
}

void RaidsTroopsItemScript::OnCreate() {
  HOTFIX(this);
  GameButton_Bg->on_click.Add({this, [this] { OpenInfo(); }});
}

void RaidsTroopsItemScript::InitUI(TroopPtr data, Action ac, Action showAllTroop, int index) {
  HOTFIX(this, data, ac, showAllTroop, index);
  // Clears the stars of the previous troop before ShowFace draws the new ones.
  ShowStars(Rect_Stars, 0);
  action = std::move(ac);
  Action_ShowAllTroop = std::move(showAllTroop);
  // The answer about the picture is not used, as this card has no tip button.
  ShowFace(data);
  const ConfTroops& row = *troopData->ConfTroops;
  if (const auto element = ConfRelation::Get(row.relation)) {
    SetIcon(Image_Fram, IconType::TroopsIcon, element->troopFrameImage, &m_needUnload);
  }
  SetElementBadge(Image_Professional, row.relation, row.typeIcon, &m_needUnload);
  ShowLevel();
}

void TroopPropertyRect::Describe(Fields& fields) {
  HOTFIX(this, fields);
  static constexpr const char* kTexts[] = {"Text_Buff1", "Text_Buff2", "Text_Buff3", "Text_Buff4",
                                           "Text_Buff5", "Text_Buff6", "Text_Buff7"};
  // The names and labels are indexed from 0, so stat 1 sits at index 0; Init makes the same shift.
  for (int stat = 0; stat < kTroopStats; ++stat) fields(kTexts[stat], texts_[stat]);
}

// Shows a kind at its best, with the bonuses of its highest level raised by those of its highest
// grade: 40 from the level and 6 from the evolution read as 46.
void TroopPropertyRect::Init(const ConfTroops& confTroops) {
  HOTFIX(this, confTroops);
  const auto evolve = TroopEvolveRow(confTroops, confTroops.maxEvolveLevel);
  const auto buffs = TroopBonusRow(confTroops, confTroops.maxLevel);
  for (int stat = 1; stat <= kTroopStats; ++stat) {
    const Ref<Label>& text = texts_.at(stat - 1);
    // Without a bonus row each value is 0, and all seven lines are hidden.
    const int value = buffs ? BuffColumn(*buffs, stat) : 0;
    // The parent is the whole line, so what stands beside the figure goes with it.
    text->GetNode().Parent()->SetActive(value != 0);
    if (value != 0) {
      text->SetText(Tr("UI_Window_EditTeamScript_16", value + EvolveBonus(evolve, stat)));
    }
  }
  // The rows that are left close up before the block is drawn.
  RebuildLayoutNow(GetNode());
}
