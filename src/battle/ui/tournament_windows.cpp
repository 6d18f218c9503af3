/*
 * Shows the tournament's rules, the sample loot of its tiers, the reward for a reached tier and
 * the rows of the battle log. For the samples, SetItemData builds pools from the tables,
 * GetRandomRewards draws from them, and RefreshDropsInfo turns the draw into cells; the box window
 * repeats the last two steps on a timer. These draws are made locally for display and grant
 * nothing. List rows are reused, so filling one has to replace what its former entry left behind.
 */
#include "battle/ui/tournament_windows.h"

#include <algorithm>

#include "assets/icons/icon_dictionaries.h"
#include "battle/model/raids_model.h"
#include "battle/raid_params.h"
#include "common/icon_util.h"
#include "common/portrait_effects.h"
#include "config/config_extend.h"
#include "config/tables/conf_drops.h"
#include "config/tables/conf_game_resource.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_item_drop.h"
#include "config/tables/conf_tournament_rank.h"
#include "config/tables/conf_troops.h"
#include "core/event_helper.h"
#include "core/language_manager.h"
#include "core/run_timer.h"
#include "core/sound_manager.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/toggle.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "items/model/reward.h"
#include "player/model/player_info_model.h"
#include "protocol/raid_contest.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"
#include "util/time_helper.h"
#include "util/utf16.h"

namespace {

// Counted in UTF-16 units, as TournamentBattleLogItem::SetData measures the name.
constexpr int kLongestPlainName = 20;
constexpr float kNameSize = 46;
constexpr float kLongNameSize = 40;
// Converted to world units here, because it is subtracted from a world position.
constexpr float kRuleTipDrop = 200 / kCanvasUnitsPerWorldUnit;

// The resources that a tier's sample shows as tokens; other ids are items, heroes or troops.
bool IsToken(int id) { return id == 1 || id == 2 || id == 3 || id == 6 || id == 101; }

}  // namespace

// ---- Rules

void TournamentRuleItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Text_ContentText", Text_ContentText);
}

void TournamentRuleItem::SetData(const std::string& content, const Action& callback) {
  HOTFIX(this, content, callback);
  Text_ContentText->SetText(content);
  // Runs after the text is set, so a callback that resets the scroll position acts on the new
  // content.
  if (callback) EventHelper::Do(callback);
}

std::string Window_TournamentRule::GetGlobalRules() {
  HOTFIX_RETURN(nullptr);
  return Tr("raids_tournament_rules");
}

std::string Window_TournamentRule::GetTournamentRules() {
  HOTFIX_RETURN(nullptr);
  const std::string special = Tr("raids_tournament_limitation_special_rules");
  // Only the five stars go through the texts; the four and three stars are written as they are.
  const std::string rarity = Tr("*****") + Tr("raids_tournament_limitation_rarity8") + "\n" +
                             "****" + Tr("raids_tournament_limitation_rarity7") + "\n" + "***" +
                             Tr("raids_tournament_limitation_rarity6");
  // Six lines, each ending in a line break, the last one included; the text that takes them in
  // follows directly after that break.
  std::string elements;
  for (const char* key :
       {"team_element_requirements.all_elements_1", "team_element_requirements.no_blue_1",
        "team_element_requirements.no_green_1", "team_element_requirements.no_purple_1",
        "team_element_requirements.no_red_1", "team_element_requirements.no_yellow_1"}) {
    elements += Tr(key) + "\n";
  }
  return Tr("raids_tournament_rules_modifiers_all", special, rarity, elements);
}

void Window_TournamentRule::OnInit() {
  HOTFIX(this);
  OnClick("Image_Bg/gameButton_Close", [this] { Close(); });
  OnClick("Image_Bg/gameButton_Next", [this] { Close(); });
  Bind(scrollRect, "Image_Bg/LoopListView");
  // One item serves both tabs: the toggles exchange its text and no second item is made.
  ruleItem = scrollRect->Content()->GetInChildren<TournamentRuleItem>();
  Bind(globalToggle, "Image_Bg/Toggle_Group/Viewport/Content/Toggle_Glabal");
  Bind(tournamentToggle, "Image_Bg/Toggle_Group/Viewport/Content/Toggle_Tournament");
  On(globalToggle->on_changed, &Window_TournamentRule::OnGlobalValueChange);
  On(tournamentToggle->on_changed, &Window_TournamentRule::OnTournamentValueChange);
}

