/*
 * Fills and steers a horizontal list of mine pages whose contents, level and sort order are held
 * in MineBattleModel. Toggles and arrow buttons write the wanted level, order or page and ask the
 * model for mines; the RefreshMineList command then redraws the list and finishes any move that
 * had to wait for data. The list asks OnGetItemByIndex for pages, which fills a MineListItem,
 * which sorts its mines into MineListItemElem slots. Pages count from 1 in the model and on the
 * label, while list indexes count from 0, so each crossing adds or subtracts one.
 */
#include "mines/ui/mine_list_window.h"

#include <algorithm>

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_building.h"
#include "config/tables/conf_mine_active_show.h"
#include "config/tables/conf_mine_template.h"
#include "core/application_cmd.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/log_util.h"
#include "core/run_timer.h"
#include "core/shown_numbers.h"
#include "core/timer_manager.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/controls/slider.h"
#include "engine/controls/toggle.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "home/model/home_model.h"
#include "mines/model/mine_battle_model.h"
#include "mines/params.h"
#include "mines/ui/mine_war_ready_window.h"
#include "platform/analytics/data_collection_manager.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "protocol/mines.pb.h"
#include "script/hot_fix.h"
#include "shop/params.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_type.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/buttons/page_buttons.h"
#include "ui/widgets/text/label_fitters.h"
#include "util/num_helper.h"
#include "util/time_helper.h"
#include "util/utf16.h"

namespace {

constexpr int kFramesBetweenTimers = 10;
// With pages 4 to 10 cached, a step left asks for more from pages 4, 5 and 6 (page < 7), and a
// step right from pages 8, 9 and 10 (page > 7). The cache is thus topped up before the player runs
// off its edge.
constexpr int kRefetchMargin = 3;
constexpr int kNameLength = 10;
constexpr int kPayEntry = 50000;
constexpr int kActivityRunning = 2;
constexpr int kSpeeds[] = {1, 10, 100};
constexpr Color kLockedLevel = Color::FromRgb(0x9b9b9b);
constexpr Color kOpenLevel = Color::FromRgb(0xA1CAEC);
constexpr Vec2 kTokenTipOffset{0, -0.7F};
constexpr Vec2 kGemTipOffset{-0.7F, -0.7F};
constexpr Vec2 kSignTipOffset{0, -0.9F};
constexpr float kTipPivot = 0.5F;
constexpr char kNpcPlate[] = "Ui_mine_war_frame_009";
constexpr char kPlayerPlate[] = "Ui_mine_war_frame_010";

// The guide steps that point into the list.
constexpr int kGuideLevel2 = 1120004;
constexpr int kGuideSign = 1150001;
constexpr int kGuideRichMine = 1110005;

MineBattleModel& Mines() { return MineBattleModel::Instance(); }

const char* kLevelToggles[] = {"Toggle_1", "Toggle_2", "Toggle_3", "Toggle_4", "Toggle_5"};

}  // namespace

// --- A slot ---

void MineListItemElem::Describe(Fields& fields) {
  // ItemIcon and Image_Left are each bound twice, once as a button and once as an image, so those
  // nodes must carry both components.
  HOTFIX(this, fields);
  fields("ItemIcon", GameButton_Icon);
  fields("power_bg", GameButton_PowerBg);
  fields("Image", GameButton_NameBg);
  fields("Image_Left", GameButton_LeftBg);
  fields("ItemIcon", icon);
  fields("Image_Left", leftBg);
  fields("Slider_Time", timeSlider);
  fields("time_cd", timeText);
  fields("Text_Level", lvText);
  fields("Text_Name", nameText);
  fields("power", powerText);
  fields("effect_ui_mineFire_1", fireObj);
  fields("effect_ui_mineSword_1", weaponObj);
}

void MineListItemElem::OnStart() {
  HOTFIX(this);
  // The check uses the global frame number, so the filled slots refresh their timers together on
  // every tenth frame. A slot with no mine does nothing.
  RunTimer::Instance().OnUpdate.Add(this, [this] {
    if (mMineInfo && Clock::Frame() % kFramesBetweenTimers == 0) SetCdTime();
  });
}

