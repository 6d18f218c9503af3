/*
 * Fills two kinds of cell from shop data, a diamond gift bag and a head photo offer. For a bag,
 * SetData hides the cell, fetches the two config rows that the bag points to, lets UpdateView fill
 * in the parts and then shows the cell. From then on OnUpdate keeps the count-down going, and the
 * buttons lead to the buy window with the same bag. The reward cells gathered in _l and the assets
 * recorded in _needUnload are held until DestroySelf, which OnDestroy also runs. The head photo
 * cell copies its offer, shows it and opens its own window on a tap.
 */
#include "shop/ui/featured_cells.h"

#include "assets/effects/shader_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_gift_bag.h"
#include "config/tables/conf_gift_drop.h"
#include "core/language_manager.h"
#include "core/log_util.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/graphics/image.h"
#include "engine/layout/layout_group.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "items/ui/award_item.h"
#include "player/model/player_info_model.h"
#include "player/ui/avatar/avatar_item.h"
#include "script/hot_fix.h"
#include "shop/params.h"
#include "shop/ui/gift_bag_art.h"
#include "ui/framework/canvas_ui_helper.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"
#include "util/text_util.h"
#include "util/time_helper.h"

namespace {

// Counted in frames, not seconds: the time text is set again on frames whose number divides by
// this.
constexpr int kCountDownFrames = 10;
constexpr int kDefaultWeight = 1000;
constexpr int kAwardLayout = 1;
constexpr int kRewardsInTwoRows = 10;
constexpr Vec2 kRowOfFiveCell{105, 140};
constexpr float kRowOfFiveSpacing = 12;
constexpr int kCrowdedColumns = 7;
// Seven cells of 75 with six gaps of 6 take 561 across, against 573 for five cells of 105 with
// four gaps of 12, so a crowded row still fits the width of a row of five.
constexpr Vec2 kCrowdedCell{75, 100};
constexpr float kCrowdedSpacing = 6;

int Now() { return PlayerInfoModel::Instance().CurrentTimestamp(); }

void Tint(const Ref<Image>& image, std::string_view html) {
  image->SetTint(TextUtil::GetColorFromHtml(html));
}

// Lets callers pass a bare node or a component alike. The choice is made at compile time, so the
// branch that does not suit T is never instantiated.
template <class T>
void SetShown(const Ref<T>& part, bool shown) {
  if constexpr (std::same_as<T, Node>) {
    part->SetActive(shown);
  } else {
    part->GetNode().SetActive(shown);
  }
}

// The lists of a drop row run parallel to dropID but may be shorter. With two weights and three
// rewards, i = 2 is past the end and yields the fallback.
int At(const std::vector<int>& list, std::size_t i, int fallback) {
  return i < list.size() ? list[i] : fallback;
}

}  // namespace

// ---- Diamond gift bags

void ShopGiftItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Image_Bottom", Image_Bottom);
  fields("Image_Frame", Image_Frame);
  fields("Image_Title", Image_Title);
  fields("Text_Title", Text_Title);
  fields("Rect_AwardTitle1", Rect_AwardTitle1);
  fields("Image_AwardTitle1", Image_AwardTitle1);
  fields("Text_AwardTitle1", Text_AwardTitle1);
  fields("Rect_AwardTitle2", Rect_AwardTitle2);
  fields("Text_AwardTitle2", Text_AwardTitle2);
  fields("Image_Award", Image_Award);
  fields("Rect_AwardItem", Rect_AwardItem);
  fields("Rect_AwardThreeContent", Rect_AwardThreeContent);
  fields("Rect_FiveContent", Rect_FiveContent);
  fields("Rect_SixContent", Rect_SixContent);
  fields("Rect_EightContent", Rect_EightContent);
  fields("Rect_Time", Rect_Time);
  fields("Text_Time", Text_Time);
  fields("Rect_Item", Rect_Item);
  fields("GameButton_ItemIcon", GameButton_ItemIcon);
  fields("Rect_ItemEffect", Rect_ItemEffect);
  fields("Image_ItemEffect1", Image_ItemEffect1);
  fields("Image_ItemEffect2", Image_ItemEffect2);
  fields("Image_ItemIcon", Image_ItemIcon);
  fields("Rect_Stars", Rect_Stars);
  fields("Rect_ItemModel", Rect_ItemModel);
  fields("Rect_BuyNum", Rect_BuyNum);
  fields("Text_BuyNum", Text_BuyNum);
  fields("GameButton_Help", GameButton_Help);
  fields("GameButton_Award", GameButton_Award);
  fields("GameButton_Buy", GameButton_Buy);
  fields("Text_Gems", Text_Gems);
  fields("Text_SoldOut", Text_SoldOut);
}

