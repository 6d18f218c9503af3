/*
 * Shows how a mine battle ended and leads the player back to the mine war. OnData stores the
 * parameter, OnOpen fills both sides and splits the drop into tokens and items, and a step routine
 * then adds the reward cells. The outcome and the rewards come from the parameter, while the
 * opponent comes from the match record in MineBattleModel. The button and the back action share
 * OnNextClick, which goes home if the war is closed, offers the energy video after certain
 * defeats, or else returns to the war. Closing the video window also closes the result window.
 */
#include "mines/ui/mine_battle_result_window.h"

#include <string_view>

#include "alliance/model/alliance_model.h"
#include "assets/icons/icon_type.h"
#include "battle/model/battle_manager.h"
#include "battle/ui/battle_result_cells.h"
#include "common/common_util.h"
#include "common/icon_util.h"
#include "common/jump_manager.h"
#include "common/portrait_effects.h"
#include "config/tables/conf_game_resource.h"
#include "config/tables/conf_item.h"
#include "core/application_cmd.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "core/sound_manager.h"
#include "engine/graphics/image.h"
#include "engine/layout/layout.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "mines/model/mine_battle_model.h"
#include "player/model/player_avatar_model.h"
#include "player/model/player_model.h"
#include "protocol/common.pb.h"
#include "protocol/mines.pb.h"
#include "script/hot_fix.h"
#include "summon/params.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/animation/u_tweens.h"
#include "util/num_helper.h"
#include "util/text_util.h"
#include "util/utf16.h"

namespace {

constexpr int kItemBonus = 2;
constexpr float kEffectScale = 0.8F;
constexpr int kEffectLayer = 1;
constexpr int kWinPage = 1;
constexpr int kLossPage = 2;
constexpr int kHeroListLevel = 2;
constexpr float kNameAboveAlliance = 9;
constexpr float kAllianceBelowName = -34;

MineBattleModel& Mines() { return MineBattleModel::Instance(); }

int NameSize(std::string_view name) {
  // Counts UTF-16 units rather than bytes, so names outside ASCII are not shrunk too early. 15
  // units still get size 55, 16 get 40 and 21 get 30.
  const int length = Utf16Length(name);
  if (length > 20) return 30;
  if (length > 15) return 40;
  return 55;
}

void BackToTheMineWar(bool won, int mineBattleType) {
  // A revenge leads to kWinPage whatever its outcome; only a lost attack from the list leads to
  // kLossPage.
  const int page = mineBattleType == MineBattleType::MineLog || won ? kWinPage : kLossPage;
  JumpManager::Instance().EnterQuestMineBattleScreen(false, true, page, false);
}

}  // namespace

void Window_MineBattleResultScript::SplitRewards(const msg::DDropInfo* drop,
                                                 std::vector<ReqBaseData>& tokens,
                                                 std::vector<ReqBaseData>& items) {
  HOTFIX(nullptr, drop, tokens, items);
  // Cleared even when there is no drop, so a window that is opened again cannot show the previous
  // battle's rewards.
  tokens.clear();
  items.clear();
  if (!drop) return;
  // The first number of each pair is the ConfGameResource id, not a position, and the order of the
  // pairs is the order of the cells. With 500 food, 0 iron and 20 diamonds the tokens are (2, 500)
  // and (1, 20).
  const std::pair<int, int> resources[] = {{2, drop->getFood()},    {3, drop->getIron()},
                                           {1, drop->getDiamond()}, {6, drop->getMine()},
                                           {4, drop->getFarmer()},  {101, drop->getExp()}};
  for (const auto& [id, amount] : resources) {
    if (amount > 0 && ConfGameResource::Get(id)) tokens.emplace_back(id, amount, IconType::Token);
  }
  for (const msg::DBonus& bonus : drop->getBonus()) {
    // For a bonus of this type getAmountType() holds the item's id, so the type has to be checked
    // before the number is looked up in ConfItem.
    if (bonus.getType() == kItemBonus && ConfItem::Get(bonus.getAmountType())) {
      items.emplace_back(bonus.getAmountType(), bonus.getAmount(), IconType::Item);
    }
  }
}

void Window_MineBattleResultScript::OnInit() {
  HOTFIX(this);
  Bind(Text_Title, "Text_Title");
  Bind(player, "player");
  Bind(other_player, "other_player");
  Bind(Rect_Rewards, "Rect_Rewards");
  Bind(Text_Empty, "Text_Empty");
  Bind(Image_Light, "Image_Light");
  OnClick("GameButton_Next", &Window_MineBattleResultScript::OnNextClick);
}

void Window_MineBattleResultScript::OnOpen() {
  HOTFIX(this);
  ShowSide(player, true);
  ShowSide(other_player, false);
  // A win takes precedence over the flight flag. The flag is read here, so it has to stay set
  // until this window has opened.
  const char* title = param.isWin ? "UI_Windows_Minewar_battle_result_win_title"
                      : BattleManager::Instance().isFledBattle
                          ? "UI_Windows_Minewar_battle_result_run_title"
                          : "UI_Windows_Minewar_battle_result_lose_title";
  Text_Title->SetText(Tr(title));
  SplitRewards(param.dDropInfo.get(), tokReqs, itemReqs);
  // Stays hidden until ShowRewards has run to its end, because only then is it known whether any
  // cell was added.
  Text_Empty->SetActive(false);
  // Must be done before the routine starts: ShowEmptyIfBare counts the children, and cells left
  // from before would hide the empty text.
  Rect_Rewards->DestroyChildren();
  StartStepRoutine(ShowRewards());
}