// A null mine empties the slot by hiding its node. The slot shares ownership of the mine, so the
// data stays alive for the timer and for taps for as long as it is shown.
void MineListItemElem::SetData(std::shared_ptr<const msg::DMineInfo> mine, int kind) {
  HOTFIX(this, mine, kind);
  mMineInfo = std::move(mine);
  GetNode().SetActive(mMineInfo != nullptr);
  if (!mMineInfo) return;
  for (const Ref<GameButton>& button :
       {GameButton_Icon, GameButton_PowerBg, GameButton_NameBg, GameButton_LeftBg}) {
    // Old listeners go first because a slot can be filled many times; otherwise one tap would run
    // ClickMine once for each filling.
    button->ClearAllListener();
    button->AddListener({this, [this](GameButton&) { ClickMine(); }});
  }
  const msg::DMineInfo& info = *mMineInfo;
  const int level = Mines().curMineLv;
  lvText->SetText(NumHelper::WholeNumber(level));
  // At level 1 each mine gets the first plate, even one held by a player; on higher levels the
  // plate depends on who holds the mine.
  SetIcon(leftBg, IconType::MineBattle, level == 1 || info.getIsNpc() ? kNpcPlate : kPlayerPlate,
          &need_unload_);
  if (const auto row = ConfMineTemplate::Get(info.getMineSn())) {
    SetIcon(icon, IconType::MineBattle, row->icon, &need_unload_);
  }
  // Both branches set the fire and the power button explicitly, since the slot may still look the
  // way its previous mine left it. A new element that differs between the two kinds of holder
  // needs setting in both. The slider is hidden here for an NPC and left to SetCdTime for a
  // player.
  if (info.getIsNpc()) {
    fireObj->SetActive(false);
    nameText->SetText(Tr("UI_Windows_Minewar_defender_player",
                         Window_MineListScript::ShortName(Tr("UI_Windows_Minewar_defender_npc"))));
    GameButton_PowerBg->GetNode().SetActive(false);
    timeSlider->GetNode().SetActive(false);
  } else {
    fireObj->SetActive(true);
    GameButton_PowerBg->GetNode().SetActive(true);
    // The name is shortened before it is escaped, so the limit counts the characters the player
    // sees and the cut cannot fall inside an escape.
    nameText->SetText(Tr("UI_Windows_Minewar_defender_player",
                         EscapeMarkup(Window_MineListScript::CheckName(info.getTargetName()))));
    powerText->SetText(NumHelper::WholeNumber(info.getPower()));
    SetCdTime();
  }
  weaponObj->SetActive(info.getIsLock());
}

// Times are in milliseconds. With a start of 1,000,000, an end of 4,600,000 and a current time of
// 1,900,000, total is 3,600,000 and elapsed 900,000: the bar stands at 0.25 and the text gets 900
// seconds. Once the end is reached, the slider is hidden and nothing is computed. SetData calls
// this directly too, so a new mine does not wait for the next tenth frame.
void MineListItemElem::SetCdTime() {
  HOTFIX(this);
  if (!mMineInfo || mMineInfo->getIsNpc()) return;
  const int64_t start = mMineInfo->getStartTime();
  const int64_t total = mMineInfo->getEndTime() - start;
  const int64_t elapsed = PlayerInfoModel::Instance().CurrentTimestampMiSecond() - start;
  const bool running = total - elapsed >= 1;
  timeSlider->GetNode().SetActive(running);
  if (!running) return;
  timeSlider->SetValue(static_cast<float>(elapsed) / static_cast<float>(total));
  // The bar counts up: it says so, lest it read as the time left.
  timeText->SetText(
      ShownPhrase(Tr("UI_Windows_Minewar_held"),
                  TimeHelper::ToTimeText4(static_cast<int>(static_cast<int32_t>(elapsed) / 1000))));
}

void MineListItemElem::ClickMine() {
  HOTFIX(this);
  if (!mMineInfo) return;
  // The model learns the chosen mine before the menu opens, so code that runs while it opens
  // already finds it there.
  Mines().mCurClickMine = mMineInfo;
  WindowManager::ShowWindow(WindowType::Window_MineOperate,
                            MineOperateParam{.target = GetNode(), .mineInfo = mMineInfo});
  LogInfo("clickmine=============");
}

// --- A page ---

void MineListItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("mineitem1", activityElem);
  fields("mineitem5", richElem);
  // The lists get their full size before binding, because the lines below index into them. The
  // node numbers run across all kinds of mine, which is why normal slots are 4, 6 and 9 and poor
  // ones 2, 3, 7 and 8.
  normalElemList.resize(kNormalSlots);
  fields("mineitem4", normalElemList[0]);
  fields("mineitem6", normalElemList[1]);
  fields("mineitem9", normalElemList[2]);
  poorElemList.resize(kPoorSlots);
  fields("mineitem2", poorElemList[0]);
  fields("mineitem3", poorElemList[1]);
  fields("mineitem7", poorElemList[2]);
  fields("mineitem8", poorElemList[3]);
}