void Window_TournamentRule::OnOpen() {
  HOTFIX(this);
  // Both texts are built before the toggles are looked at, because the handlers called below read
  // these members.
  globalContentRemain = GetGlobalRules();
  tournamentContentRemain = GetTournamentRules();
  // A toggle that is already on does not change when the window opens, so its handler is called by
  // hand; otherwise no text would be set.
  if (globalToggle->IsOn()) OnGlobalValueChange(true);
  if (tournamentToggle->IsOn()) OnTournamentValueChange(true);
}

void Window_TournamentRule::OnBack() {
  HOTFIX(this);
  Close();
}

void Window_TournamentRule::OnClose() {
  HOTFIX(this);
  Dispose();
}

void Window_TournamentRule::OnGlobalValueChange(bool isOn) {
  HOTFIX(this, isOn);
  // The toggle being switched off reports as well, with isOn false, and must not write its text
  // over that of the other tab. The callback is tied to the window's owner because it uses this
  // window.
  if (isOn) ruleItem->SetData(globalContentRemain, {BindingOwner(), [this] { RefreshContent(); }});
}

void Window_TournamentRule::OnTournamentValueChange(bool isOn) {
  HOTFIX(this, isOn);
  if (isOn) {
    ruleItem->SetData(tournamentContentRemain, {BindingOwner(), [this] { RefreshContent(); }});
  }
}

// Goes back to the start of the text; otherwise a position reached in a long text would carry over
// to the other tab.
void Window_TournamentRule::RefreshContent() {
  HOTFIX(this);
  scrollRect->Content()->SetPosition({0, 0});
}

// ---- Tier boxes

void TournamentBoxRewardItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  // The base row describes its own parts; without this call they would be left out of this row's
  // fields.
  BoxRewardRow::Describe(fields);
  fields("slefRankTip", slefRankTip);
  fields("_gamebuttonTip", _gamebuttonTip);
}

void TournamentBoxRewardItemScript::OnCreate() {
  HOTFIX(this);
  _gamebuttonTip->on_click.Add(this, &TournamentBoxRewardItemScript::OnRulesClick);
}

// Fills the row for one tier: it drops the old pools, builds new ones from the drop tables, draws
// a first sample and marks the player's own tier. A null tier leaves the row as it is.
void TournamentBoxRewardItemScript::SetItemData(const ConfTournamentRank* itemData, int index) {
  HOTFIX(this, itemData, index);
  if (!itemData) return;
  // Both must be emptied first: emplace does not overwrite, so a count left from the former tier
  // would win over the new one, and the old pools would still be drawn from.
  dicNumInfo.clear();
  dicRandomData.clear();
  itemDataRemain = itemData;
  indexRemain = index;
  particleObj->SetActive(itemData->boxEffect == 1);
  ClearCells();
  if (!itemData->boxImage.empty()) {
    SetIcon(box, IconType::MainUI, itemData->boxImage);
    // The player's own tier hides the box, and its animation shows the same box in its place.
    SetIcon(animObj->Child("chest")->Require<Image>(), IconType::MainUI, itemData->boxImage);
  }
  for (const int key : itemData->rewardId) {
    const auto drop = ConfDrops::Get(key);
    if (!drop) continue;
    RewardItem pool;
    // No count of draws, no draws.
    pool.randomTimes = drop->item1Num.empty() ? 0 : drop->item1Num.front();
    // A drop without this row keeps an empty id list, which GetRandomRewards passes over.
    if (const auto items = ConfItemDrop::Get(drop->item1DropID)) {
      pool.listID = items->itemID;
      // Ids past the end of the shorter list have no count to show.
      const size_t pairs = std::min(items->itemID.size(), items->rateNum.size());
      // Three ids with two counts make two pairs: the third id can still be picked, but is not
      // shown unless another pool gives it a count. An id found in two pools keeps the count that
      // was read first.
      for (size_t j = 0; j < pairs; ++j) dicNumInfo.emplace(items->itemID[j], items->rateNum[j]);
    }
    const auto known = [key](const auto& entry) { return entry.first == key; };
    // A reward id listed twice gives one pool. The pools keep the table's order, which matters
    // because the draw stops at its limit and the later pools may not be reached.
    if (std::ranges::none_of(dicRandomData, known)) dicRandomData.emplace_back(key, pool);
  }
  RefreshDropsInfo();

  // Until the contest data is present no tier counts as the player's own.
  const auto& contest = RaidsModel::Instance().mSCRaidContestInit;
  const bool own = contest && itemData->sn == contest->getRaidContest()->getRankRatio();
  slefRankTip->SetActive(own);
  MarkOwn(own, true);
  levelText->SetText(Tr(itemData->name));
  // From here on the window's timer may redraw this row; it is set last, when the pools are
  // complete.
  randomState = true;
}