void ShopGiftItemScript::OnStart() {
  HOTFIX(this);
  // Builds a handler that logs its own name and then opens the buy window. Only the pointer to the
  // name is captured, so the argument has to outlive the button; a string literal does.
  const auto tap = [this](const char* what) {
    return [this, what] {
      LogInfo("{}", what);
      ShowBuyGiftBagWindow();
    };
  };
  GameButton_ItemIcon->on_click.Add(this, tap("OnItemIconClick"));
  GameButton_Help->on_click.Add(this, tap("OnHelpClick"));
  GameButton_Award->on_click.Add(this, tap("OnAwardClick"));
  GameButton_Buy->on_click.Add(this, [this] {
    // The null test comes first, so a tap before a bag is set logs false instead of dereferencing
    // nothing.
    LogUtil::LogFormat("OnBuyClick：{0}",
                       m_DiamondGiftBagInfo && m_DiamondGiftBagInfo->IsSoldOut());
    ShowBuyGiftBagWindow();
  });
}

void ShopGiftItemScript::SetData(GiftBag bag, Action end) {
  HOTFIX(this, bag, end);
  // Hiding comes first so that both early returns below leave the cell out of sight rather than
  // showing the previous bag.
  Hide();
  m_DiamondGiftBagInfo = std::move(bag);
  m_EndCallback = std::move(end);
  // Has to be reset before UpdateView, whose SetEndTime reads it. A bag that has already run out
  // therefore calls `end` before SetData returns.
  m_IsEnd = false;
  if (!m_DiamondGiftBagInfo) return;
  m_ConfGiftBag = m_DiamondGiftBagInfo->ConfGiftBag();
  m_ConfGiftDrop = m_DiamondGiftBagInfo->ConfGiftDrop();
  // UpdateView dereferences both rows without a test, so it must not be reached when either is
  // absent.
  if (!m_ConfGiftBag || !m_ConfGiftDrop) return LogInfo("SetData : {}", m_DiamondGiftBagInfo->Id);
  UpdateView();
  Show();
}

void ShopGiftItemScript::UpdateView() {
  HOTFIX(this);
  const ConfGiftBag& row = *m_ConfGiftBag;
  Tint(Image_Bottom, row.baseColor);
  Tint(Image_Title, row.titleColor);
  Tint(Image_AwardTitle1, row.descriptionColor);
  Tint(Image_Award, row.awardColor);
  Tint(Image_ItemEffect1, row.specialColor1);
  Tint(Image_ItemEffect2, row.specialColor2);
  Text_Title->SetText(Tr(row.name));
  SetIcon(Image_Frame, IconType::Summon, row.frame, &_needUnload);
  SetItemModel();
  SetEndTime();
  SetItemStars();
  const ConfGiftDrop& drop = *m_ConfGiftDrop;
  // Types 1 and 2 each have a title of their own, and the text of type 2 takes a value as well.
  // Any other type hides both titles.
  SetShown(Rect_AwardTitle1, drop.outputType == 1);
  SetShown(Rect_AwardTitle2, drop.outputType == 2);
  if (drop.outputType == 1) Text_AwardTitle1->SetText(Tr(row.outDescribe));
  if (drop.outputType == 2) Text_AwardTitle2->SetText(Tr(row.outDescribe, row.outDescribeValue));
  SetAwardItems();
  // Shows what is left, not what was bought: a maximum of 5 with 2 bought gives 3.
  Text_BuyNum->SetText(Tr("sell_panel_in_stock_txt_001",
                          m_DiamondGiftBagInfo->BuyMaxNum() - m_DiamondGiftBagInfo->BuyNum));
  Text_Gems->SetText(NumHelper::WholeNumber(row.number));
  SetItemState();
}