void MineListItem::SetData(int page) {
  HOTFIX(this, page);
  // Everything from the previous page is dropped first, so a page the model does not have leaves
  // each slot empty rather than showing old mines.
  activityMine = nullptr;
  richMine = nullptr;
  normalMineList.clear();
  poorMineList.clear();
  if (const auto info = Mines().GetMinePageInfoByPage(page)) {
    // Each mine is copied out of the page message, so slots hold their own data and do not depend
    // on the message staying around. A mine without a template row is skipped, as its kind is
    // unknown.
    for (const msg::DMineInfo& mine : info->getMines()) {
      const auto row = ConfMineTemplate::Get(mine.getMineSn());
      if (!row) continue;
      auto kept = std::make_shared<const msg::DMineInfo>(mine);
      // A page with more mines of a kind than slots shows the later event or rich mine, and the
      // first normal and poor ones.
      switch (row->type) {
        case MineType::Active: activityMine = kept; break;
        case MineType::Rich: richMine = kept; break;
        case MineType::Normal: normalMineList.push_back(kept); break;
        case MineType::Poor: poorMineList.push_back(kept); break;
        default: break;
      }
    }
  }
  activityElem->SetData(activityMine, MineType::Active);
  richElem->SetData(richMine, MineType::Rich);
  // Slots beyond the mines found get null and hide: with two normal mines, slots 0 and 1 are
  // filled and slot 2 disappears.
  for (int slot = 0; slot < kNormalSlots; ++slot) {
    normalElemList.at(slot)->SetData(
        slot < static_cast<int>(normalMineList.size()) ? normalMineList.at(slot) : nullptr,
        MineType::Normal);
  }
  for (int slot = 0; slot < kPoorSlots; ++slot) {
    poorElemList.at(slot)->SetData(
        slot < static_cast<int>(poorMineList.size()) ? poorMineList.at(slot) : nullptr,
        MineType::Poor);
  }
  // Page 1 may be built again into another row, so the old guide target is removed before the icon
  // of the current one is registered.
  if (page == 1) {
    GuideFacts& guide = GuideFacts::Instance();
    guide.Remove(kGuideRichMine);
    guide.Add(kGuideRichMine, richElem->GetNode().Child("ItemIcon"));
  }
}

// --- The window ---

int Window_MineListScript::GetBuildingLevel(int lv) {
  HOTFIX_RETURN(nullptr, lv);
  const auto first = HomeModel::GetFirstConfig(eBuildingType::ArtifactFurnace);
  if (!first) return 0;
  // The walk relies on the furnace's rows having consecutive serial numbers: a gap, or a row of
  // another building, ends it with 0. The first match wins, so if several furnace levels share a
  // mine level, the one with the lowest serial number is returned.
  for (int sn = first->sn;; ++sn) {
    const auto row = ConfBuilding::Get(sn);
    if (!row || row->buildingClass != static_cast<int>(eBuildingType::ArtifactFurnace)) return 0;
    if (row->maxMinWarLevel == lv) return row->level;
  }
}

// Tags are removed before measuring, so markup does not use up the length limit.
std::string Window_MineListScript::CheckName(std::string_view name) {
  HOTFIX_RETURN(nullptr, name);
  std::string clean = MineBattleModel::UntaggedName(name);
  if (Utf16Length(clean) > kNameLength) return ShortName(clean);
  return MineBattleModel::PlainName(clean);
}

// The limit applies to the name without its dots: 10 UTF-16 units pass unchanged, while 11 become
// the first 10 followed by "...".
std::string Window_MineListScript::ShortName(std::string name) {
  HOTFIX_RETURN(nullptr, name);
  if (Utf16Length(name) <= kNameLength) return name;
  return Format("{0}...", Utf16Prefix(name, kNameLength));
}

