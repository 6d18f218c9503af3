/*
 * Builds the tarot activity's cells: the rewards a player may pick, the groups that limit how
 * many, and the cards that are dealt and turned. A tap on a reward goes up to its group, which
 * checks the limit, may ask for confirmation, then updates its own list, the activity model, the
 * cell's mark and finally its owner. Cards take no part in picking; their owner sets each to a
 * face, a back or a claimed face and starts the turn. Rewards and cards draw stars and amounts
 * themselves, beside the shared award cell that supplies the picture.
 */
#include "activities/tarot/tarot_cells.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "activities/model/activity_model.h"
#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "core/event_helper.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "core/sound_manager.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "items/ui/award_item.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "ui/framework/game_ui_names.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/animation/u_tweens.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "util/engine_util.h"
#include "util/num_helper.h"

namespace {

ActivityModel& Activities() { return ActivityModel::Instance(); }

constexpr int kTokenReward = 1;
constexpr int kAvatarReward = 5;
constexpr int kFood = 2;
constexpr int kIron = 3;
constexpr int kRewardLayout = 6;
constexpr float kAvatarScale = 0.71F;
constexpr float kRewardScale = 0.9F;
constexpr float kCardScale = 1.5F;
// An amount gets a narrow label when stars are shown with it and a wide one when there are none;
// the picking cells and the larger cards each have their own pair.
constexpr float kPickAmountWithStars = 50;
constexpr float kPickAmountWithoutStars = 180;
constexpr float kCardAmountWithStars = 70;
constexpr float kCardAmountWithoutStars = 280;
constexpr int kCardSound = 8;

std::string Amount(int amount) {
  return FormatShown("<color=#A1CAEC>x</color>{0}", NumHelper::WholeNumber(amount));
}

bool Holds(const std::vector<int32_t>& list, int sn) { return std::ranges::count(list, sn) > 0; }

}  // namespace

// ---- A reward to pick

Ref<TarotSelectItem> TarotSelectItem::GetItem(Ref<Node> parent) {
  HOTFIX_RETURN(nullptr, parent);
  return InstantiateUI(GameUINames::TarotSelectItem, parent)->Require<TarotSelectItem>();
}

void TarotSelectItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("selectedGo", selectedGo);
  fields("numText", numText);
  fields("starTfs", starTfs);
  fields("awardItem", awardItem);
  fields("selectButton", selectButton);
  fields("infoButton", infoButton);
  fields("effectGo", effectGo);
}

// Fills the cell for one reward and leaves it unselected, so the caller must call SetSelect
// afterwards. A null config changes nothing, listeners included.
void TarotSelectItem::InitData(const msg::DActivityTarotRewardPoolItemConf* config,
                               Callback<void(int)> action) {
  HOTFIX(this, config, action);
  if (!config) return;
  selectedGo->SetActive(false);
  // Bound again on every fill, so that listeners never pile up.
  selectButton->ClearAllListener();
  infoButton->ClearAllListener();
  selectButton->AddListener({this, [this](GameButton&) { OnClickThis(); }});
  infoButton->AddListener({this, [this](GameButton&) { OnClickInfo(); }});
  selectRewardAction = std::move(action);
  // Only the number is kept from the config, so the cell does not need the pointer after this
  // call.
  rewardSn = config->getSn();
  effectGo->SetActive(config->getBlink() == 1);
  numText->SetText(Amount(config->getBonusAmount()));
  const float scale = config->getBonusType() == kAvatarReward ? kAvatarScale : kRewardScale;
  // The count is passed as 0 because numText above already shows the amount.
  awardItem->SetItemData(config->getBonusType(), config->getBonusSn(), 0, scale, kRewardLayout,
                         false, AwardItemScript1::kKeepFontSize);
  // The card's own button, above the picture, picks it; the picture only shows the reward.
  awardItem->GetNode().Child<GameButton>("Content/GameButton_Item")->SetEnabled(false);
  // The star count exists only once the award cell has its item, and is read before that cell's
  // own stars are set to 0, so that the stars appear once, in this cell's row.
  const int star = awardItem->ItemStar();
  awardItem->SetItemStars(0);
  SetItemStars(star);
  numText->GetNode().SetWidth(star > 0 ? kPickAmountWithStars : kPickAmountWithoutStars);
}

void TarotSelectItem::SetSelect(bool isSelected) {
  HOTFIX(this, isSelected);
  selectedGo->SetActive(isSelected);
}

