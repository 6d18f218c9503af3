/*
 * Confirms one gem purchase, with a stepper when the entry is hero bag space. OnData takes the
 * entry and resets the choice; OnOpen then draws the card and turns the stepper on if the entry
 * calls for it. The number chosen and its running total are shared state: each step changes both
 * together, and the labels and the final request read them. A choice of 0 means there is no
 * stepper, and then the price that came with the window is charged.
 */
#include "shop/ui/buy_res_item_window.h"

#include <algorithm>
#include <string>

#include "assets/icons/icon_dictionaries.h"
#include "common/gem_dialogs.h"
#include "config/tables/conf_hero_bag.h"
#include "config/tables/conf_shop.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "shop/model/shop_model.h"
#include "ui/widgets/buttons/count_stepper.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/buttons/ui_button.h"
#include "util/num_helper.h"

namespace {

constexpr int kHeroBagEntry = 5;
constexpr int kSlotsPerExtension = 5;
constexpr Color kShort = Color::FromRgb(0xF65356);

int TableRows() { return static_cast<int>(ConfHeroBag::array().size()); }

int64_t Gems() { return PlayerModel::Instance().Gem(); }

}  // namespace

// Adds the two counts to get a row number and stops at the last row. With 10 rows, 3 bought and 2
// chosen read row 5, while 9 bought and 4 chosen make 13, which is held to row 10. An empty table
// gives 0.
int Window_BuyResItemScript::GetNeedGems(int bought, int chosen) {
  HOTFIX_RETURN(nullptr, bought, chosen);
  const int rows = TableRows();
  if (rows == 0) return 0;
  const int sn = bought + chosen < rows ? bought + chosen : rows;
  const auto row = ConfHeroBag::Get(sn);
  return row ? row->costGem : ConfHeroBag::array().back().costGem;
}

void Window_BuyResItemScript::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(Text_Title, "Rect_Top/Text_Title");
  Bind(Image_Icon, "Image_Bg/Image_Icon");
  Bind(Text_Info, "Image_Bg/Text_Info");
  Bind(Text_Now, "Image_Bg/Rect_Add/Text_Now");
  Bind(Text_Add, "Image_Bg/Rect_Add/Text_Add");
  Bind(GameButton_Buy, "GameButton_Buy");
  Bind(Image_Token, "GameButton_Buy/Obj/Image_Token");
  Bind(Text_Token, "GameButton_Buy/Obj/Text_Token");
  Bind(GameButton_Add, "Buttons/AddButton");
  Bind(GameButton_Reduce, "Buttons/DelButton");
  Bind(Rect_Buttons, "Buttons");
  Bind(Text_SelectNums, "Buttons/Plate/Text_SelectNum");
  Bind(Text_Prices, "Text_Prices");
  SetIcon(Image_Token, IconType::Token, "icon_resource_gem", &NeedUnload());
}

void Window_BuyResItemScript::OnData() {
  HOTFIX(this);
  // Clears what an earlier opening chose. ShowButtons leaves currentNum at 0 for entries without a
  // stepper, and onHandleClickBuy relies on that zero.
  currentNum = 0;
  gemSum = 0;
  param = DataAs<Param>();
  OnClick("GameButton_Close", &Window_BuyResItemScript::closeUI);
  OnClick(GameButton_Buy, &Window_BuyResItemScript::onHandleClickBuy);
  confShop = ConfShop::Get(param.Sn);
}

void Window_BuyResItemScript::OnOpen() {
  HOTFIX(this);
  OnClick(GameButton_Add, &Window_BuyResItemScript::AddRefresh);
  OnClick(GameButton_Reduce, &Window_BuyResItemScript::ReduceRefresh);
  // A press reported as held takes the same step as a tap, so AddRefresh and ReduceRefresh check
  // the limits themselves and don't count on a greyed button.
  On(GameButton_Add->onPress, [this](bool held, int) {
    if (held) AddRefresh();
  });
  On(GameButton_Reduce->onPress, [this](bool held, int) {
    if (held) ReduceRefresh();
  });
  On(GameButton_Add->on_locked_click, [] { CountStepper::SayAtMost(CountStepper::Most::kAtOnce); });
  On(GameButton_Reduce->on_locked_click, [] { CountStepper::SayAtLeastOne(); });
  // initUI fills the card for any entry, and ShowButtons then overwrites the info text and the
  // price tint for the hero bag, so the order matters.
  initUI();
  ShowButtons();
}

void Window_BuyResItemScript::OnClose() {
  HOTFIX(this);
  Rect_Buttons->SetActive(false);
  Text_Prices->GetNode().SetActive(false);
}

void Window_BuyResItemScript::initUI() {
  HOTFIX(this);
  SetIcon(Image_Icon, param.IconType, param.IconName, &NeedUnload());
  Text_Info->SetText(FormatShown(param.Info, PlayerModel::Instance().Max_PveEnergy()));
  Text_Title->SetText(ToUpper(Tr(param.Title)));
  Text_Now->SetText(NumHelper::ToNumberString(param.Now));
  Text_Add->SetText(NumHelper::ToNumberString(param.Add));
  isEnoughGem = Gems() >= param.NeedGem;
  Text_Token->SetText(NumHelper::WholeNumber(param.NeedGem));
  Text_Token->SetTint(isEnoughGem ? kWhite : kShort);
  // A window kept from an earlier choice starts afresh.
  GameButton_Add->SetButtOnEnable(true);
}