// Draws pool by pool until the tier's limit is reached. With a limit of 3 and two pools of two
// draws, the first can give two ids and the second one more. The same id can be drawn more than
// once.
std::vector<int> TournamentBoxRewardItemScript::GetRandomRewards() const {
  HOTFIX_RETURN(this);
  std::vector<int> drawn;
  if (!itemDataRemain) return drawn;
  // Raised to 0 before the conversion: a negative number would turn into a huge unsigned limit.
  const size_t limit = static_cast<size_t>(std::max(itemDataRemain->rewardShownum, 0));
  for (const auto& [key, pool] : dicRandomData) {
    if (pool.listID.empty()) continue;
    for (int draw = 0; draw < pool.randomTimes; ++draw) {
      const int id = pool.listID.at(Random::Range(0, static_cast<int>(pool.listID.size())));
      // A pick without a positive count is dropped, but it has used up one of the pool's draws, so
      // fewer ids than the limit may come back.
      if (const auto count = dicNumInfo.find(id); count != dicNumInfo.end() && count->second > 0) {
        drawn.push_back(id);
      }
      // After each pick, so that a limit of 0 still lets the first one through.
      if (drawn.size() >= limit) return drawn;
    }
  }
  return drawn;
}

void TournamentBoxRewardItemScript::RefreshDropsInfo() {
  HOTFIX(this);
  lootList.clear();
  // The Add calls below append cells, so without this the former draw would stay next to the new
  // one.
  ClearCells();
  lootList = GetRandomRewards();
  for (const int id : lootList) {
    const auto count = dicNumInfo.find(id);
    const int num = count == dicNumInfo.end() ? 0 : count->second;
    // Tokens are settled first and skip the table lookups, so an item that shares a token's id
    // gets no second cell.
    if (IsToken(id)) {
      AddToken(id, num);
      continue;
    }
    // An id may be an item, a hero and a troop at once; each gets its cell.
    if (ConfItem::Get(id)) AddMaterial(id, num);
    // Hero and troop cells take no count, unlike materials and tokens.
    if (ConfHero::Get(id)) AddHero(id);
    if (ConfTroops::Get(id)) AddTroop(id);
  }
}

void TournamentBoxRewardItemScript::OnRulesClick() {
  HOTFIX(this);
  if (!itemDataRemain) return;
  std::string title;
  for (const TableText& key : itemDataRemain->tipsTitle) title += Tr(key);
  const std::vector<FormatArg> numbers(itemDataRemain->tipsNum.begin(),
                                       itemDataRemain->tipsNum.end());
  // The three descriptions are joined before formatting, so the single list tipsNum serves the
  // places of all of them.
  const std::string text =
      FormatList(Tr(itemDataRemain->tipsDesc1) + "\n" + Tr(itemDataRemain->tipsDesc2) + "\n" +
                     Tr(itemDataRemain->tipsDesc3),
                 numbers);
  // The tip opens 200 canvas units below the button, with x at 0, so it follows the row's height
  // alone.
  const float height = _gamebuttonTip->GetNode().WorldPosition().y - kRuleTipDrop;
  TipManager::ShowBigCommonTip(title, text, {0, height});
}

void Window_TournamentBoxRewardScript::OnInit() {
  HOTFIX(this);
  CloseOnClick("content/Rect_Top/gameButton_Close");
  CloseOnClick("content/gameButton_ok");
  Bind(rewardScrollView, "content/ScrollView");
  // The list starts with no rows; OnOpen sets the count, and rows are then made through
  // OnGetItemByIndex on demand.
  rewardScrollView->Init(0,
                         {BindingOwner(), [this](int index) { return OnGetItemByIndex(index); }});
}