void TarotSelectItem::OnClickThis() {
  HOTFIX(this);
  EventHelper::Do(selectRewardAction, rewardSn);
}

void TarotSelectItem::OnClickInfo() {
  HOTFIX(this);
  awardItem->ShowItemTip();
}

// ---- A group

Ref<TarotSelectGroupItem> TarotSelectGroupItem::GetItem(Ref<Node> parent, Action selectCallback) {
  HOTFIX_RETURN(nullptr, parent, selectCallback);
  const auto cell =
      InstantiateUI(GameUINames::TarotSelectGroupItem, parent)->Require<TarotSelectGroupItem>();
  cell->selectCallback = std::move(selectCallback);
  return cell;
}

void TarotSelectGroupItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("groupIconImage", groupIconImage);
  fields("groupNameText", groupNameText);
  fields("selectNumText", selectNumText);
  fields("rewardGrid", rewardGrid);
}

// Fills the group from its pool and returns how many rewards may be picked. Without a pool or a
// count row it returns the limit from the last full fill. The selection is rebuilt from the model,
// so picks made earlier show again when the group is reopened.
int TarotSelectGroupItem::InitData(int number, const msg::DActivityTarotRewardPoolConf* config) {
  HOTFIX_RETURN(this, number, config);
  selectedList.clear();
  group = number;
  if (!config) return maxSelectCount;
  const std::vector<int32_t>& chosen = Activities().GetSelectRewardList();
  for (const msg::DActivityTarotRewardPoolItemConf& reward : config->getItems()) {
    // Looking up a new number creates an empty entry, which the next line fills; a number seen
    // before reuses its cell, so repeated fills do not add cells to the grid.
    Ref<TarotSelectItem>& cell = selectItemDict[reward.getSn()];
    if (!cell) cell = TarotSelectItem::GetItem(rewardGrid);
    cell->InitData(&reward, {this, &TarotSelectGroupItem::SelectRewardCallback});
    const bool picked = Holds(chosen, reward.getSn());
    cell->SetSelect(picked);
    if (picked) selectedList.push_back(reward.getSn());
  }
  const auto row = ActivityModel::GetGroupCountConfig(number);
  if (!row) return maxSelectCount;
  // Set before SetGroupName, which both prints the limit and picks its colour by it.
  maxSelectCount = config->getSelectCount();
  groupName = row->name;
  SetIcon(groupIconImage, IconType::Tarot, row->icon);
  selectNumText->SetText(Tr("tarot_suit_title_txt", maxSelectCount));
  SetGroupName();
  return maxSelectCount;
}

// The count has one colour while picks are missing and another once the limit is reached: with a
// limit of 3, "2/3" takes the first and "3/3" the second. Until a count row has supplied a name,
// nothing is written.
void TarotSelectGroupItem::SetGroupName() {
  HOTFIX(this);
  if (groupName.empty()) return;
  const int picked = static_cast<int>(selectedList.size());
  const std::string count =
      Format(picked < maxSelectCount ? "<color=#F65356>{0}</color>" : "<color=#ADFF31>{0}</color>",
             FormatShown("{0}/{1}", picked, maxSelectCount));
  groupNameText->SetText(Tr(groupName) + "  " + count);
}

// The cells and their index go together: an entry left behind would make InitData reuse a
// destroyed cell. The selection list is not touched; InitData rebuilds it.
void TarotSelectGroupItem::ClearData() {
  HOTFIX(this);
  EngineUtil::DestoryAllChild(rewardGrid);
  selectItemDict.clear();
}