void Window_MineListScript::OnInit() {
  HOTFIX(this);
  Bind(mMineListLoopListView, "ScrollView_LeftToRight");
  // The list has no length of its own: it ends where the cached pages end.
  mMineListLoopListView->Init(VirtualList::kUnbounded,
                              {this, &Window_MineListScript::OnGetItemByIndex});
  // Dragging is off, so pages move only through the code below, which can ask for missing pages
  // and close the mine menu as it goes.
  mMineListLoopListView->SetDraggable(false);
  mMineListLoopListView->SetSnaps(true);
  On(mMineListLoopListView->on_nearest_changed, &Window_MineListScript::OnSnapNearestChanged);
  Bind(mPageText, "page_text");
  Bind(GameButton_Left, "GameButton_Left");
  Bind(GameButton_Right, "GameButton_Right");
  Text_PageSpeedList = {Child<Label>("GameButton_Left/Text"), Child<Label>("GameButton_Right/Text"),
                        Child<Label>("GameButton_PageSpeed/Text")};
  Bind(Toggle_Power, "Toggle_Power");
  Bind(Toggle_Time, "Toggle_Time");
  for (const char* name : kLevelToggles) levelToggles.push_back(Child<Toggle>(name));
  Bind(GameButton_Sign, "GameButton_Sign");
  Bind(Image_Sign, "Sign");
  Bind(Text_Sign, "Text_Rule");

  Bind(GameButton_MineToken, "Rect_MineToken");
  Bind(GameButton_Gem, "Rect_Gem");

  OnClick("GameButton_BlackBg", &Window_MineListScript::OnBlackClick);
  OnClick("GameButton_BackMap", &Window_MineListScript::OnBackMapClick);
  OnClick("GameButton_Rank", &Window_MineListScript::OnRankClick);
  OnClick("GameButton_Log", &Window_MineListScript::OnLogClick);
  OnClick("GameButton_EditTeam", &Window_MineListScript::OnEditTeamClick);
  OnClick(GameButton_Left, &Window_MineListScript::OnClickLeft);
  OnClick(GameButton_Right, &Window_MineListScript::OnClickRight);
  // A disabled arrow still answers a tap, by saying that this is the first or last page.
  On(GameButton_Left->onUnEnableClick(), [] { PageButtons::SayOnFirstPage(); });
  On(GameButton_Right->onUnEnableClick(), [] { PageButtons::SayOnLastPage(); });
  OnClick("GameButton_PageSpeed", &Window_MineListScript::OnClickPageSpeed);
  OnClick("GameButton_Sign", &Window_MineListScript::onClickMineActive);
  OnClick("GameButton_MineCar", &Window_MineListScript::OnCrystalClick);
  OnClick(GameButton_MineToken, &Window_MineListScript::onHandleMineTokenTips);
  OnClick(GameButton_Gem, &Window_MineListScript::onHandleGemTips);
  OnClick("GameButton_Add", &Window_MineListScript::onHandleClickShop);
  On(Toggle_Power->on_changed, &Window_MineListScript::OnTogglePowerValueChange);
  On(Toggle_Time->on_changed, &Window_MineListScript::OnToggleTimeValueChange);
  for (int level = 1; level <= kLevels; ++level) {
    On(levelToggles.at(level - 1)->on_changed, [this, level](bool on) {
      // Changing level can report two changes, one toggle going off and another going on. Only the
      // one going on asks for mines, so a switch makes a single request.
      if (!on) return;
      RequestMineDataByLv(level);
      GuideFacts& guide = GuideFacts::Instance();
      if (level == 2 && guide.IsAccwiz()) guide.Next();
    });
    const auto background =
        Child<GameButton>(std::string(kLevelToggles[level - 1]) + "/Background");
    // This fires for a locked level, whose background InitMineLvData puts in the disabled state.
    // The tip names the furnace level needed and then the mine level.
    On(background->onUnEnableClick(), [level] {
      TipManager::ShowErrorTip(
          Tr("UI_Window_Minewar_msghint_area_lock", GetBuildingLevel(level), level), 0, false);
    });
  }
}

void Window_MineListScript::OnData() {
  HOTFIX(this);
  // Kept for OnOpen, which holds the list back for a moment when it is set.
  m_DelayShow = DataOrDefault<Param>().IsEffect;
}

