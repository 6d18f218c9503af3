#include "player/ui/energy/energy_bar.h"

#include "config/config_extend.h"
#include "core/language_manager.h"
#include "engine/controls/slider.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "player/model/mode_energy.h"
#include "player/model/player_model.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"

using enum PlayerEnergyScript::EnergyShowType;

struct PlayerEnergyScript::Tip {
  const char* title;
  const char* text;  // May quote the food limit as {0}.
  Vec2 offset;
};

void PlayerEnergyScript::Describe(Fields& fields) {
  fields("showType", showType, {"common", "raids", "ready-to-battle"});
}

void PlayerEnergyScript::Init() {
  constexpr Tip kFood{"ui_tips_title_Food", "ui_tips_content_Food", {-0.35F, -0.8F}};
  constexpr Tip kRaid{"ui_tips_title_RaidEnergy", "ui_tips_content_RaidEnergy", {0.4F, -0.8F}};
  constexpr Tip kTournament{
      "resources_name_pvpeventenergy", "resources_description_pvpeventenergy", {0.4F, -0.8F}};
  constexpr Tip kBalance{"balance_match_resources_name_pvpeventenergy",
                         "balance_match_resources_description_pvpeventenergy",
                         {0.4F, -1.3F}};
  constexpr Tip kGems{"ui_tips_title_Gems", "ui_tips_content_Gems", {-0.4F, -0.7F}};

  tips_.End();
  Offer("Rect_Food", true, kFood);
  Offer("Rect_RaidEnergy", true, showType == VIEW_RAIDSNEW_READYTOBATTLE ? kTournament : kRaid);
  Offer("Rect_Gem", showType != VIEW_COMMON, kGems);
  Offer("Rect_TournamentEnergy", showType == VIEW_RAIDSNEW, kTournament);
  Offer("Rect_BalanceEnergy", showType != VIEW_COMMON && BalanceEnergy(), kBalance);
  UpdateEnergy();
}

void PlayerEnergyScript::UpdateEnergy() {
  const PlayerModel& player = PlayerModel::Instance();
  const auto food_limit = static_cast<float>(player.Max_Food());
  SetValue("Rect_Food/Text_FoodNums", NumHelper::ToNumberString(player.Food()));
  GetNode()
      .Child<Slider>("Rect_Food/Slider_SliderFood")
      ->SetValue(food_limit > 0 ? static_cast<float>(player.Food()) / food_limit : 0);
  SetValue("Rect_RaidEnergy/Num", Tr("raids_rank_panel_desc_002", player.RaidEnergy(),
                                     ConfigExtend::GetString("INIT_TOKEN_PVP_PRE")));
  if (showType == VIEW_COMMON) return;

  SetValue("Rect_Gem/Num", std::to_string(player.Gem()));
  SetValue(showType == VIEW_RAIDSNEW ? "Rect_TournamentEnergy/Num" : "Rect_RaidEnergy/Num",
           TournamentEnergy().value_or(EnergyGauge{0, MaxTournamentEnergy()}).Text());
  if (const auto balance = BalanceEnergy()) SetValue("Rect_BalanceEnergy/Num", balance->Text());
}

void PlayerEnergyScript::Offer(std::string_view name, bool wanted, const Tip& tip) {
  const Ref<Node> value = GetNode().FindPath(name);
  if (!value) return;
  value->SetActive(wanted);
  const auto explain = [value, tip] {
    TipManager::ShowCommonTip(Tr(tip.title), Tr(tip.text, PlayerModel::Instance().Max_Food()),
                              value->WorldPosition() + tip.offset);
  };
  value->Require<GameButton>()->onEnableClick().Add({tips_, explain});
}

void PlayerEnergyScript::SetValue(std::string_view label, const std::string& text) {
  if (const Ref<Node> node = GetNode().FindPath(label)) node->Require<Label>()->SetText(text);
}