// Acts as a toggle. Dropping a pick comes first, so it works even when the group is full; a new
// pick must then pass the limit, and food or iron must also be confirmed.
void TarotSelectGroupItem::SelectRewardCallback(int sn) {
  HOTFIX(this, sn);
  if (Holds(selectedList, sn)) return SetSelectReward(sn, false);
  if (static_cast<int>(selectedList.size()) >= maxSelectCount) {
    TipManager::ShowErrorTip(Tr("tarot_suit_over_selected_msg", maxSelectCount), 0, false);
    return;
  }
  const auto reward = Activities().GetRewardConfig(sn);
  if (!reward) return;
  const bool food = reward->getBonusSn() == kFood;
  // Both the type and the number must match, since 2 and 3 mean food and iron only among token
  // rewards.
  if (reward->getBonusType() != kTokenReward || (!food && reward->getBonusSn() != kIron))
    return SetSelectReward(sn, true);
  const PlayerModel& player = PlayerModel::Instance();
  // This is the whole capacity, not the room left in it.
  const int64_t capacity = food ? player.Max_Food() : player.Max_Mineral();
  const auto close = [] { WindowManager::HideWindow(WindowType::Window_TwiceNotarize); };
  // Closes the dialog before picking, and runs only from the dialog's button, so until then
  // neither the group nor the model has changed.
  const Action pick(this, [this, sn, close] {
    close();
    SetSelectReward(sn, true);
  });
  TwiceNotarizeParam param{.TitleID = Tr("out_or_storage_title_001")};
  // With a capacity of 1,000, a reward of 1,500 opens the two-button dialog and one of 800 the
  // single-button notice. In the two-button form the roles are easy to mix up: the Notarize button
  // only closes, and the Cancel button is the one that picks.
  if (capacity < reward->getBonusAmount()) {
    param.OpenType = OpenTwiceNotarizeType::TwoButton_Ok_Cancel;
    param.InfoID = Tr("tarot_resource_overmax_msg2");
    param.NotarizeAc = Action(this, close);
    param.NotarizeID = "UI_Window_TwiceNotarize_04";
    param.CancelAc = pick;
    param.CancelID = "commander_information_btn_001";
  } else {
    param.OpenType = OpenTwiceNotarizeType::OneOK;
    param.InfoID = Tr("tarot_resource_overmax_msg");
    param.OK = pick;
    param.OKID = "commander_information_btn_001";
  }
  WindowManager::ShowWindow(WindowType::Window_TwiceNotarize, param);
}

// The one place where a pick changes, which keeps the group's list and the model's in step.
// Selecting a reward already held sends nothing to the model, so it is not added twice.
void TarotSelectGroupItem::SetSelectReward(int sn, bool isSelect) {
  HOTFIX(this, sn, isSelect);
  if (!isSelect) {
    std::erase(selectedList, sn);
    Activities().SetSelectRewardList(0, sn);
  } else if (!Holds(selectedList, sn)) {
    selectedList.push_back(sn);
    Activities().SetSelectRewardList(1, sn);
  }
  const auto cell = selectItemDict.find(sn);
  if (cell != selectItemDict.end() && cell->second)
    cell->second->SetSelect(Holds(selectedList, sn));
  SetGroupName();
  // Comes last, so the owner finds the list, the model and the labels already up to date.
  EventHelper::Do(selectCallback);
}

// ---- A card

Ref<TarotDrawCardItem> TarotDrawCardItem::GetItem(Ref<Node> parent, int pos) {
  HOTFIX_RETURN(nullptr, parent, pos);
  const auto cell =
      InstantiateUI(GameUINames::TarotDrawCardItem, parent)->Require<TarotDrawCardItem>();
  cell->pos = pos;
  return cell;
}

void TarotDrawCardItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("frontSideGo", frontSideGo);
  fields("reverseSideGo", reverseSideGo);
  fields("awardItem", awardItem);
  fields("nameText", nameText);
  fields("claimedGo", claimedGo);
  fields("effectGo", effectGo);
  fields("starGos", starGos);
  fields("numText", numText);
  fields("bgButton", bgButton);
  fields("reverseTween", reverseTween);
  fields("frontTween", frontTween);
  fields("percentText", percentText);
}

// Bound once when the card is created, as its action does not depend on the reward; SetData can
// therefore run any number of times without touching the listener.
void TarotDrawCardItem::OnCreate() {
  HOTFIX(this);
  if (bgButton) bgButton->AddListener({this, [this](GameButton&) { OnClickBg(); }});
}

void TarotDrawCardItem::Init(Ref<Node> effect) {
  HOTFIX(this, effect);
  claimedEffectGo = std::move(effect);
  if (claimedEffectGo) claimedEffectGo->SetActive(false);
}

// In the Select state the card shows its reward's face. In other states a number below 1 means
// that the card has not been turned and shows its back, and any other number shows that reward as
// claimed.
void TarotDrawCardItem::SetData(int tarotState, int rewardSn) {
  HOTFIX(this, tarotState, rewardSn);
  if (claimedEffectGo) claimedEffectGo->SetActive(false);
  if (tarotState == static_cast<int>(ActivityModel::TarotState::Select))
    return SetFrontSide(rewardSn, false, 0);
  if (rewardSn < 1) return SetReverseSide();
  SetFrontSide(rewardSn, false, 0);
  // Must follow SetFrontSide, which hides the claimed mark.
  SetClaimed(true);
}