void Window_MineBattleResultScript::ShowSide(const Ref<Node>& panel, bool own) {
  HOTFIX(this, panel, own);
  // Exactly one of the two panels is the winner's. After a defeat the player's gives true == false
  // and the opponent's gives false == false, so the opponent's is marked.
  const bool winner = own == param.isWin;
  panel->Child("winner")->SetActive(winner);
  panel->Child("gold")->SetActive(winner);
  // OnOpen calls this for both panels, but only the winner's call moves the light, so the order of
  // the two calls does not matter.
  if (winner) Image_Light->SetLocalPosition(panel->LocalPosition());
  const Ref<Label> name = panel->Child<Label>("Text_Name");
  const Ref<Label> level = panel->Child<Label>("Text_Level");
  const Ref<Label> alliance = panel->Child<Label>("Text_Alliance");
  const Ref<Image> bg = panel->Child<Image>("Image_Bg");
  const Ref<Image> pin = panel->Child<Image>("Image_Pin");
  const Ref<Image> icon = panel->Child<Image>("Image_Icon");
  const Ref<Image> medal = panel->Child<Image>("Image_Medal");
  for (const IconType kind :
       {IconType::HeadBgIcon, IconType::HeadPinIcon, IconType::HeroPhoto, IconType::Raids}) {
    NeedUnload().AddUnloadSprite(kind);
  }
  std::string shown_name;
  std::string league;
  if (own) {
    const PlayerModel& me = PlayerModel::Instance();
    shown_name = me.Name();
    level->SetText(NumHelper::WholeNumber(me.Level()));
    const int64_t avatar = PlayerAvatarModel::Instance().AvatarInfo();
    IconUtil::SetPlayerBg(bg, avatar);
    IconUtil::SetPlayerPin(pin, avatar);
    PortraitEffects::SetAvatarEffect(bg, avatar, kEffectLayer, kEffectScale);
    icon->SetSprite(IconUtil::GetPlayerIcon(me.ImageId()));
    IconUtil::SetPlayerMedalImg(medal, me.MedalLevel());
    const AllianceModel& alliances = AllianceModel::Instance();
    if (alliances.HasLeague()) league = alliances.MyAllianceInfo().Name;
  } else if (const auto& other = Mines().mMineMatchInfo) {
    shown_name = MineBattleModel::PlainName(other->getName());
    level->SetText(NumHelper::WholeNumber(other->getLevel()));
    IconUtil::SetPlayerBg(bg, other->getAvatarInfo());
    IconUtil::SetPlayerPin(pin, other->getAvatarInfo());
    PortraitEffects::SetAvatarEffect(bg, other->getAvatarInfo(), kEffectLayer, kEffectScale);
    icon->SetSprite(IconUtil::GetPlayerIcon(other->getImageId()));
    // The opponent's record carries a medal value that must first be turned into a level, while
    // PlayerModel gives the player's level directly.
    IconUtil::SetPlayerMedalImg(medal, IconUtil::CalculateMedalLv(other->getMedal()));
    league = other->getLeagueName();
  } else {
    // Opened without a match (after a reconnect, say): the other side stays blank.
    level->SetText("");
    icon->SetSprite(IconUtil::GetPlayerIcon(PlayerModel::kDefaultHead));
  }
  // The filter has to see the raw tags, so it runs before EscapeMarkup; whatever markup is left in
  // the name is then shown as text.
  name->SetText(EscapeMarkup(TextUtil::FilterFontSizeTag(shown_name, true)));
  // Measured on the name before escaping, so characters added by the escape cannot make the font
  // smaller.
  name->SetFontSize(NameSize(shown_name));
  alliance->GetNode().SetActive(!league.empty());
  alliance->SetText(EscapeMarkup(TextUtil::FilterFontSizeTag(league, true)));
  // Without an alliance the name sits at 0; with one it moves up to 9 to make room for the line at
  // -34.
  name->GetNode().SetLocalPosition({0, league.empty() ? 0.0F : kNameAboveAlliance});
  alliance->GetNode().SetLocalPosition({0, kAllianceBelowName});
}