void Window_MineListScript::OnOpen() {
  HOTFIX(this);
  Listen(ApplicationCMD::RefreshMineList, &Window_MineListScript::RefreshMineList);
  Listen(ApplicationCMD::MINE_UPDATE_ALL_SHOWN_LIST, &Window_MineListScript::UpdateAllShownList);
  Listen(ApplicationCMD::HIDE_MINE_OPERATE, &Window_MineListScript::HideMineOperate);
  Listen(ApplicationCMD::REFRESH_TOKEN, &Window_MineListScript::refreshTokenUI);
  Listen(ApplicationCMD::MINE_ACTIVE_UPDATE, &Window_MineListScript::SetMineActive);
  SetMineActive();

  Node& list = mMineListLoopListView->GetNode();
  list.SetActive(!m_DelayShow);
  if (m_DelayShow) {
    constexpr int kDelayClock = 7;
    constexpr float kDelay = 0.43F;
    // Only the list's node is hidden during the 0.43 second wait. The rest of OnOpen still runs at
    // once, so the page is already in place when the list appears.
    TimerManager::Add(kDelayClock, kDelay, kDelay)->OnComplete.Add(this, [this] {
      mMineListLoopListView->GetNode().SetActive(true);
      m_DelayShow = false;
    });
  }

  // Locks are set before a toggle is switched on below, so the restored level is chosen among
  // toggles already in their proper state.
  InitMineLvData();
  // The mine-war team editor is the script layer's, and may be missing.
  Child("GameButton_EditTeam")
      ->SetActive(WindowManager::HasWindow(WindowType::Window_EditTeamMineWar));
  FitLabelsAlike(*Child("Rect_Buttons"), "Text");
  MineBattleModel& mines = Mines();
  // The page shown last time, before the list's own moves can change it.
  const int shown = mines.isNeedToFirst ? 0 : std::max(0, mines.mineListCurPage - 1);
  // The range check protects the lookup, since at() throws for a level outside 1 to 5. With no
  // valid stored level the toggles stay as they are.
  if (mines.lastSelectLv >= 1 && mines.lastSelectLv <= kLevels) {
    levelToggles.at(mines.lastSelectLv - 1)->SetOn(true);
  }
  if (mines.curSortType == MineInfoSortType::Time) Toggle_Time->SetOn(true);
  if (mines.curSortType == MineInfoSortType::Power) Toggle_Power->SetOn(true);
  // One page at a time from the start, so that the page label names the page shown.
  pageSpeed = 1;
  awaitedPage = 0;
  ShowPageSpeed();
  // The stored page becomes an index: page 7 gives 6, and the move writes 7 back to the model.
  // This undoes any change of page caused by the toggles above.
  ListMoveToDesIndex(shown);
  refreshTokenUI();
  GuideFacts& guide = GuideFacts::Instance();
  guide.Add(kGuideLevel2, levelToggles.at(1)->GetNode());
  guide.Add(kGuideSign, GameButton_Sign);
  if (!guide.IsGuide() && mines.mineActivity) guide.SetAccwiz(kGuideSign);
}

void Window_MineListScript::OnLaterOpen() {
  HOTFIX(this);
  ShowArrows();
}

void Window_MineListScript::OnClose() {
  HOTFIX(this);
  HideMineOperate();
  OnCloseClearRes();
  GuideFacts& guide = GuideFacts::Instance();
  guide.Remove(kGuideLevel2);
  guide.Remove(kGuideSign);
}

// The menu is opened with a slot's node as its target, so it is closed whenever the pages move or
// another button takes over.
void Window_MineListScript::HideMineOperate() {
  HOTFIX(this);
  if (WindowManager::IsOpen(WindowType::Window_MineOperate)) {
    WindowManager::HideWindow(WindowType::Window_MineOperate);
  }
}

void Window_MineListScript::OnBlackClick() {
  HOTFIX(this);
  HideMineOperate();
}

void Window_MineListScript::OnRankClick() {
  HOTFIX(this);
  HideMineOperate();
  WindowManager::ShowWindow(WindowType::Window_MineRank);
}

void Window_MineListScript::OnLogClick() {
  HOTFIX(this);
  HideMineOperate();
  WindowManager::ShowWindow(WindowType::Window_MineBattleLog);
}

void Window_MineListScript::OnEditTeamClick() {
  HOTFIX(this);
  HideMineOperate();
  // The editor left without a team edits the campaign's; this is the war's selected team.
  WindowManager::ShowWindow(
      WindowType::Window_EditTeamMineWar,
      EditTeamParamMineWar{.teamId = Window_MineWarReadyScript::playerSelectTeamId});
}

void Window_MineListScript::onHandleMineTokenTips() {
  HOTFIX(this);
  TipManager::ShowCommonTip(Tr("ui_tips_title_Ores"), Tr("ui_tips_content_tips_ore"),
                            GameButton_MineToken->WorldPosition() + kTokenTipOffset, kTipPivot,
                            false);
}

void Window_MineListScript::onHandleGemTips() {
  HOTFIX(this);
  TipManager::ShowCommonTip(Tr("ui_tips_title_Gems"), Tr("ui_tips_content_Gems"),
                            GameButton_Gem->WorldPosition() + kGemTipOffset, kTipPivot, false);
}

void Window_MineListScript::onHandleClickShop() {
  HOTFIX(this);
  WindowMemoryManager::ShowWindow(WindowType::Window_MineList, MineListParam{},
                                  WindowType::Window_Shop,
                                  ShopParam{.OpenShopType = OpenShopType::Gems});
  DataCollectionManager::Instance().EnterPayDataCollection(kPayEntry, "", "");
}