void Window_TournamentBoxRewardScript::OnData() {
  HOTFIX(this);
  // Compared in OnUpdateTime with the difference of two timestamps, so it has to be in the same
  // unit as they are.
  tournamentRandomTime = ConfigExtend::GetInteger("TOURNAMENT_LOOT_CHANGE_TIME");
}

void Window_TournamentBoxRewardScript::OnOpen() {
  HOTFIX(this);
  // The handler is bound to this opening, so OnClose does not remove it and reopening does not
  // leave a second one running.
  RunTimer::Instance().OnUpdate.Add(WhileOpen(), [this] { OnUpdateTime(); });
  // Counting starts at the opening, since the rows get a fresh draw then anyway; the first timed
  // redraw comes one full interval later.
  timeRemain = PlayerInfoModel::Instance().CurrentTimestamp();
  rewardScrollView->SetCount(static_cast<int>(ConfTournamentRank::array().size()));
  rewardScrollView->JumpTo(0);
  canRandom = true;
}

void Window_TournamentBoxRewardScript::OnClose() {
  HOTFIX(this);
  canRandom = false;
  // The window stays built while hidden, and every opening fills its rows anew: cells kept until
  // then would only hold as many nodes as the last draw happened to make.
  for (const auto& item : listItems) {
    if (item) item->ClearCells();
  }
}

Ref<Node> Window_TournamentBoxRewardScript::OnGetItemByIndex(int index) {
  HOTFIX_RETURN(this, index);
  const auto& rows = ConfTournamentRank::array();
  // An index outside the table gets no row. The signed size keeps the comparison with the int
  // index free of conversion.
  if (index < 0 || index >= std::ssize(rows)) return nullptr;
  const Ref<TournamentBoxRewardItemScript> item =
      rewardScrollView->NewRow<TournamentBoxRewardItemScript>("TournamentBoxRewardItem");
  // The list may hand back a node it used for another tier. Without removing it first, the row
  // would be listed twice and redrawn twice each time; references that have gone empty are dropped
  // along the way.
  std::erase_if(listItems, [&item](const auto& kept) { return !kept || kept == item; });
  listItems.push_back(item);
  // The row keeps this pointer for its rules tip and later draws, so the table's array must stay
  // in place while the row is in use.
  item->SetItemData(&rows.at(index), index);
  return Ref<Node>(item->GetNode());
}

void Window_TournamentBoxRewardScript::OnUpdateTime() {
  HOTFIX(this);
  // The clock is read on one frame in kTestedFrames; the counter comes first in the test, so it
  // advances even while redrawing is off.
  if (++frames_ % kTestedFrames != 0 || !canRandom) return;
  const int now = PlayerInfoModel::Instance().CurrentTimestamp();
  // With an interval of 5 and a start at 100, time 104 does nothing and 105 redraws.
  if (now - timeRemain < tournamentRandomTime) return;
  // The next interval starts from now and not from the missed due time, so a long pause leads to
  // one redraw and not to several in a row.
  timeRemain = now;
  for (const auto& item : listItems) {
    // Rows out of sight are passed over; SetItemData draws for them when they are used again.
    if (item && item->GetNode().IsActiveInTree() && item->randomState) item->RefreshDropsInfo();
  }
}

// ---- The tier reward

void Window_TournamentBoxGetReward::OnInit() {
  HOTFIX(this);
  BindStrip();
  CloseOnClick("Rect_Top/GameButton_Close");
  CloseOnClick("GameButton_Ok");
}