Routine Window_MineBattleResultScript::ShowRewards() {
  const Ref<Window_MineBattleResultScript> self = this;
  // Read once, so a parameter that changes during a pause cannot switch the effect halfway through
  // the tokens or items.
  const bool effect = param.IsShowEffect;
  // The loop can be suspended between cells, and SplitRewards clears the member when the window
  // opens again. The copy lives as long as the loop, so its iterators stay valid.
  for (const ReqBaseData& token : std::vector<ReqBaseData>(tokReqs)) {
    // The pause comes before each cell, the first included: two tokens and one item take about 3 *
    // 0.3 = 0.9 seconds. Without the effect there is no wait at all.
    if (effect) co_await Seconds(kCellPause);
    const auto cell = TokenForPvpBattleResult::GetTokenItem(self->Rect_Rewards);
    cell->InitUI(token.IconName, token.NeedNum, effect);
    cell->GetNode().Require<UTweenAlpha>()->SetEnabled(effect);
  }
  for (const ReqBaseData& item : std::vector<ReqBaseData>(itemReqs)) {
    if (effect) co_await Seconds(kCellPause);
    const auto cell = ItemForMineBattleResultScript::GetItemForBattleResult(self->Rect_Rewards);
    cell->InitUI(item, true);
    // Items play their animation and their star sound with or without the effect, which here
    // decides only the pause.
    cell->StartAnimation();
    SoundManager::Instance().PlaySound(CommonUtil::GetItemStarSound(cell->Star()));
    cell->GetNode().SetActive(true);
    // Rebuilt at once, so the new cell takes its place before the next pause instead of after a
    // later layout pass.
    RebuildLayoutNow(*self->Rect_Rewards);
  }
  self->ShowEmptyIfBare();
}

void Window_MineBattleResultScript::ShowEmptyIfBare() {
  HOTFIX(this);
  Text_Empty->SetActive(Rect_Rewards->ChildCount() == 0);
}

void Window_MineBattleResultScript::OnNextClick() {
  HOTFIX(this);
  MineBattleModel& mines = Mines();
  // Sent before the way out is chosen, so the list is refreshed whichever branch follows. The last
  // argument marks the request as the result window's.
  mines.RequestMineInfo(mines.mineListCurPage, false, true, true);
  // Checked first: with the war closed, neither the video nor the war's screen may be offered.
  if (MineBattleModel::IsMineWarSwitch()) {
    return JumpManager::Instance().EnterHomeScreen(false, true);
  }
  // The video is for lost attacks from the list; a lost revenge goes straight back. This window is
  // not hidden here, since the video window's OnCloseClick hides both.
  if (!param.isWin && param.canWatchVideo && param.mineBattleType == MineBattleType::Mine &&
      ApplicationModel::Instance().isAdAbTestSeeAd) {
    return WindowManager::ShowWindow(WindowType::Window_MineWarRecoverEnergy);
  }
  BackToTheMineWar(param.isWin, param.mineBattleType);
}

void Window_MineBattleResultScript::OnClose() {
  HOTFIX(this);
  Text_Empty->SetActive(false);
  // The flag belongs to BattleManager and outlives this window. Left set, it would give the next
  // ordinary defeat the title of a flight.
  BattleManager::Instance().isFledBattle = false;
  Rect_Rewards->DestroyChildren();
  OnCloseClearRes();
}

// ---- The energy video

Window_MineWarRecoverEnergy::Window_MineWarRecoverEnergy()
    : RewardedAdWindow(AdType::MineWar, "content/GameButton_OK") {}

void Window_MineWarRecoverEnergy::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  OnClick("content/GameButton_Close", &Window_MineWarRecoverEnergy::OnCloseClick);
  BindWatch();
}

void Window_MineWarRecoverEnergy::OnOpen() {
  HOTFIX(this);
  WatchWhileOpen();
  PlayWhileOpen();
  // SCMineHandler sends this once the server confirms the energy, so a successful video closes the
  // window without a click.
  Listen(ApplicationCMD::MINE_WAR_RECOVER_ENERGY_AD, [this] { OnCloseClick(); });
  Child<Label>("content/Energy/Line/num")->SetText(Tr("tower_add_number_txt_001", 1));
}

void Window_MineWarRecoverEnergy::OnCloseClick() {
  HOTFIX(this);
  WindowManager::HideWindow(WindowType::Window_MineWarRecoverEnergy);
  // The result window opened this one and is still open beneath it, so both have to go before the
  // jump.
  WindowManager::HideWindow(WindowType::Window_MineBattleResult);
  // The page needs no check of the outcome, as the result window opens this one only after a
  // defeat.
  JumpManager::Instance().EnterQuestMineBattleScreen(false, true, kLossPage, false);
}

void Window_MineWarRecoverEnergy::GoToSummon() {
  HOTFIX(nullptr);
  WindowManager::ShowWindow(WindowType::Window_Summon, SummonHubParam{});
}

void Window_MineWarRecoverEnergy::GoToHeroList() {
  HOTFIX(nullptr);
  WindowManager::ShowWindow(WindowType::WINDOW_HEROLIST, {}, nullptr, kHeroListLevel);
}

void Window_MineBattleResultScript::OnData() {
  HOTFIX(this);
  // OnOpen and OnNextClick work from this member, so it has to be filled before either runs.
  param = DataAs<Param>();
}

void Window_MineBattleResultScript::OnBack() {
  HOTFIX(this);
  // Going back counts as pressing the button, so the list is requested and the video may be
  // offered here too.
  OnNextClick();
}

void Window_MineWarRecoverEnergy::OnBack() {
  HOTFIX(this);
  OnCloseClick();
}