void Window_MineListScript::OnTogglePowerValueChange(bool on) {
  HOTFIX(this, on);
  LogUtil::LogFormat("OnTogglePowerValueChange========{0}", on);
  if (on) SortByPower();
}

void Window_MineListScript::OnToggleTimeValueChange(bool on) {
  HOTFIX(this, on);
  if (on) SortByTime();
}

void Window_MineListScript::OnBackMapClick() {
  HOTFIX(this);
  HideMineOperate();
  Close();
  WindowManager::ShowWindow(
      WindowType::Window_MineWarReady,
      MineWarReadyParam{.OpenMineWarReadyType = OpenMineWarReadyType::FromNormal});
}

int Window_MineListScript::CurrentPage() const {
  HOTFIX_RETURN(this);
  // A negative index from the list is treated as 0, so the result is never below page 1.
  return std::max(0, mMineListLoopListView->Nearest()) + 1;
}

void Window_MineListScript::OnClickLeft() {
  HOTFIX(this);
  HideMineOperate();
  MineBattleModel& mines = Mines();
  const int page = CurrentPage();
  LogInfo("index =left===={}", page - 1);
  // At speed 1 the list moves straight away if it can, and the request only tops up the cache. At
  // higher speeds nothing moves here: the target is stored and requested, and RefreshMineList
  // performs the jump.
  if (pageSpeed == 1) {
    if (page < mines.curMinPageIndex + kRefetchMargin || mines.isForceUpdate) {
      mines.RequestMineInfo(page, false, true, false);
    }
    if (page > 1) MoveToPage(page - 1);
    return;
  }
  // A fast jump is ignored while the list is still moving, so skipToPage keeps matching the jump
  // in progress.
  if (mMineListLoopListView->Velocity() != Vec2{}) return;
  // Clamped to the first page: from page 5 at speed 10 the target is 1, not -5.
  skipToPage = std::max(1, page - pageSpeed);
  mines.RequestMineInfo(skipToPage, false, true, false);
}

void Window_MineListScript::OnClickRight() {
  HOTFIX(this);
  HideMineOperate();
  MineBattleModel& mines = Mines();
  const int page = CurrentPage();
  LogInfo("index =right===={}", page - 1);
  if (pageSpeed == 1) {
    if (page > mines.curMaxPageIndex - kRefetchMargin || mines.isForceUpdate) {
      mines.RequestMineInfo(page, false, true, false);
    }
    // On the last page the list stays put, though the request above may still have gone out and
    // can bring a higher page count.
    if (page < mines.maxPageIndex) MoveToPage(page + 1);
    return;
  }
  if (mMineListLoopListView->Velocity() != Vec2{}) return;
  // Clamped to the last page: from page 95 of 100 at speed 10 the target is 100.
  skipToPage = std::min(mines.maxPageIndex, page + pageSpeed);
  mines.RequestMineInfo(skipToPage, false, true, false);
}

// A page beyond the cached ones is reached when the reply that was asked for has brought it.
void Window_MineListScript::MoveToPage(int page) {
  HOTFIX(this, page);
  const MineBattleModel& mines = Mines();
  const bool cached = page >= mines.curMinPageIndex && page <= mines.curMaxPageIndex;
  // With pages 1 to 10 cached, a step from 10 to 11 stores 11 and waits; the caller has already
  // asked, as page 10 lies within kRefetchMargin of the edge. A move to a cached page clears an
  // older wait, which would otherwise pull the list away when its reply came.
  awaitedPage = cached ? 0 : page;
  if (cached) mMineListLoopListView->SnapTo(page - 1);
}

void Window_MineListScript::OnClickPageSpeed() {
  HOTFIX(this);
  const auto* at = std::ranges::find(kSpeeds, pageSpeed);
  // Each press takes the next entry of kSpeeds and returns to the first after the last: 1, 10,
  // 100, then 1 again.
  pageSpeed = at + 1 < std::end(kSpeeds) && at != std::end(kSpeeds) ? at[1] : kSpeeds[0];
  ShowPageSpeed();
}

void Window_MineListScript::ShowPageSpeed() {
  HOTFIX(this);
  for (const Ref<Label>& text : Text_PageSpeedList) text->SetText(FormatShown("X {0}", pageSpeed));
}