// Turns the card face up and fills it. The back and the claimed mark are hidden even when the
// reward is unknown; the rest of the card then stays as it was.
void TarotDrawCardItem::SetFrontSide(int rewardSn, bool showPercent, int totalWeight) {
  HOTFIX(this, rewardSn, showPercent, totalWeight);
  reverseSideGo->SetActive(false);
  claimedGo->SetActive(false);
  const auto reward = Activities().GetRewardConfig(rewardSn);
  if (!reward) return;
  frontSideGo->SetActive(true);
  numText->SetText(Amount(reward->getBonusAmount()));
  awardItem->SetItemData(reward->getBonusType(), reward->getBonusSn(), 0, kCardScale, kRewardLayout,
                         false, AwardItemScript1::kKeepFontSize);
  Star = awardItem->ItemStar();
  awardItem->SetItemStars(0);
  SetItemStars(Star);
  effectGo->SetActive(reward->getBlink() == 1);
  nameText->SetText(ToUpper(awardItem->ItemName()));
  numText->GetNode().SetWidth(Star > 0 ? kCardAmountWithStars : kCardAmountWithoutStars);
  // Without a weight left to share there is no chance to show.
  const bool shown = showPercent && totalWeight > 0;
  percentText->GetNode().SetActive(shown);
  if (!shown) return;
  // Converted before multiplying, so the share keeps its fraction and a large weight cannot
  // overflow an int.
  const double share = static_cast<double>(reward->getWeight()) * 100 / totalWeight;
  // Rounds to two decimals but never shows zero: a weight of 1 in 30,000 is 0.0033 percent, which
  // rounds to 0 and is raised to 0.01, while 125 in 1,000 shows as 12.50.
  const double rounded = std::max(0.01, std::nearbyint(share * 100) / 100);
  percentText->SetText(Tr("shop_recharge_gems_more_001", FormatShown("{0:F2}", rounded)));
}

// Face down, a card has no face beneath its back: the one it showed before the deal is not its
// reward.
void TarotDrawCardItem::SetReverseSide() {
  HOTFIX(this);
  reverseSideGo->SetActive(true);
  frontSideGo->SetActive(false);
  // Winds the turn back to its start, so that a card dealt again can be turned by Rotation.
  if (reverseTween) reverseTween->ResetToBeginning();
}

void TarotDrawCardItem::SetFrontBeneath(int rewardSn) {
  HOTFIX(this, rewardSn);
  // Read before SetFrontSide, which hides the back. Restoring it afterwards puts the new face
  // under a card that still lies face down, ready for the turn; a card already face up stays so.
  const bool faceDown = reverseSideGo->IsActive();
  SetFrontSide(rewardSn, false, 0);
  reverseSideGo->SetActive(faceDown);
}

void TarotDrawCardItem::SetClaimed(bool isClaimed) {
  HOTFIX(this, isClaimed);
  claimedGo->SetActive(isClaimed);
}

// Does nothing unless Init was given an effect. The effect stays on until the next SetData or Init
// switches it off.
void TarotDrawCardItem::PlayClaimedEffect() {
  HOTFIX(this);
  if (claimedEffectGo) claimedEffectGo->SetActive(true);
}

// Starts both halves of the turn and returns their durations added together, so halves of 0.2 and
// 0.3 give 0.5 for a caller to wait.
float TarotDrawCardItem::Rotation() {
  HOTFIX_RETURN(this);
  reverseTween->PlayForward();
  frontTween->PlayForward();
  return reverseTween->m_duration + frontTween->m_duration;
}

void TarotPlaySound::PlaySound() {
  HOTFIX(this);
  SoundManager::Instance().PlaySound(kCardSound);
}

// The animation clip decides when the sound plays, through an event of this name; events with
// other names are ignored.
void TarotPlaySound::OnClipEvent(const ClipEvent& event) {
  HOTFIX(this, event);
  if (event.name == "PlaySound") PlaySound();
}

void TarotSelectItem::SetItemStars(int star) {
  HOTFIX(this, star);
  ShowStars(starTfs, star);
}

void TarotDrawCardItem::SetItemStars(int star) {
  HOTFIX(this, star);
  ShowStars(starGos, star);
}
