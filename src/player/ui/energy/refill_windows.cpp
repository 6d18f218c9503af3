/*
 * Uses one refill item from a dialog, with a second dialog that leads there for the tournament's
 * flask. OnData shows the item, how many are held and the gauge it fills; Use checks again, sends
 * the request and closes without waiting for an answer. WhyNotUsable serves both, so the grey
 * button and the error tip follow the same rule.
 */
#include "player/ui/energy/refill_windows.h"

#include <optional>

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_item.h"
#include "core/language_manager.h"
#include "engine/graphics/image.h"
#include "items/model/item_model.h"
#include "items/model/item_use.h"
#include "items/ui/energy_refill.h"
#include "items/ui/reward_face.h"
#include "net/net.h"
#include "player/model/mode_energy.h"
#include "protocol/mines.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"

namespace {

// The text that says why the item is not used now, or none. The mine war's flask is used here, on
// the team the window was opened for.
std::string WhyNotUsable(const ConfItem& item) {
  if (ItemModel::Instance().GetNumByID(item.sn) <= 0) return "use_item_none_held";
  // Mine items skip the check for waste that other items go through.
  return item.useType == ItemUseType::kMineEnergy ? "" : WhyWastedNow(item);
}

}  // namespace

void Window_AddVitScript::OnInit() {
  HOTFIX(this);
  CloseOnClick("GameButton_Close");
  OnClick("GameButton_Use", &Window_AddVitScript::Use);
  // A tap on the greyed button goes to Use as well, which then shows the reason.
  On(Child<GameButton>("GameButton_Use")->onUnEnableClick(), &Window_AddVitScript::Use);
}

void Window_AddVitScript::OnData() {
  HOTFIX(this);
  const Param& param = DataAs<Param>();
  const Ptr<const ConfItem> item = ConfItem::Get(param.itemId);
  ShowGrade(*Child("Image_Bg/Picture"), item, &NeedUnload());
  SetIcon(Child<Image>("Image_Bg/Image_Icon"), IconType::Item, item->icon, &NeedUnload());
  SetText("Text_Nums", "x" + NumHelper::WholeNumber(ItemModel::Instance().GetNumByID(item->sn)));

  // What cannot be used now is grey, and a tap on it says why.
  Child<GameButton>("GameButton_Use")->SetButtonEnable(WhyNotUsable(*item).empty());

  // Without a refill, the title, info and token parts stay as they are.
  const std::optional<EnergyRefill> refill = RefillOf(*item, param.mineTeamId);
  if (!refill) return;
  SetText("Text_Title", Tr(refill->title));
  // With no gauge, the limit comes from a default EnergyGauge and the number below reads "-".
  SetText("Text_Info", Tr(refill->info, refill->gauge.value_or(EnergyGauge{}).most));
  SetIcon(Child<Image>("Image_TokenIcon"), refill->icon_type, refill->icon, &NeedUnload());
  SetText("Text_TokenNum", refill->gauge ? refill->gauge->Text() : "-");
}

void Window_AddVitScript::Use() {
  HOTFIX(this);
  const Param& param = DataAs<Param>();
  if (const auto item = ConfItem::Get(param.itemId)) {
    // The count or the energy may have changed since OnData, so the answer is worked out anew.
    if (const std::string why = WhyNotUsable(*item); !why.empty()) {
      return TipManager::ShowErrorTip(why);
    }
  }
  // The mine war's flask has its own request, which names the team; other items go out one at a
  // time through SendItemUse.
  if (param.itemId == kMineWarFlask) {
    msg::CSUseRecoverItem request;
    request.setSn(param.itemId);
    request.setTeamId(param.mineTeamId);
    Net::Send(request, true);
  } else {
    SendItemUse(param.itemId, 1, ConfirmRefill(param.itemId, param.mineTeamId));
  }
  Close();
}

Window_TournamentEnergyNotarize::Window_TournamentEnergyNotarize() : DialogWindow(kBlockerOrder) {}

void Window_TournamentEnergyNotarize::OnInit() {
  HOTFIX(this);
  CloseOnClick("GameButton_Close");
  OnClick("GameButton_OK", [this] {
    WindowManager::ShowWindow(WindowType::Window_AddVit, AddVitParam{.itemId = kTournamentFlask});
    Close();
  });
}
