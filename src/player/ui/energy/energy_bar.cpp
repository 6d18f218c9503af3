/*
 * Shows the player's food, energies and gems, with a tip for a value that is tapped. Init decides
 * by showType which values appear, binds their labels and attaches the tips; UpdateEnergy then
 * rewrites the numbers and can be called again when they change. Init has to come first, because
 * UpdateEnergy uses the labels it binds.
 */
#include "player/ui/energy/energy_bar.h"

#include "config/config_extend.h"
#include "core/language_manager.h"
#include "engine/controls/slider.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "player/model/mode_energy.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"

using enum PlayerEnergyScript::EnergyShowType;

namespace {

// The label of a value that is shown; none for one that is not.
Ref<Label> NumberOf(const Ref<GameButton>& value) {
  return value ? value->GetNode().Child<Label>("Num") : nullptr;
}

}  // namespace

struct PlayerEnergyScript::Tip {
  const char* title;
  const char* text;  // May quote the food limit as {0}.
  Vec2 offset;
};

void PlayerEnergyScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  // The names stand in the order of the enumerators, so reordering one side alone breaks the
  // match.
  fields("showType", showType, {"common", "raids", "ready-to-battle"});
}

void PlayerEnergyScript::Init() {
  HOTFIX(this);
  constexpr Tip kFood{"ui_tips_title_Food", "ui_tips_content_Food", {-0.35F, -0.8F}};
  constexpr Tip kRaid{"ui_tips_title_RaidEnergy", "ui_tips_content_RaidEnergy", {0.4F, -0.8F}};
  constexpr Tip kTournament{
      "resources_name_pvpeventenergy", "resources_description_pvpeventenergy", {0.4F, -0.8F}};
  constexpr Tip kBalance{"balance_match_resources_name_pvpeventenergy",
                         "balance_match_resources_description_pvpeventenergy",
                         {0.4F, -1.3F}};
  constexpr Tip kGems{"ui_tips_title_Gems", "ui_tips_content_Gems", {-0.4F, -0.7F}};

  // Init may run again: this drops the earlier tap handlers, so that a tip is not attached twice.
  tips_.End();
  const bool raids = showType != VIEW_COMMON;
  // Food and raid energy are used without a null check, so a template must have both nodes.
  GameButton_Food = Offer("Rect_Food", true, kFood);
  foodCollectSlider = GameButton_Food->GetNode().Child<Slider>("Slider_SliderFood");
  foodText = GameButton_Food->GetNode().Child<Label>("Text_FoodNums");
  GameButton_RaidEnergy =
      Offer("Rect_RaidEnergy", true, showType == VIEW_RAIDSNEW_READYTOBATTLE ? kTournament : kRaid);
  energyText = NumberOf(GameButton_RaidEnergy);
  GameButton_Gem = Offer("Rect_Gem", raids, kGems);
  gemErgyText = NumberOf(GameButton_Gem);
  GameButton_TournamentEnergy =
      Offer("Rect_TournamentEnergy", showType == VIEW_RAIDSNEW, kTournament);
  tournamentenergyText = NumberOf(GameButton_TournamentEnergy);
  // Whether the balance value appears is settled here; UpdateEnergy changes its text but does not
  // show or hide it.
  GameButton_BalanceEnergy =
      Offer("Rect_BalanceEnergy", raids && BalanceEnergy().has_value(), kBalance);
  balanceenergyText = NumberOf(GameButton_BalanceEnergy);
  UpdateEnergy();
}

void PlayerEnergyScript::UpdateEnergy() {
  HOTFIX(this);
  const PlayerModel& player = PlayerModel::Instance();
  const auto food_limit = static_cast<float>(player.Max_Food());
  foodText->SetText(NumHelper::ToNumberString(player.Food()));
  // With 30 food of 120 the slider stands at 0.25; a limit of 0 gives 0 instead of a division by
  // zero.
  foodCollectSlider->SetValue(food_limit > 0 ? static_cast<float>(player.Food()) / food_limit : 0);
  energyText->SetText(Tr("raids_rank_panel_desc_002", player.RaidEnergy(),
                         ConfigExtend::GetString("INIT_TOKEN_PVP_PRE")));
  if (showType == VIEW_COMMON) return;

  gemErgyText->SetText(NumHelper::WholeNumber(player.Gem()));
  // Without a gauge this reads as 0 of the maximum. In VIEW_RAIDSNEW_READYTOBATTLE it replaces the
  // raid text just set on energyText.
  const std::string tournament =
      TournamentEnergy().value_or(EnergyGauge{0, MaxTournamentEnergy()}).Text();
  (showType == VIEW_RAIDSNEW ? tournamentenergyText : energyText)->SetText(tournament);
  const std::optional<EnergyGauge> balance = BalanceEnergy();
  if (balance && balanceenergyText) balanceenergyText->SetText(balance->Text());
}

Ref<GameButton> PlayerEnergyScript::Offer(std::string_view name, bool wanted, const Tip& tip) {
  HOTFIX_RETURN(this, name, wanted, tip);
  const Ref<Node> value = GetNode().FindPath(name);
  if (!value) return nullptr;
  value->SetActive(wanted);
  if (!wanted) return nullptr;
  // The tip is copied because a tap comes after Init's local constants are gone; the food limit
  // and the position are read at the tap.
  const auto explain = [value, tip] {
    TipManager::ShowCommonTip(Tr(tip.title), Tr(tip.text, PlayerModel::Instance().Max_Food()),
                              value->WorldPosition() + tip.offset);
  };
  const Ref<GameButton> button = value->Require<GameButton>();
  button->onEnableClick().Add({tips_, explain});
  return button;
}
