/*
 * Prices a full talent reset and sends the request for it. OnInit reads the rates and the item
 * price from the config, OnData stores the parameters, and OnOpen needs both to work out the
 * refund, the gem price and the player's item count. The two reset buttons compare those figures
 * with what the player has, then either go on to Reset or respond to the shortage.
 */
#include "heroes/ui/talent/talent_reset_window.h"

#include <cmath>

#include "common/gem_dialogs.h"
#include "config/config_extend.h"
#include "core/language_manager.h"
#include "core/player_facts.h"
#include "engine/base/numeric.h"
#include "engine/text/label.h"
#include "heroes/model/talent_model.h"
#include "items/model/item_model.h"
#include "script/hot_fix.h"
#include "shop/params.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "ui/widgets/layout/price_fitters.h"
#include "util/num_helper.h"

namespace {

// Single precision, so that 95% of 60 items gives back 57 emblems and not 58.
constexpr float kPerTenThousand = 0.0001F;
constexpr float kPerHundred = 0.01F;
constexpr Vec2 kQuestionOffset{-0.7F, -1.2F};
constexpr Color kShortColour = Color::FromBytes(246, 83, 86);

// Rounds up, so a part of a gem costs a whole one: 57 emblems at a rate of 0.5 come to 28.5, and
// so to 29 gems.
int CeilOf(float value) { return SaturateCast<int>(std::ceil(value)); }

}  // namespace

void Window_TalentReset::OnInit() {
  HOTFIX(this);
  costItemId = ConfigExtend::GetInteger("RESET_TALENT_GRID_ITEM");
  costItemNum = ConfigExtend::GetInteger("RESET_TALENT_GRID_ITEM_COUNT");
  // The emblem and gem rates are stored in ten-thousandths, so 9500 becomes 0.95; the resource
  // rate between them is in hundredths, so 50 becomes 0.5.
  emblemReturnRate =
      static_cast<float>(ConfigExtend::GetInteger("RESET_TALENT_GRID_GEM_RETURN_RATE")) *
      kPerTenThousand;
  resReturnRate =
      static_cast<float>(ConfigExtend::GetInteger("RESET_TALENT_RESOURCE_RETURN_RATE")) *
      kPerHundred;
  costGemRate = static_cast<float>(ConfigExtend::GetInteger("RESET_TALENT_GRID_GEM_COST_RATE")) *
                kPerTenThousand;
  Child<Label>("Image_Bg2/GameButton_ItemReset/Rect_Price/Text_TokenNum")
      ->SetText(NumHelper::WholeNumber(costItemNum));
  OnClick("GameButton_Close", [this] { Close(); });
  OnClick("GameButton_Cancle", [this] { Close(); });
  OnClick("GameButton_Reset", &Window_TalentReset::ClickGemReset);
  OnClick("Image_Bg2/GameButton_ItemReset", &Window_TalentReset::ClickItemReset);
  OnClick("GameButton_Question", &Window_TalentReset::OnClickQuestion);
}

void Window_TalentReset::OnOpen() {
  HOTFIX(this);
  const TalentRefund refund =
      ReturnEmblemNum(param.talentGrids, param.orbTalentGrids, emblemReturnRate);
  // The price follows the emblems given back, not the number spent.
  costGemNum = CeilOf(costGemRate * static_cast<float>(refund.emblems));
  haveItemNum = ItemModel::Instance().GetNumByID(costItemId);
  // Emblems and items go in as ReturnEmblemNum gave them, while food and iron still have to be
  // scaled here: 1001 food at 0.5 shows as 501.
  Child<Label>("Image_Bg1/Text_Info")
      ->SetText(
          Tr("talents_reset_panel_desc", refund.emblems, refund.items,
             NumHelper::ToNumberString(CeilOf(resReturnRate * static_cast<float>(refund.food))),
             NumHelper::ToNumberString(CeilOf(resReturnRate * static_cast<float>(refund.iron)))));
  const bool gems_short = PlayerFacts::Instance().gem() < costGemNum;
  Child<Label>("GameButton_Reset/Rect_Price/Text_TokenNum")
      ->SetTint(gems_short ? kShortColour : kWhite);
  Child<AdaptiveCostButton>("GameButton_Reset")
      ->Init(Tr("UI_Window_talentgrid_reset_btn"), NumHelper::WholeNumber(costGemNum));
  Child<Label>("Image_Bg2/Rect_HaveItem/Text_Num")->SetText(NumHelper::WholeNumber(haveItemNum));
}

void Window_TalentReset::ClickGemReset() {
  HOTFIX(this);
  // The balance is read again at the tap, while the price is the one from OnOpen. Having exactly
  // the price is enough.
  if (PlayerFacts::Instance().gem() >= costGemNum) return Reset(TalentResetType::kGems);
  // The shop remembers the talent window, with its hero, as the one to come back to.
  ShowNotEnoughGemsWith({Owner::Forever(), [talents = param.talentParam] {
                           // The callback holds its own copy of the talent parameters and no
                           // pointer to this window, which may be closed by then.
                           WindowMemoryManager::ShowWindow(
                               WindowType::Window_Talent, talents, WindowType::Window_Shop,
                               ShopParam{.OpenShopType = OpenShopType::Gems});
                         }});
}

void Window_TalentReset::ClickItemReset() {
  HOTFIX(this);
  if (haveItemNum >= costItemNum) return Reset(TalentResetType::kItem);
  // A shortage of items has no purchase to offer here, so it ends in a dialog with a single OK
  // button.
  WindowManager::ShowWindow(WindowType::Window_TwiceNotarize,
                            TwiceNotarizeParam{
                                .TitleID = Tr("insufficient_resources_title_001"),
                                .InfoID = Tr("insufficient_resources_desc_001"),
                                .OKID = kOkKey,
                                .OpenType = OpenTwiceNotarizeType::OneOK,
                            });
}

void Window_TalentReset::Reset(int resetType) {
  HOTFIX(this, resetType);
  // A true answer stops the request. What the player owns is not changed here; the method just
  // sends.
  if (TalentModel::Instance().TalentCloseTip()) return;
  SendResetTalent(param.heroId, resetType);
}

void Window_TalentReset::OnClickQuestion() {
  HOTFIX(this);
  TipManager::ShowCommonTip(Tr("talents_reset_tips_title"), Tr("talents_reset_tips_desc"),
                            Child("GameButton_Question")->WorldPosition() + kQuestionOffset);
}

void Window_TalentReset::OnData() {
  HOTFIX(this);
  param = DataAs<Param>();
}