void Window_MineListScript::RefreshMineList() {
  HOTFIX(this);
  MineBattleModel& mines = Mines();
  // A waiting step belongs to speed 1 and to the present position, so it is dropped when the speed
  // has changed or the list is about to return to the start.
  if (pageSpeed != 1 || mines.isNeedToFirst) awaitedPage = 0;
  if (mines.isNeedToFirst) {
    pageSpeed = 1;
    ShowPageSpeed();
    ListMoveToDesIndex(0);
    mines.isNeedToFirst = false;
  } else if (pageSpeed == 1) {
    // The list may have become shorter: if page 8 was shown and only 5 remain, it moves to index
    // 4, which is page 5.
    if (mines.maxPageIndex < mines.mineListCurPage) {
      ListMoveToDesIndex(mines.maxPageIndex - 1);
    } else {
      mMineListLoopListView->Refresh();
      // The wait is cleared as it is read, so it is tried once. If this refresh did not bring the
      // page, the list stays where it is.
      if (const int page = std::exchange(awaitedPage, 0);
          page >= mines.curMinPageIndex && page <= mines.curMaxPageIndex) {
        mMineListLoopListView->SnapTo(page - 1);
      }
    }
  } else {
    // A jump slides one page into its target.
    const int target = skipToPage;
    // The position is read before the refresh can alter it, as it decides the side from which the
    // target slides in. From index 4 to page 15, the list jumps to index 13 and snaps forward to
    // 14. From index 14 to page 5, it jumps to index 5 and snaps back to 4.
    const int current = mMineListLoopListView->Nearest();
    mMineListLoopListView->Refresh();
    mMineListLoopListView->JumpTo(std::max(0, current < target - 1 ? target - 2 : target));
    mMineListLoopListView->FinishSnap();
    mMineListLoopListView->SnapTo(target - 1);
  }
  ShowArrows();
}

void Window_MineListScript::UpdateAllShownList() {
  HOTFIX(this);
  mMineListLoopListView->Refresh();
}

void Window_MineListScript::ListMoveToDesIndex(int index) {
  HOTFIX(this, index);
  mMineListLoopListView->Refresh();
  mMineListLoopListView->JumpTo(std::max(0, index));
  mMineListLoopListView->FinishSnap();
  // The handler is called directly, so the model's page, the arrows and the label are right even
  // if the list reports no change, as when it already stood at this index.
  OnSnapNearestChanged(std::max(0, index));
  UpdatePageIndex();
  HideMineOperate();
}

void Window_MineListScript::UpdatePageIndex() {
  HOTFIX(this);
  const int pages = Mines().maxPageIndex;
  const int item = std::max(0, mMineListLoopListView->Nearest());
  // An index past the end shows the last page: index 7 of 5 pages gives 5.
  const int shown = item >= pages ? pages : pageSpeed == 1 ? item + 1 : skipToPage;
  ShowPage(shown);
}

// While jumping, the page label names the page that is being fetched.
void Window_MineListScript::OnSnapNearestChanged(int index) {
  HOTFIX(this, index);
  // A negative index means no page is nearest; the model then keeps its last page, which the
  // arrows and the next opening use.
  if (index < 0) return;
  Mines().mineListCurPage = index + 1;
  ShowArrows();
  ShowPage(pageSpeed > 1 ? skipToPage : index + 1);
}

void Window_MineListScript::ShowPage(int page) {
  HOTFIX(this, page);
  // With no pages at all the total is shown as 1, not 0.
  mPageText->SetText(Tr("raids_rank_panel_desc_002", page, std::max(1, Mines().maxPageIndex)));
}

// The first page always offers the way right, which asks the server again.
void Window_MineListScript::ShowArrows() {
  HOTFIX(this);
  const int page = Mines().mineListCurPage;
  // On page 5 of 5 only the left arrow is enabled; on page 1 of 1 only the right one is.
  GameButton_Left->SetButtonEnable(page > 1);
  GameButton_Right->SetButtonEnable(page <= 1 || page != Mines().maxPageIndex);
}

void Window_MineListScript::InitMineLvData() {
  HOTFIX(this);
  MineBattleModel& mines = Mines();
  for (int level = 1; level <= std::min(mines.maxMineLv, kLevels); ++level) {
    const Ref<Toggle>& toggle = levelToggles.at(level - 1);
    const Node& node = toggle->GetNode();
    // With maxMineLv 4 and activeMineLv 2, levels 1 and 2 can be chosen, 3 and 4 are locked and 5
    // is hidden. A locked toggle takes no input, so its background button is switched on in the
    // disabled state to catch the tap and explain the lock.
    const bool locked = level > mines.activeMineLv;
    const auto background = node.Child<GameButton>("Background");
    toggle->SetInteractable(!locked);
    background->SetEnabled(locked);
    background->SetButtonEnable(!locked);
    node.Child<Label>("Label")->SetTint(locked ? kLockedLevel : kOpenLevel);
  }
  for (int level = mines.maxMineLv + 1; level <= kLevels; ++level) {
    levelToggles.at(level - 1)->GetNode().SetActive(false);
  }
  SetLvToggleText();
}

