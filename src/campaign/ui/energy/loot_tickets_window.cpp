/*
 * Lets the player choose how many sweeps of one level to run at once and sends that request.
 * OnInit wires the buttons, OnData reads the parameter, works out the price of one sweep and
 * resets the count to one, and OnOpen draws the window. The plus and minus handlers change the
 * count and redraw through initUI, which also records whether tickets and energy suffice. The use
 * handler trusts those two flags, so a change of count or energy has to pass through initUI first.
 */
#include "campaign/ui/energy/loot_tickets_window.h"

#include <algorithm>

#include "activities/model/power_exemption_model.h"
#include "assets/icons/icon_dictionaries.h"
#include "campaign/model/world_map_model.h"
#include "campaign/ui/energy/ad_windows.h"
#include "config/tables/conf_constants.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_level_info.h"
#include "core/application_cmd.h"
#include "core/language_manager.h"
#include "engine/base/color.h"
#include "engine/base/numeric.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "items/model/item_model.h"
#include "net/net.h"
#include "player/model/player_model.h"
#include "protocol/campaign.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/count_stepper.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "util/num_helper.h"

namespace {

constexpr Color kShortage = Color::FromBytes(246, 83, 86);
constexpr Color kEnough = Color::FromBytes(255, 255, 255);

}  // namespace

// Measures against full energy, not the energy held now, so the player can choose a count that
// needs a refill first. With full energy of 120 and a price of 12, a count of 9 may still grow
// (120 >= 120) and a count of 10 may not (120 < 132).
bool Window_UseLootTicketsScript::isCanAdd() const {
  HOTFIX_RETURN(this);
  return PlayerModel::Instance().Max_PveEnergy() >= consumePveEnergy * (pitchNum + 1);
}

int Window_UseLootTicketsScript::mostNum() const {
  HOTFIX_RETURN(this);
  // Keeps the division below from dividing by zero.
  if (consumePveEnergy <= 0) return 0;
  // Never below one, because the count itself starts at one: full energy of 10 and a price of 12
  // divide to 0, and the result is 1.
  return std::max(1, PlayerModel::Instance().Max_PveEnergy() / consumePveEnergy);
}

void Window_UseLootTicketsScript::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  CloseOnClick("Rect_Top/GameButton_Close");
  OnClick("Rect_Choose/GameButton_AddNum", &Window_UseLootTicketsScript::onHandleAddNum);
  OnClick("Rect_Choose/GameButton_RemoveNum", &Window_UseLootTicketsScript::onHandleRemoveNum);
  // Each step button has a disabled twin. initUI shows one of the two, and the twin answers a
  // click with the reason instead of changing the count.
  OnClick("Rect_Choose/GameButton_AddNumUnEnable",
          [] { CountStepper::SayAtMost(CountStepper::Most::kEnergy); });
  OnClick("Rect_Choose/GameButton_RemoveNumUnEnable", [] { CountStepper::SayAtLeastOne(); });
  OnClick("GameButton_Use", &Window_UseLootTicketsScript::onHandleUse);
  if (const auto ticket = ConfItem::Get(kLootTicket)) {
    SetIcon(Child<Image>("Image_Bg/Image_Icon"), IconType::Item, ticket->icon);
    SetIcon(Child<Image>("GameButton_Use/Image_LootTick"), IconType::Item, ticket->icon);
  }
  SetIcon(Child<Image>("GameButton_Use/Image_PveEnergy"), IconType::Token, "icon_token_pve");
}

void Window_UseLootTicketsScript::OnData() {
  HOTFIX(this);
  param = DataAs<Param>();
  pitchNum = 1;
  isenoughPveEnergy = isenoughLoot = false;
  const ItemModel& bag = ItemModel::Instance();
  // Until the bag is initialised it counts as holding no tickets.
  haveLootNum = bag.IsInit() ? bag.GetNumByID(kLootTicket) : 0;
  const auto level = ConfLevelInfo::Get(param.MissonID);
  consumePveEnergy = level ? level->energy : 0;
  // The activity lowers the price of each sweep, not of the whole request: a price of 12 and a
  // value of 2 make three sweeps cost 30. A value that is no number takes nothing off.
  if (level && PowerExemptionModel::Instance().IsPowerExemptionActivity(level->isFormal)) {
    if (const auto bonus = ConfConstants::Get("RUROZUVIGIFT_ENERGY")) {
      consumePveEnergy -= ParseNumber<int>(bonus->value).value_or(0);
    }
  }
}