void Window_BuyResItemScript::ShowButtons() {
  HOTFIX(this);
  const bool chooses = confShop && confShop->typeId == kHeroBagEntry;
  Rect_Buttons->SetActive(chooses);
  Text_Prices->GetNode().SetActive(false);
  if (!chooses) return;
  currentNum = 1;
  Text_SelectNums->SetText("1");
  GameButton_Reduce->SetButtOnEnable(false);
  GameButton_Add->SetButtOnEnable(TableRows() > 1);
  // Starts the running total at the first extension's price; AddRefresh and ReduceRefresh only add
  // to it or take from it.
  gemSum = GetNeedGems(PlayerModel::Instance().BuyHeroBagAmount(), currentNum);
  Text_Token->SetTint(Gems() < gemSum ? kShort : kWhite);
  Text_Info->SetText(FormatShown(param.Info, currentNum * kSlotsPerExtension));
  ShowPrices();
}

void Window_BuyResItemScript::ShowPrices() {
  HOTFIX(this);
  // Extensions grow dearer up to the table's last row, which prices all the rest; the card shows
  // only the next one's price, so a choice of several says what each of them costs.
  const int bought = PlayerModel::Instance().BuyHeroBagAmount();
  // Asking for as many extensions as there are rows lands on the last row whatever was bought, so
  // this compares the next price with the final one. With 10 rows and 9 bought, both sides read
  // row 10 and the price line stays hidden.
  const bool rises = GetNeedGems(bought, 1) < GetNeedGems(bought, TableRows());
  Text_Prices->GetNode().SetActive(rises);
  if (!rises) return;
  if (currentNum < 2) return Text_Prices->SetText(Tr("shop_hero_bag_price_rises"));
  std::string prices;
  for (int chosen = 1; chosen <= currentNum; ++chosen) {
    if (chosen > 1) prices += " + ";
    prices += NumHelper::WholeNumber(GetNeedGems(bought, chosen));
  }
  Text_Prices->SetText(Tr("shop_hero_bag_prices", prices));
}

void Window_BuyResItemScript::AddRefresh() {
  HOTFIX(this);
  if (currentNum >= TableRows()) return;
  // The count goes up before the price is read, because GetNeedGems prices the extension just
  // added. From 1 chosen at 50, a next price of 60 makes 2 chosen and a total of 110.
  ++currentNum;
  GameButton_Add->SetButtOnEnable(currentNum < TableRows());
  GameButton_Reduce->SetButtOnEnable(currentNum > 1);
  gemSum += GetNeedGems(PlayerModel::Instance().BuyHeroBagAmount(), currentNum);
  ShowChoice();
}

void Window_BuyResItemScript::ReduceRefresh() {
  HOTFIX(this);
  if (currentNum < 2) return;
  // The mirror of AddRefresh: the price comes off while currentNum still points at the last
  // extension. Lowering the count first would subtract the price of the one before.
  gemSum -= GetNeedGems(PlayerModel::Instance().BuyHeroBagAmount(), currentNum);
  --currentNum;
  GameButton_Add->SetButtOnEnable(currentNum < TableRows());
  GameButton_Reduce->SetButtOnEnable(currentNum > 1);
  ShowChoice();
}

void Window_BuyResItemScript::ShowChoice() {
  HOTFIX(this);
  Text_SelectNums->SetText(NumHelper::WholeNumber(currentNum));
  // This is the amount after the purchase, not the gain: 50 slots now and 3 extensions show 65.
  Text_Add->SetText(NumHelper::ToNumberString(param.Now + currentNum * kSlotsPerExtension));
  isEnoughGem = Gems() >= gemSum;
  Text_Token->SetText(NumHelper::WholeNumber(gemSum));
  Text_Token->SetTint(isEnoughGem ? kWhite : kShort);
  Text_Info->SetText(FormatShown(param.Info, currentNum * kSlotsPerExtension));
  ShowPrices();
}

void Window_BuyResItemScript::onHandleClickBuy() {
  HOTFIX(this);
  // OnClose hides nodes but keeps param, currentNum and gemSum, which are still read below.
  Close();
  if (!isEnoughGem) {
    return ShowNotEnoughGemsWith(param.ShopAc);
  }
  ShopModel& shop = ShopModel::Instance();
  if (currentNum > 0) shop.RemainBuyHeroCapacity = currentNum * kSlotsPerExtension;
  // The spend is reported as what was really charged, several extensions at once included.
  const int spent = currentNum > 0 ? gemSum : param.NeedGem;
  shop.CSBuyShopItem(param.Sn, param.IconType, param.IconName, param.Add - param.Now, currentNum,
                     spent);
}

void Window_BuyResItemScript::closeUI() {
  HOTFIX(this);
  Close();
}
