#include "player/ui/energy/refill_windows.h"

#include <functional>
#include <optional>

#include "assets/icons/icon_dictionaries.h"
#include "common/common_util.h"
#include "config/tables/conf_item.h"
#include "core/language_manager.h"
#include "engine/graphics/image.h"
#include "items/model/item_model.h"
#include "items/model/item_use.h"
#include "net/net.h"
#include "player/model/mode_energy.h"
#include "player/model/player_model.h"
#include "protocol/mines.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"

namespace {

enum RefillItem {
  kPve = 4001,
  kRaid,
  kAllianceBoss,
  kMineWar,
  kTower,
  kTournament,
  kMythicTitan,
  kBalanceMatch,
  kNewTower,
};

struct Refill {
  const char* title;
  const char* info;  // May quote the gauge's maximum as {0}.
  const char* icon;
  std::optional<EnergyGauge> gauge;
  IconType icon_type = IconType::Token;
};

std::optional<Refill> RefillOf(const ConfItem& item, int mine_team) {
  const PlayerModel& player = PlayerModel::Instance();
  switch (item.sn) {
    case kPve:
      return Refill{"UI_Window_BagScript_11", "UI_Window_BagScript_12", "icon_token_pve",
                    EnergyGauge{player.PveEnergy(), player.Max_PveEnergy()}};
    case kRaid:
      return Refill{"UI_Window_BagScript_13", "UI_Window_BagScript_14", "icon_token_pvp",
                    EnergyGauge{player.RaidEnergy(), player.Max_RaidEnergy()}};
    case kAllianceBoss:
      return Refill{"UI_Window_BagScript_15", "UI_Window_BagScript_16", "icon_token_alliance_boss",
                    EnergyGauge{player.BossEnergy(), player.Max_BossEnergy()}};
    case kMineWar:
      return Refill{"UI_Windows_Minewar_energy_title", "UI_Windows_Minewar_energy_content",
                    "icon_token_mine_war", MineEnergy(mine_team)};
    case kTower:
      return Refill{"item_name_4005", "item_desc_4005", "icon_token_babel",
                    EnergyGauge{player.BTEnergy(), CommonUtil::GetMaxBTEnergy()}};
    case kTournament:
      return Refill{"item_name_4006", "item_desc_4006", "icon_token_pvp_2", TournamentEnergy()};
    case kMythicTitan:
      return Refill{"item_name_4007", "item_desc_4007", "icon_token_mythic_titan",
                    EnergyGauge{ItemModel::Instance().GetNumByID(item.sn), item.addNum}};
    case kBalanceMatch:
      return Refill{"item_name_4008", "item_desc_4008", "icon_token_pvp_3", BalanceEnergy(),
                    IconType::Public};
    case kNewTower:
      return Refill{"item_name_4009", "item_desc_4009", "icon_token_babel_2",
                    EnergyGauge{player.BTNewEnergy(), CommonUtil::GetMaxBTNewEnergy()}};
    default: return std::nullopt;
  }
}

// The text that says why the item is not used now, or none. The mine war's flask is used here, on
// the team the window was opened for.
std::string WhyNotUsable(const ConfItem& item) {
  if (ItemModel::Instance().GetNumByID(item.sn) <= 0) return "use_item_none_held";
  return item.useType == ItemUseType::kMineEnergy ? "" : WhyWastedNow(item);
}

// Once the server takes the flask, the player is told what it refilled: the energy gained beside
// the energy's token or, where no gain shows yet, the energy's name.
std::function<void()> ConfirmRefill(const AddVitParam& param) {
  const Ptr<const ConfItem> item = ConfItem::Get(param.itemId);
  std::optional<Refill> before = item ? RefillOf(*item, param.mineTeamId) : std::nullopt;
  if (!before) return {};
  return [param, before = *std::move(before)] {
    const Ptr<const ConfItem> item = ConfItem::Get(param.itemId);
    const std::optional<Refill> after = item ? RefillOf(*item, param.mineTeamId) : std::nullopt;
    const int gain =
        before.gauge && after && after->gauge ? after->gauge->amount - before.gauge->amount : 0;
    if (gain > 0 && before.icon_type == IconType::Token) {
      return TipManager::ShowUseItemTip(before.icon, "+" + NumHelper::WholeNumber(gain));
    }
    TipManager::ShowErrorTip(Tr("refill_done", Tr(before.title)), 0, /*isKey=*/false);
  };
}

}  // namespace

void Window_AddVitScript::OnInit() {
  HOTFIX(this);
  CloseOnClick("GameButton_Close");
  OnClick("GameButton_Use", &Window_AddVitScript::Use);
  On(Child<GameButton>("GameButton_Use")->onUnEnableClick(), &Window_AddVitScript::Use);
}

void Window_AddVitScript::OnData() {
  HOTFIX(this);
  const Param& param = DataAs<Param>();
  const Ptr<const ConfItem> item = ConfItem::Get(param.itemId);
  SetIcon(Child<Image>("Image_Bg/Image_Icon"), IconType::Item, item->icon, &NeedUnload());
  SetText("Text_Nums", "x" + NumHelper::WholeNumber(ItemModel::Instance().GetNumByID(item->sn)));

  // What cannot be used now is grey, and a tap on it says why.
  Child<GameButton>("GameButton_Use")->SetButtonEnable(WhyNotUsable(*item).empty());

  const std::optional<Refill> refill = RefillOf(*item, param.mineTeamId);
  if (!refill) return;
  SetText("Text_Title", Tr(refill->title));
  SetText("Text_Info", Tr(refill->info, refill->gauge.value_or(EnergyGauge{}).most));
  SetIcon(Child<Image>("Image_TokenIcon"), refill->icon_type, refill->icon, &NeedUnload());
  SetText("Text_TokenNum", refill->gauge ? refill->gauge->Text() : "-");
}

void Window_AddVitScript::Use() {
  HOTFIX(this);
  const Param& param = DataAs<Param>();
  if (const auto item = ConfItem::Get(param.itemId)) {
    if (const std::string why = WhyNotUsable(*item); !why.empty()) {
      return TipManager::ShowErrorTip(why);
    }
  }
  if (param.itemId == kMineWar) {
    msg::CSUseRecoverItem request;
    request.setSn(param.itemId);
    request.setTeamId(param.mineTeamId);
    Net::Send(request, true);
  } else {
    SendItemUse(param.itemId, 1, ConfirmRefill(param));
  }
  Close();
}

Window_TournamentEnergyNotarize::Window_TournamentEnergyNotarize() : DialogWindow(kBlockerOrder) {}

void Window_TournamentEnergyNotarize::OnInit() {
  HOTFIX(this);
  CloseOnClick("GameButton_Close");
  OnClick("GameButton_OK", [this] {
    WindowManager::ShowWindow(WindowType::Window_AddVit, AddVitParam{.itemId = kTournament});
    Close();
  });
}