void ShopGiftItemScript::SetItemModel() {
  HOTFIX(this);
  ShowGiftBagArt(*m_DiamondGiftBagInfo, Image_ItemIcon, Rect_ItemModel, {this}, _needUnload);
}

void ShopGiftItemScript::SetItemStars() {
  HOTFIX(this);
  ShowGiftBagStars(Rect_Stars, m_ConfGiftBag->starLevel);
}

void ShopGiftItemScript::OnUpdate() {
  HOTFIX(this);
  // Frames can pass before SetData brings a bag, and SetEndTime dereferences it.
  if (m_DiamondGiftBagInfo && Clock::Frame() % kCountDownFrames == 0) SetEndTime();
}

void ShopGiftItemScript::SetEndTime() {
  HOTFIX(this);
  // Both times are in the same unit, so the difference is the time left: an end of 1000 at 940
  // shows 60. At 0 or below the row is hidden and the bag counts as ended.
  const int left = m_DiamondGiftBagInfo->EndTime - Now();
  SetShown(Rect_Time, left > 0);
  if (left > 0) return Text_Time->SetText(TimeHelper::ToTimeText4(left));
  // The flag is raised before the callback runs, so the later count-down ticks, or a call back
  // into this method, do not run it a second time.
  if (!std::exchange(m_IsEnd, true) && m_EndCallback) m_EndCallback();
}

void ShopGiftItemScript::SetAwardItems() {
  HOTFIX(this);
  // This node is the pattern for the reward cells, so it stays hidden while the cells made from it
  // are switched on one by one.
  SetShown(Rect_AwardItem, false);
  const Ref<Node> containers[] = {Rect_AwardThreeContent, Rect_FiveContent, Rect_SixContent,
                                  Rect_EightContent};
  for (const Ref<Node>& container : containers) container->SetActive(false);
  const ConfGiftDrop& drop = *m_ConfGiftDrop;
  const std::size_t n = drop.dropID.size();
  // The default serves up to three rewards, and also none, which shows an empty area. Four or five
  // take the area for five at 0.7, six take their own at 0.55, and seven or more share the last
  // one.
  Ref<Node> container = Rect_AwardThreeContent;
  float scale = 0.8F;
  if (n >= 4 && n <= 5) std::tie(container, scale) = std::pair{Rect_FiveContent, 0.7F};
  if (n == 6) std::tie(container, scale) = std::pair{Rect_SixContent, 0.55F};
  // Up to ten rewards stand in two rows of five, at the size of the cards of five beside them;
  // only more than that are drawn smaller, in rows of seven, for the count to stay readable.
  if (n >= 7) {
    const bool crowded = n > kRewardsInTwoRows;
    std::tie(container, scale) = std::pair{Rect_EightContent, crowded ? 0.45F : 0.7F};
    const Ref<Grid> grid = Rect_EightContent->Require<Grid>();
    // Seven rewards stand as 5 + 2 and ten as 5 + 5, while eleven go over to rows of seven and
    // stand as 7 + 4.
    grid->SetColumns(crowded ? kCrowdedColumns : kRewardsInTwoRows / 2);
    grid->SetCellSize(crowded ? kCrowdedCell : kRowOfFiveCell);
    grid->SetSpacing(Vec2(crowded ? kCrowdedSpacing : kRowOfFiveSpacing));
  }
  // Clears the cells of an earlier bag from the chosen area. The other areas are hidden and keep
  // theirs until they are chosen again or DestroySelf empties them.
  container->DestroyChildren();
  for (std::size_t i = 0; i < n; ++i) {
    const Ref<AwardItemScript1> cell =
        CanvasUIHelper::AddChild<AwardItemScript1>(container, Rect_AwardItem, true);
    cell->GetNode().SetActive(true);
    // dropID decides how many cells there are. A missing type or number counts as 0, a missing
    // weight as the default.
    cell->SetData(At(drop.dropType, i, 0), drop.dropID[i], At(drop.dropNumber, i, 0),
                  At(drop.dropWeight, i, kDefaultWeight), scale, kAwardLayout);
    _l.push_back(cell);
  }
  container->SetActive(true);
}