void Window_MineListScript::SetLvToggleText() {
  HOTFIX(this);
  for (int level = 1; level <= kLevels; ++level) {
    const Node& node = levelToggles.at(level - 1)->GetNode();
    const std::string text = Tr("UI_Window_EditTeamScript_15", level);
    node.Child<Label>("Label")->SetText(text);
    node.Child<Label>("Label (1)")->SetText(text);
  }
}

void Window_MineListScript::RequestMineDataByLv(int level) {
  HOTFIX(this, level);
  MineBattleModel& mines = Mines();
  // Both are set before the request: curMineLv is the level the slots print, and lastSelectLv is
  // the one OnOpen restores.
  mines.curMineLv = mines.lastSelectLv = level;
  mines.RequestMineInfo(mines.mineListCurPage, true, true, false);
}

void Window_MineListScript::SortByPower() {
  HOTFIX(this);
  SortBy(MineInfoSortType::Power);
}

void Window_MineListScript::SortByTime() {
  HOTFIX(this);
  SortBy(MineInfoSortType::Time);
}

// The order of mines across pages is the server's: the list only asks for it again.
void Window_MineListScript::SortBy(int sortType) {
  HOTFIX(this, sortType);
  MineBattleModel& mines = Mines();
  mines.curSortType = sortType;
  mines.RequestMineInfo(mines.mineListCurPage, true, true, false);
}

void Window_MineListScript::SetMineActive() {
  HOTFIX(this);
  const auto& activity = Mines().mineActivity;
  // An activity that exists but is not in the running state hides the sign, just like having none.
  const bool running = activity && activity->getStatus() == kActivityRunning;
  GameButton_Sign->SetActive(running);
  if (!running) return;
  if (const auto row = ConfMineActiveShow::Get(activity->getActiveId())) {
    SetIcon(Image_Sign, IconType::MineBattle, row->buffIcon, &NeedUnload());
    Text_Sign->SetText(Tr(row->tipsTitle));
  }
}

void Window_MineListScript::onClickMineActive() {
  HOTFIX(this);
  const auto& activity = Mines().mineActivity;
  if (!activity) return;
  if (const auto row = ConfMineActiveShow::Get(activity->getActiveId())) {
    TipManager::ShowCommonTip(Tr(row->tipsTitle), Tr(row->desc),
                              GameButton_Sign->WorldPosition() + kSignTipOffset, kTipPivot);
  }
  // The guide moves on even when the activity has no display row and no tip was shown, so the step
  // cannot get stuck here.
  GuideFacts& guide = GuideFacts::Instance();
  if (guide.IsGuide()) guide.Next();
}

void Window_MineListScript::refreshTokenUI() {
  HOTFIX(this);
  const PlayerModel& player = PlayerModel::Instance();
  Child<Label>("Text_MineToken")->SetText(player.GetTokText("Ore"));
  Child<Label>("Text_GemNum")->SetText(NumHelper::WholeNumber(player.Gem()));
}

void Window_MineListScript::OnCrystalClick() {
  HOTFIX(this);
  WindowManager::ShowWindow(WindowType::Window_MineCar);
}

// A page that is not cached is no page: the list ends before it until the server has sent it.
Ref<Node> Window_MineListScript::OnGetItemByIndex(int index) {
  HOTFIX_RETURN(this, index);
  const MineBattleModel& mines = Mines();
  const int shown = index + 1;
  // Index 10 is page 11, so with pages 1 to 10 cached it yields null. The check against
  // maxPageIndex also keeps out cached pages that lie beyond the current page count.
  if (index < 0 || shown < mines.curMinPageIndex || shown > mines.curMaxPageIndex ||
      shown > mines.maxPageIndex) {
    return nullptr;
  }
  const auto page = mMineListLoopListView->NewRow<MineListItem>("MineListItem");
  // A page is as wide as the list's view, whatever the window's shape, so that the list, settled
  // on it, shows its columns whole and none of its neighbours'.
  page->GetNode().SetWidth(mMineListLoopListView->Viewport()->Size().x);
  page->SetData(index + 1);
  return page->GetNode();
}

void MineListItemElem::OnDestroy() {
  HOTFIX(this);
  // Releases what SetIcon recorded in this slot's table while it was being filled.
  need_unload_.UnloadAll();
}

void Window_MineListScript::OnBack() {
  HOTFIX(this);
  // Going back takes the same path as the map button, so the player lands in the war's ready
  // window.
  OnBackMapClick();
}