void Window_UseLootTicketsScript::initUI() {
  HOTFIX(this);
  isenoughPveEnergy = isenoughLoot = false;
  const int energy = consumePveEnergy * pitchNum;
  Child<Label>("Rect_Choose/Image/Text_PitchOnNum")->SetText(NumHelper::WholeNumber(pitchNum));
  const Ref<Label> tickets = Child<Label>("GameButton_Use/Text_LootTickNum");
  const Ref<Label> energy_text = Child<Label>("GameButton_Use/Text_PveEnergyNum");
  tickets->SetText(NumHelper::WholeNumber(pitchNum));
  energy_text->SetText(NumHelper::WholeNumber(energy));
  Child<Label>("Image_Bg/Text_Nums")->SetText("x" + NumHelper::WholeNumber(haveLootNum));
  const bool add = isCanAdd();
  const bool remove = isCanRemove();
  const Ref<Label> most = Child<Label>("Image_Bg/Text_Max");
  most->GetNode().SetActive(!add);
  if (!add) most->SetText(Tr("loot_tickets_max", NumHelper::WholeNumber(mostNum())));
  Child("Rect_Choose/GameButton_AddNum")->SetActive(add);
  Child("Rect_Choose/GameButton_AddNumUnEnable")->SetActive(!add);
  Child("Rect_Choose/GameButton_RemoveNum")->SetActive(remove);
  Child("Rect_Choose/GameButton_RemoveNumUnEnable")->SetActive(!remove);
  // Both flags outlive this call, because onHandleUse decides by them. Holding exactly the needed
  // amount is enough.
  isenoughLoot = haveLootNum >= pitchNum;
  tickets->SetTint(isenoughLoot ? kEnough : kShortage);
  isenoughPveEnergy = PlayerModel::Instance().PveEnergy() >= energy;
  energy_text->SetTint(isenoughPveEnergy ? kEnough : kShortage);
}

void Window_UseLootTicketsScript::onHandleAddNum() {
  HOTFIX(this);
  // Tested again at the click, since the button was last switched by an earlier initUI.
  if (!isCanAdd()) return;
  ++pitchNum;
  initUI();
}

void Window_UseLootTicketsScript::onHandleRemoveNum() {
  HOTFIX(this);
  if (!isCanRemove()) return;
  --pitchNum;
  initUI();
}

void Window_UseLootTicketsScript::onHandleUse() {
  HOTFIX(this);
  if (!WorldMapModel::Instance().IsPassLevel(param.MissonID)) return;
  // Energy comes before tickets, so when both run short only the energy window appears.
  if (!isenoughPveEnergy) {
    // Over this window, which stays for the player to come back to once the energy is refilled.
    WindowManager::ShowWindow(WindowType::Window_OutOfPveEnergy,
                              OutOfEnergyParam{.energyType = EnergyType::PveEnergy,
                                               .goBackWindow = WindowType::Window_EditTeam,
                                               .Data = param.Obj},
                              nullptr, WindowNavigator::kOverOthers);
    return;
  }
  // Unlike the energy shortage, this one closes the window and leaves a notice with a single
  // button.
  if (!isenoughLoot) {
    Close();
    WindowManager::ShowWindow(WindowType::Window_TwiceNotarize,
                              TwiceNotarizeParam{.TitleID = Tr("UI_Window_TwiceNotarize_10"),
                                                 .InfoID = Tr("UI_Window_TwiceNotarize_11"),
                                                 .OKID = "UI_Window_HeroLevelUpResult_04",
                                                 .OpenType = OpenTwiceNotarizeType::OneOK});
    return;
  }
  // Only the level and the count go out; the window's own numbers stay as they are here.
  msg::CSSweepStageLevel request;
  request.setLevelId(param.MissonID);
  request.setAmount(pitchNum);
  Net::Send(request, true);
}

void Window_UseLootTicketsScript::OnOpen() {
  HOTFIX(this);
  // A flask drunk over this window shows here as energy enough.
  Listen(ApplicationCMD::REFRESH_TOKEN, &Window_UseLootTicketsScript::initUI);
  // The first drawing. Later token changes run the same method, which leaves the chosen count
  // alone.
  initUI();
}