void ShopGiftItemScript::SetItemState() {
  HOTFIX(this);
  const bool sold_out = m_DiamondGiftBagInfo->IsSoldOut();
  SetShown(Rect_ItemEffect, !sold_out);
  SetShown(Rect_BuyNum, !sold_out);
  SetShown(GameButton_Help, !sold_out);
  SetShown(GameButton_Buy, !sold_out);
  SetShown(Text_SoldOut, sold_out);
  // None is set explicitly for a bag still on sale, because the cell may have been greyed for the
  // one before it.
  const ShaderType shader = sold_out ? ShaderType::ImageGray : ShaderType::None;
  const Ref<Node> parts[] = {Image_Bottom->GetNode(), Image_Frame->GetNode(),
                             Image_Title->GetNode(),  Rect_Item,
                             Rect_AwardTitle1,        Image_Award->GetNode()};
  for (const Ref<Node>& part : parts) ShaderManager::SetEffect(part, shader);
}

void ShopGiftItemScript::ShowBuyGiftBagWindow() {
  HOTFIX(this);
  // GameButton_ItemIcon and GameButton_Award are not hidden by SetItemState, so taps on a sold-out
  // bag do arrive here and have to be turned away.
  if (!m_DiamondGiftBagInfo || m_DiamondGiftBagInfo->IsSoldOut()) return;
  WindowManager::ShowWindow(WindowType::Window_BuyGiftBag, BuyGiftBagParam{m_DiamondGiftBagInfo});
}

void ShopGiftItemScript::DestroySelf() {
  HOTFIX(this);
  for (const Ref<Node>& container : {Rect_AwardItem, Rect_AwardThreeContent, Rect_FiveContent,
                                     Rect_SixContent, Rect_EightContent}) {
    if (!container) continue;
    container->SetActive(false);
    // The pattern is hidden but keeps its children, since new reward cells are made from it; the
    // areas lose theirs.
    if (container != Rect_AwardItem) container->DestroyChildren();
  }
  for (const Ref<AwardItemScript1>& cell : _l) {
    if (cell) cell->DestroySelf();
  }
  _l.clear();
  _needUnload.UnloadAll();
}

// ---- The head photo offer

void ShopHeadItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("avatarItem", avatarItem);
  fields("GameButton_Get", GameButton_Get);
}

void ShopHeadItemScript::OnStart() {
  HOTFIX(this);
  GameButton_Get->on_click.Add(this, &ShopHeadItemScript::OnGetClick);
}

void ShopHeadItemScript::SetData(Ptr<const msg::DAvatarGiftInfo> offer) {
  HOTFIX(this, offer);
  // A null offer changes nothing: the cell keeps its earlier offer and stays shown or hidden as it
  // was.
  if (!offer) return;
  // The message is copied, so the cell does not depend on how long the caller keeps it.
  m_DAvatarGiftInfo = *offer;
  avatarItem->ShowAlone(offer->getGoodsSn());
  GetNode().SetActive(true);
}

void ShopHeadItemScript::OnGetClick() {
  HOTFIX(this);
  WindowManager::ShowWindow(WindowType::Window_BuyHead);
}

void ShopGiftItemScript::Show() {
  HOTFIX(this);
  GetNode().SetActive(true);
}

void ShopGiftItemScript::Hide() {
  HOTFIX(this);
  GetNode().SetActive(false);
}

void ShopGiftItemScript::OnDestroy() {
  HOTFIX(this);
  DestroySelf();
}