void Window_TournamentBoxGetReward::OnOpen() {
  HOTFIX(this);
  SoundManager::Instance().PlaySound(kOpenSound);
  const Param* reward = Data().If<Param>();
  // Without rewards, or without the strip that shows them, there is nothing to reveal and the
  // window closes at once.
  if (!reward || !reward->DDropInfo || RewardsOf(*reward->DDropInfo).empty() || !rewardScript) {
    return Close();
  }
  Child<Label>("Text_Title")->SetText(Tr("raids_tournament_rewards_title"));
  // An unknown tier leaves only the score line unwritten; the rewards are still revealed.
  if (const auto tier = ConfTournamentRank::Get(reward->RankRatio)) {
    Child<Label>("Rect_Top/Text_Score")
        ->SetText(Tr("raids_tournament_rewards_info", reward->Score, Tr(tier->name)));
  }
  Reveal(*reward->DDropInfo);
  Child<GameButton>("GameButton_Ok")->SetMusicIndex(1);
}

void Window_TournamentBoxGetReward::OnClose() {
  HOTFIX(this);
  Dispose();
  // Lets the message queue go on once this window is out of the way.
  MessageQueueManager::Instance().CheckMessageQueue(Id());
}

// ---- Battle log row

void TournamentBattleLogItem::SetData(const msg::DRaidContestBattleLog* log) {
  HOTFIX(this, log);
  Node& row = GetNode();
  const Ref<GameButton> button = row.Child("bg")->Require<GameButton>();
  // The row may be filled repeatedly; without removing the earlier handler one click would open
  // the player window several times.
  button->on_click.RemoveAll(this);
  button->on_click.Add(this, &TournamentBattleLogItem::OnPointerClick);
  const Ref<GameButton> revenge = row.Child("gameButton_Revenge")->Require<GameButton>();
  revenge->GetNode().SetActive(false);
  revenge->SetButtonEnable(true);
  row.Child("alliance")->SetActive(true);
  if (!log) return;

  // Kept for OnPointerClick, which runs later without the log at hand.
  targetId = log->getTargetId();
  // A won battle brings trophies, counted as "x24"; a lost one takes them, and reads "-12".
  const int change = log->getAddScore();
  row.Child("Image_Medals/Medals/num")
      ->Require<Label>()
      ->SetText(change < 0 ? NumHelper::WholeNumber(change) : "x" + NumHelper::WholeNumber(change));
  const Ref<Label> name = row.Child("name")->Require<Label>();
  name->SetText(log->getTargetName());
  // A name of 20 units keeps size 46 and one of 21 drops to 40. A character outside the basic
  // plane, such as many emoji, counts as two.
  name->SetFontSize(Utf16Length(log->getTargetName()) > kLongestPlainName ? kLongNameSize
                                                                          : kNameSize);
  const Ref<Image> bg = row.Child("icon_bg/bg")->Require<Image>();
  const int64_t avatar = log->getAvatarInfo();
  IconUtil::SetPlayerBg(bg, avatar);
  IconUtil::SetPlayerPin(row.Child("icon_bg/icon/pin")->Require<Image>(), avatar);
  PortraitEffects::SetAvatarEffect(bg, avatar, 1, 1);
  row.Child("icon_bg/icon")
      ->Require<Image>()
      ->SetSprite(IconUtil::GetPlayerIcon(log->getImageId()));
  row.Child("time")->Require<Label>()->SetText(
      TimeHelper::GetDateText3(TimeHelper::JavaLongTimeToDateTime(log->getCreateTime())));

  // The record says whether the attacker won; the row says whether the player did.
  const bool won = log->getIsAttacker() == log->getIsWin();
  // Trophies are shown only for battles that the player started; a defence hides them, whatever
  // its outcome.
  row.Child("Image_Medals")->SetActive(log->getIsAttacker());
  // When the player defended and the record says the attacker lost, both flags are false and
  // therefore equal, so the row shows a win.
  row.Child("win_bg")->SetActive(won);
  row.Child("lose_bg")->SetActive(!won);
  row.Child("result")->Require<Label>()->SetText(
      Tr(won ? "raid_land_report_desc_002" : "raid_land_report_desc_001"));
}

// Opens the opponent's details with the defence team selected, using the targetId that SetData
// stored.
void TournamentBattleLogItem::OnPointerClick() const {
  HOTFIX(this);
  WindowManager::ShowWindow(
      WindowType::WINDOW_PLAYERINFO,
      RaidPlayerInfoParam{.targetId = targetId,
                          .teamId = RaidsModel::DefTeamID,
                          .isRobot = false,
                          .OpenRaidPlayerInfoType = OpenRaidPlayerInfoType::FromeTournamentAttack});
}
