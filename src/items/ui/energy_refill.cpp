/*
 * Ties each energy flask to its texts, its icon and the gauge it fills, and builds the message
 * shown after use. RefillOf reads the gauge as it stands at the call. ConfirmRefill relies on
 * that: it reads once when called and again when the function it returned is run, so it has to be
 * called before the energy changes.
 */
#include "items/ui/energy_refill.h"

#include <utility>

#include "common/common_util.h"
#include "config/tables/conf_item.h"
#include "core/language_manager.h"
#include "items/model/item_model.h"
#include "player/model/player_model.h"
#include "ui/framework/tip_manager.h"
#include "util/num_helper.h"

std::optional<EnergyRefill> RefillOf(const ConfItem& item, int mine_team) {
  const PlayerModel& player = PlayerModel::Instance();
  switch (item.sn) {
    case kPveFlask:
      return EnergyRefill{"UI_Window_BagScript_11", "UI_Window_BagScript_12", "icon_token_pve",
                          EnergyGauge{player.PveEnergy(), player.Max_PveEnergy()}};
    case kRaidFlask:
      return EnergyRefill{"UI_Window_BagScript_13", "UI_Window_BagScript_14", "icon_token_pvp",
                          EnergyGauge{player.RaidEnergy(), player.Max_RaidEnergy()}};
    case kAllianceBossFlask:
      return EnergyRefill{"UI_Window_BagScript_15", "UI_Window_BagScript_16",
                          "icon_token_alliance_boss",
                          EnergyGauge{player.BossEnergy(), player.Max_BossEnergy()}};
    case kMineWarFlask:
      return EnergyRefill{"UI_Windows_Minewar_energy_title", "UI_Windows_Minewar_energy_content",
                          "icon_token_mine_war", MineEnergy(mine_team)};
    case kTowerFlask:
      return EnergyRefill{"item_name_4005", "item_desc_4005", "icon_token_babel",
                          EnergyGauge{player.BTEnergy(), CommonUtil::GetMaxBTEnergy()}};
    case kTournamentFlask:
      return EnergyRefill{"item_name_4006", "item_desc_4006", "icon_token_pvp_2",
                          TournamentEnergy()};
    case kMythicTitanFlask:
      // This gauge counts the flasks held, not an energy of the player. Using one does not raise
      // that count, so ConfirmRefill then tells the name and not a gain.
      return EnergyRefill{"item_name_4007", "item_desc_4007", "icon_token_mythic_titan",
                          EnergyGauge{ItemModel::Instance().GetNumByID(item.sn), item.addNum}};
    case kBalanceMatchFlask:
      // The one entry whose icon is not a Token, so ConfirmRefill names this energy even when the
      // gauge has risen.
      return EnergyRefill{"item_name_4008", "item_desc_4008", "icon_token_pvp_3", BalanceEnergy(),
                          IconType::Public};
    case kNewTowerFlask:
      return EnergyRefill{"item_name_4009", "item_desc_4009", "icon_token_babel_2",
                          EnergyGauge{player.BTNewEnergy(), CommonUtil::GetMaxBTNewEnergy()}};
    default: return std::nullopt;
  }
}

std::function<void()> ConfirmRefill(int sn, int mine_team) {
  const Ptr<const ConfItem> item = ConfItem::Get(sn);
  std::optional<EnergyRefill> before = item ? RefillOf(*item, mine_team) : std::nullopt;
  // The empty function returned here throws std::bad_function_call when called, so test it before
  // running it.
  if (!before) return {};
  return [sn, mine_team, before = *std::move(before)] {
    const Ptr<const ConfItem> item = ConfItem::Get(sn);
    const std::optional<EnergyRefill> after = item ? RefillOf(*item, mine_team) : std::nullopt;
    // With 40 before and 70 now the gain is 30, shown as "+30". A gauge missing at either reading
    // counts as no gain, as does one that the player's data has not caught up with.
    const int gain =
        before.gauge && after && after->gauge ? after->gauge->amount - before.gauge->amount : 0;
    if (gain > 0 && before.icon_type == IconType::Token) {
      return TipManager::ShowUseItemTip(before.icon, "+" + NumHelper::WholeNumber(gain));
    }
    TipManager::ShowErrorTip(Tr("refill_done", Tr(before.title)), 0, /*isKey=*/false);
  };
}
