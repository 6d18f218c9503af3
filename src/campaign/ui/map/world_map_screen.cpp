/*
 * Runs a season map that is either seen whole or zoomed in on one chapter. OnData stores the
 * requested state and the chapter list; OnOpen then fills the markers and lets UpdateWorldMapState
 * choose EnterWorldMap or EnterChapter. Taps, jump events and the way back to the map go through
 * the same setters for scale, position, fading, dragging and state. The root's scale and position
 * can be set at once or tweened, while ScreenMoveCtl clamps positions and keeps the overview's
 * scale. WorldMapModel holds the saved map point per season and a copy of the current state.
 */
#include "campaign/ui/map/world_map_screen.h"

#include "activities/model/power_exemption_model.h"
#include "alliance/ui/titan_marker.h"
#include "campaign/model/world_map_model.h"
#include "campaign/params.h"
#include "campaign/ui/map/chapter_markers.h"
#include "common/jump_manager.h"
#include "config/global_constants.h"
#include "config/tables/conf_level_info.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "core/sound_manager.h"
#include "engine/animation/node_tweens.h"
#include "engine/base/format.h"
#include "engine/graphics/canvas.h"
#include "engine/text/label.h"
#include "home/ui/resource_harvest_manager.h"
#include "script/hot_fix.h"
#include "shop/model/gift_chain_model.h"
#include "ui/framework/face_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/animation/u_tweens.h"
#include "ui/widgets/text/label_fitters.h"

namespace {

// These ranges and the rate go to the ScreenMoveCtl constructor. A chapter's own MapScale and
// ScalePos are written straight to the root and are not held to them here.
constexpr FloatRange kZoom{1, 1.5F};
constexpr FloatRange kMoveX{-900, 900};
constexpr FloatRange kMoveY{-700, 800};
constexpr float kOuterRangeRate = 1.6F;
// Scale and slide share one duration, so they end together. The markers fade in 0.2 s, which
// leaves 0.3 s of a 0.5 s zoom without them.
constexpr float kZoomSeconds = 0.5F;
constexpr float kFadeSeconds = 0.2F;
constexpr int kMapMusic = 2001;
constexpr int kPuzzleGuide = 1210001;
constexpr int kPuzzleIcons = 5;
constexpr std::string_view kLastMap = "Rect_Seasons/GameButton_LastMap";
constexpr std::string_view kNextMap = "Rect_Seasons/GameButton_NextMap";

// Map 1 needs no download check. An id outside 1 to 5 gives false, which also ends the row of
// maps: map 1 asks about 0 and map 5 about 6, and both buttons stay hidden.
bool IsOnDevice(int mapId) {
  switch (mapId) {
    case 1: return true;
    case 2: return !JumpManager::S2ResourceNeedDownLoad();
    case 3: return !JumpManager::S3ResourceNeedDownLoad();
    case 4: return !JumpManager::S4ResourceNeedDownLoad();
    case 5: return !JumpManager::S5ResourceNeedDownLoad();
    default: return false;
  }
}

void EnterSeasonMap(int mapId) {
  JumpManager& jump = JumpManager::Instance();
  switch (mapId) {
    case 1: jump.EnterMapS1Screen(true, 0, false); return;
    case 2: jump.EnterMapS2Screen(true, 0, false); return;
    case 3: jump.EnterMapS3Screen(true, 0, false); return;
    case 4: jump.EnterMapS4Screen(true, 0, false); return;
    case 5: jump.EnterMapS5Screen(true, 0, false); return;
    default: return;
  }
}

}  // namespace

void WorldMapGround::OnPointerDown(const PointerEvent& event) {
  HOTFIX(this, event);
  // The flag is reached through a static accessor, so the ground needs no link to the screen or
  // its controller.
  ScreenMoveCtl::isElementOperate() = true;
}

// ---- Life

void WorldMapScreen::OnInit() {
  HOTFIX(this);
  Init();
  InitData();
}

void WorldMapScreen::Init() {
  HOTFIX(this);
  TweenPos = ViewRoot()->Get<UTweenPosition>();
  Bind(Rect_MapRoot, "Rect_MapRoot");
  Bind(Rect_MapImage, "Rect_MapRoot/Image_Map");
  Bind(Image_Road, "Rect_MapRoot/Image_Road");
  Bind(Rect_MapList, "Rect_MapRoot/Rect_MapList");
  // Sized to the season's slots before the search, so that index i stands for the same place here
  // and in m_ChapterInfoList: slot 0 is ChapterItem1, slot 23 is ChapterItem24. An entry may be
  // null, and the loops over the markers test for it.
  WorldMapChapterItems.assign(season_.slots, nullptr);
  for (int i = 0; i < season_.slots; ++i) {
    WorldMapChapterItems[i] = FindChildComponent<WorldMapChapterItemScript>(
        Format("Rect_MapRoot/Rect_MapList/ChapterItem{0}", i + 1));
  }
  Bind(Rect_View, "Rect_View");
  Bind(Rect_Seasons, "Rect_View/Rect_Seasons");
  // The tap does not check its target again; it relies on ShowSeasonWay having hidden a button
  // whose map is not reached or not on the device.
  OnClick(kLastMap, [this] { EnterSeasonMap(season_.mapId - 1); });
  OnClick(kNextMap, [this] { EnterSeasonMap(season_.mapId + 1); });
  // Stays null on the other maps, so each later use of titan_marker_ tests it first.
  if (season_.mapId == 1) {
    titan_marker_ =
        FindChildComponent<AllianceTitanBossItemScript>("Rect_MapRoot/Rect_MapList/BossItem");
  }
}

void WorldMapScreen::InitData() {
  HOTFIX(this);
  m_IsFrist = true;
  m_ScreenMoveCtl =
      std::make_unique<ScreenMoveCtl>(Rect_MapRoot, kZoom, kMoveX, kMoveY, kOuterRangeRate);
  // A plain pointer without ownership: m_ScreenMoveCtl owns the controller until OnDispose resets
  // it and clears this one.
  GlobalConstants::Instance().ScreenMoveCtl = m_ScreenMoveCtl.get();
}

void WorldMapScreen::OnData() {
  HOTFIX(this);
  OpenData();
}

void WorldMapScreen::OpenData() {
  HOTFIX(this);
  // Opened without a WorldMapParam, the screen takes that struct's default values.
  const Param param = Data().If<Param>() ? DataAs<Param>() : Param{};
  m_WorldMapState = param.WorldMapState;
  m_ChapterId = param.ChapterId;
  m_IsEffect = param.IsEffect;
  // Set before UpdateData, because CurChapterInfoList takes no map id and is asked for this
  // season's chapters.
  WorldMapModel::Instance().CurMapId = season_.mapId;
  // Maps 2, 4 and 5 start listening here. Map 3 does so at the end of OnOpen, and map 1 does not
  // listen at all.
  if (season_.refreshes_puzzle && !season_.puzzle_at_open) {
    Listen(ApplicationCMD::PUZZLE_ACTIVITY_COMPLETE, &WorldMapScreen::UpdateFrame);
  }
  UpdateData();
}

void WorldMapScreen::OnOpen() {
  HOTFIX(this);
  if (m_ScreenMoveCtl) {
    m_ScreenMoveCtl->OnOpen();
    // InitData of another season's screen points this global at its own controller, so each
    // opening claims it again.
    GlobalConstants::Instance().ScreenMoveCtl = m_ScreenMoveCtl.get();
  }
  AddListener();
  Rect_MapRoot->SetActive(true);
  Rect_View->SetActive(true);
  if (titan_marker_) titan_marker_->OpenData();
  // The markers get their chapters before the state is applied, since both states then set the
  // fading of those same markers.
  UpdateView();
  UpdateWorldMapState();
  // SetWorldMapState has already refreshed these buttons for the two handled states; this call
  // also covers an opening in any other state, which UpdateWorldMapState leaves alone.
  UpdateSeasonWays();
  // The request is read and cleared in one step, so it moves the map once. It is served after
  // UpdateWorldMapState, because EnterWorldMap places the root at once and kills its tweens, which
  // would end the slide. On a map without a titan the flag is not touched.
  if (titan_marker_ && std::exchange(WorldMapModel::Instance().IsMoveToTitan, false)) {
    OnMoveToTitan();
  }
  SoundManager::Instance().PlayMusic(kMapMusic);
  // OnChangeSeasonTween plays this tween forward, so a new opening has to put it back to its
  // start.
  if (TweenPos) {
    TweenPos->SetEnabled(false);
    TweenPos->ResetPosition(true);
  }
  if (season_.refreshes_puzzle && season_.puzzle_at_open) {
    Listen(ApplicationCMD::PUZZLE_ACTIVITY_COMPLETE, &WorldMapScreen::UpdateFrame);
  }
}

void WorldMapScreen::AddListener() {
  HOTFIX(this);
  Listen<Payload>(ApplicationCMD::SET_SCREEN_ACTIVE, &WorldMapScreen::OnScreenActive);
  Listen<Payload>(ApplicationCMD::JumpToChapter, &WorldMapScreen::OnEnterChapter);
  Listen(ApplicationCMD::JumpChapterToMap, &WorldMapScreen::OnChapterToMap);
  Listen<Payload>(ApplicationCMD::ChapterLevel_RefreshBox,
                  [this](const Payload&) { OnChapterLevelRefreshBox(); });
  Listen(ApplicationCMD::ChangeSeasonTween, &WorldMapScreen::OnChangeSeasonTween);
  if (titan_marker_) Listen(ApplicationCMD::WorldMapMoveToTitan, &WorldMapScreen::OnMoveToTitan);
}

void WorldMapScreen::OnBack() {
  HOTFIX(this);
  // While a chapter is shown this does nothing; going home is offered from the whole map.
  if (m_WorldMapState == ::WorldMapState::WorldMap) {
    JumpManager::Instance().EnterHomeScreen(true, true);
  }
}

void WorldMapScreen::OnClose() {
  HOTFIX(this);
  if (m_ScreenMoveCtl) m_ScreenMoveCtl->OnClose();
  if (titan_marker_) titan_marker_->Close();
  // Saves the point if the map is closed from the overview. Closed from a chapter, it keeps the
  // one that EnterMapChapter recorded on the way in.
  RecordScreenPoint();
  // Left from a chapter by a jump, the map takes the chapter's view of the menu with it: the bars
  // that the chapter sent away come back for the next screen.
  Notify(ApplicationCMD::ShowChapterLevelInfo_MainUITween, false, false);
  CustomizedGiftPackageMessageQueue::Instance().CheckMessageQueue();
}

void WorldMapScreen::OnDispose() {
  HOTFIX(this);
  // Without a controller there is nothing to release, so a repeated call ends here.
  if (!m_ScreenMoveCtl) return;
  m_ScreenMoveCtl->Dispose();
  m_ScreenMoveCtl.reset();
  GlobalConstants::Instance().ScreenMoveCtl = nullptr;
}

// ---- Chapters

void WorldMapScreen::UpdateData() {
  HOTFIX(this);
  m_ChapterInfoList = WorldMapModel::Instance().CurChapterInfoList();
}

void WorldMapScreen::UpdateView() {
  HOTFIX(this);
  const size_t count = m_ChapterInfoList.size();
  // One chapter too few or too many leaves all markers as they were: on map 3, 29 chapters for 30
  // slots fill nothing. The comparison is made without converting the signed slot count to
  // unsigned.
  if (count == 0 || std::cmp_not_equal(count, season_.slots)) return;
  for (size_t i = 0; i < count; ++i) {
    const Ref<WorldMapChapterItemScript>& marker = WorldMapChapterItems[i];
    if (!marker) continue;
    // Taken by value into the tap handler, so the handler does not depend on m_ChapterInfoList,
    // which UpdateData replaces.
    const ChapterPtr chapter = m_ChapterInfoList[i];
    marker->SetData(chapter, {WhileOpen(), [this, chapter](Ref<Node> tapped) {
                                OnChapterTap(chapter, std::move(tapped));
                              }});
  }
  // The count-downs of the chapters still to open stand side by side: one at a size.
  FitLabelsAlike(*Rect_MapList, "Text_LockTime");
  // So do the names on the plates, open or locked, each on one line.
  std::vector<Ref<Label>> names;
  for (const Ref<WorldMapChapterItemScript>& marker : WorldMapChapterItems) {
    if (!marker || !marker->Chapter()) continue;
    names.push_back(marker->GetNode().Child<Label>("Rect_Entrance/ChapterItemButton/Text_Name"));
    names.push_back(marker->GetNode().Child<Label>("Rect_Lock/Rect_LockName/Text_LockName"));
  }
  FitLabelsAlike(names);
}

// Gives null when no marker holds the chapter, for instance before UpdateView has filled them.
Ref<Node> WorldMapScreen::MarkerOf(int chapterId) const {
  HOTFIX_RETURN(this, chapterId);
  for (const Ref<WorldMapChapterItemScript>& marker : WorldMapChapterItems) {
    if (marker && marker->Chapter() && marker->Chapter()->Id == chapterId) return marker->GetNode();
  }
  return nullptr;
}

void WorldMapScreen::OnChapterTap(const ChapterPtr& chapter, Ref<Node> marker) {
  HOTFIX(this, chapter, marker);
  // Remembered even when the tap is then ignored; OnChapterToMap uses it as the start of the
  // puzzle pieces. The state test keeps a second tap during the zoom from entering a chapter
  // again.
  Transform_Touch = std::move(marker);
  if (m_WorldMapState == ::WorldMapState::WorldMap) EnterMapChapter(chapter, true);
}

// A map is offered once one of its chapters is open and its art is on the device; the ways hide
// while a chapter is shown.
void WorldMapScreen::UpdateSeasonWays() {
  HOTFIX(this);
  Rect_Seasons->SetActive(m_WorldMapState != ::WorldMapState::ChapterLevel);
  ShowSeasonWay(kLastMap, season_.mapId - 1);
  ShowSeasonWay(kNextMap, season_.mapId + 1);
}

// The label is looked up and written when the button is shown. On map 1 the next button is shown
// for map 2, and its Text child gets the entry season2_txt.
void WorldMapScreen::ShowSeasonWay(std::string_view button, int mapId) {
  HOTFIX(this, button, mapId);
  const bool reached = WorldMapModel::Instance().IsMapReached(mapId) && IsOnDevice(mapId);
  Child(button)->SetActive(reached);
  if (reached)
    Child<Label>(Format("{0}/Text", button))->SetText(Tr(Format("season{0}_txt", mapId)));
}

void WorldMapScreen::UpdateWorldMapState() {
  HOTFIX(this);
  UIFaceManager::Show();
  switch (m_WorldMapState) {
    case ::WorldMapState::ChapterLevel: return EnterChapter(m_ChapterId, m_IsEffect);
    case ::WorldMapState::WorldMap:
      // Every opening shows the chapter to play, wherever the map was left.
      m_IsFrist = true;
      return EnterWorldMap();
    default: return;
  }
}

// Places the whole map without animation. OnChapterToMap makes the same change with tweens, so a
// new step usually belongs in both.
void WorldMapScreen::EnterWorldMap() {
  HOTFIX(this);
  const float scale = SetWorldMapScale(1);
  SetMapScale(scale, false, 0);
  // SetWorldMapPoint picks the target and SetScreenPoint clamps it, leaving the controller and the
  // root at the same point.
  const Vec2 point = SetScreenPoint(SetWorldMapPoint());
  SetMapPoint(point, false, 0);
  SetChapterAlpha(1, false, 0);
  SetScreenMove(true);
  SetWorldMapState(::WorldMapState::WorldMap);
  // The way back from a battle may come here with the bars still away for the chapter.
  Notify(ApplicationCMD::ShowChapterLevelInfo_MainUITween, false, false);
}

void WorldMapScreen::EnterChapter(int chapterId, bool isEffect) {
  HOTFIX(this, chapterId, isEffect);
  const ChapterPtr chapter = WorldMapModel::Instance().GetChapterInfo(chapterId);
  if (chapter) {
    // Saved before the lock test. If the chapter turns out locked, EnterWorldMap shows the map at
    // this point, unless m_IsFrist or IsMapSwitch asks for the chapter being played.
    SavePoint(SetScreenPoint(chapter->Pos()));
    const ChapterState state = chapter->ChapterState();
    if (state != ChapterState::Lock && state != ChapterState::NotOpen) {
      return EnterMapChapter(chapter, isEffect);
    }
  }
  EnterWorldMap();
}

void WorldMapScreen::EnterMapChapter(const ChapterPtr& chapterInfo, bool isEffect) {
  HOTFIX(this, chapterInfo, isEffect);
  shown_chapter_ = chapterInfo->Id;
  if (const LevelPtr first = chapterInfo->GetFristLevelInfo()) {
    GuideFacts::Instance().SetAccwiz(first->ConfLevelInfo->startDrama);
  }
  // Must come before the scale, the slide and the state change: it saves the root's position while
  // that is still the overview's, and it does nothing once the state is ChapterLevel.
  RecordScreenPoint();
  SetMapScale(chapterInfo->MapScale(), isEffect, kZoomSeconds);
  SetMapPoint(chapterInfo->ScalePos(), isEffect, kZoomSeconds);
  SetChapterAlpha(0, isEffect, kFadeSeconds);
  // The player must not drag or zoom the map while a chapter holds it; both ways back to the
  // overview turn this on again.
  SetScreenMove(false);
  SetWorldMapState(::WorldMapState::ChapterLevel);
  Notify(ApplicationCMD::ShowChapterLevelInfo_MainUITween, true, isEffect);
  WindowManager::ShowWindow(WindowType::Window_ChapterInfo,
                            ChapterWindowParam{.ChapterInfo = chapterInfo, .IsEffect = isEffect});
}

void WorldMapScreen::OnChapterToMap() {
  HOTFIX(this);
  // The chapter's zoom was written to the root and not to CurrentScale, so this reads the scale
  // the controller holds for the overview.
  const float scale = SetWorldMapScale(1);
  SetMapScale(scale, true, kZoomSeconds);
  // The controller goes on from where the map comes to rest, so that a drag does not throw the map
  // back to the point it held before.
  SetMapPoint(SlidePoint(SetWorldMapPoint()), true, kZoomSeconds);
  SetChapterAlpha(1, true, kFadeSeconds);
  SetScreenMove(true);
  SetWorldMapState(::WorldMapState::WorldMap);
  Notify(ApplicationCMD::ShowChapterLevelInfo_MainUITween, false, true);
  if (season_.posts_puzzle) Notify(ApplicationCMD::PUZZLE_FULL_UPDATE, Payload::List{});
  PowerExemptionModel& puzzle = PowerExemptionModel::Instance();
  if (puzzle.puzzleNewCount > 0 && puzzle.IsPowerExemptionActivity(season_.mapId)) {
    GuideFacts::Instance().SetAccwiz(kPuzzleGuide);
    // A chapter entered from elsewhere, such as the puzzle's Go, had no marker tapped: the pieces
    // rise from the chapter being left.
    const Ref<Node> start = Transform_Touch ? Transform_Touch : MarkerOf(shown_chapter_);
    ResourceHarvestManager::Instance().Play(eHarvestTarget::Puzzle, puzzle.puzzleNewCount, start,
                                            {0, 0}, kPuzzleIcons);
    // Cleared once played, so the next return does not show the same pieces again.
    puzzle.puzzleNewCount = 0;
  }
}

// ---- The view

float WorldMapScreen::SetWorldMapScale(float oldScale) const {
  HOTFIX_RETURN(this, oldScale);
  return m_ScreenMoveCtl ? m_ScreenMoveCtl->CurrentScale : oldScale;
}

void WorldMapScreen::SetMapScale(float value, bool play, float duration) {
  HOTFIX(this, value, play, duration);
  if (play) {
    TweenScale(Rect_MapRoot, value, duration).SetEase(Ease::kOutSine).EndWith(WhileOpen());
  } else {
    Rect_MapRoot->SetScale({value, value});
  }
}

// Chooses where the overview should stand and uses up the one-time flags, so it is to be called
// once per change. The saved point is the default; a first showing or a map switch takes the
// position of the chapter being played, or (0, 0) if there is none.
Vec2 WorldMapScreen::SetWorldMapPoint() {
  HOTFIX_RETURN(this);
  Vec2 point = SavedPoint();
  const auto centre = [this] {
    const ChapterPtr chapter = CentringChapter();
    return chapter ? chapter->Pos() : Vec2{0, 0};
  };
  if (m_IsFrist) {
    point = centre();
    m_IsFrist = false;
  }
  WorldMapModel& model = WorldMapModel::Instance();
  // Tested apart from m_IsFrist so that one call clears both flags; otherwise the one left over
  // would move the map at a later return.
  if (model.IsMapSwitch) {
    point = centre();
    model.IsMapSwitch = false;
  }
  return point;
}

// Hands the point to the controller, which limits it and moves the root there as well. Callers
// must use the returned point, since it may differ from the one passed in.
Vec2 WorldMapScreen::SetScreenPoint(Vec2 oldPoint) {
  HOTFIX_RETURN(this, oldPoint);
  if (!m_ScreenMoveCtl) return oldPoint;
  m_ScreenMoveCtl->Point = oldPoint;
  m_ScreenMoveCtl->UpdatePosition(false, true);
  return m_ScreenMoveCtl->Point;
}

// Clamps a point that the map is to slide to, and leaves the map where it is for the slide.
Vec2 WorldMapScreen::SlidePoint(Vec2 point) {
  HOTFIX_RETURN(this, point);
  const Vec2 from = Rect_MapRoot->Position();
  const Vec2 clamped = SetScreenPoint(point);
  Rect_MapRoot->SetPosition(from);
  return clamped;
}

void WorldMapScreen::SetMapPoint(Vec2 point, bool play, float duration) {
  HOTFIX(this, point, play, duration);
  if (play) {
    TweenPosition(Rect_MapRoot, point, duration).SetEase(Ease::kOutSine).EndWith(WhileOpen());
  } else {
    // Stops a slide still running on the root, which would otherwise overwrite the new point.
    // SetMapScale has no such call; its callers that do not animate come here straight after it.
    KillTweens(Rect_MapRoot);
    Rect_MapRoot->SetPosition(point);
  }
}

void WorldMapScreen::SetChapterAlpha(float value, bool play, float duration) {
  HOTFIX(this, value, play, duration);
  if (titan_marker_) titan_marker_->CrossFadeAlpha(value, play, duration);
  // A chapter shows only the road of its own levels.
  if (play) {
    TweenGroupAlpha(Image_Road, value, duration).IgnoreTimeScale();
  } else {
    KillTweens(Image_Road);
    Image_Road->GetOrAdd<CanvasGroup>()->SetAlpha(value);
  }
  for (const Ref<WorldMapChapterItemScript>& marker : WorldMapChapterItems) {
    if (!marker) continue;
    // Used on map 2: a fade to 0 turns the frames off, a fade to 1 turns them on.
    if (season_.frames_fade) marker->FrameState(value != 0);
    marker->CrossFadeAlpha(value, play, duration);
  }
}

void WorldMapScreen::SetScreenMove(bool value) {
  HOTFIX(this, value);
  if (!m_ScreenMoveCtl) return;
  m_ScreenMoveCtl->IsScale = value;
  m_ScreenMoveCtl->IsCanMove = value;
}

// Keeps this screen, the model and the season buttons in step. OpenData writes m_WorldMapState
// directly, but that is a request which UpdateWorldMapState then carries out.
void WorldMapScreen::SetWorldMapState(::WorldMapState worldMapState) {
  HOTFIX(this, worldMapState);
  m_WorldMapState = worldMapState;
  WorldMapModel::Instance().SetWorldMapState(worldMapState);
  if (Rect_Seasons) UpdateSeasonWays();
}

void WorldMapScreen::RecordScreenPoint() {
  HOTFIX(this);
  // In a chapter the root stands at the chapter's zoomed position, which would be a wrong place to
  // return to.
  if (m_WorldMapState != ::WorldMapState::WorldMap) return;
  SavePoint(SetScreenPoint(Rect_MapRoot->Position()));
}

// ---- Events

void WorldMapScreen::OnChangeSeasonTween() {
  HOTFIX(this);
  if (TweenPos) TweenPos->PlayForward();
}

// The titan's shortcut: the map slides until the titan stands in the middle, or as near to it as
// the map's edges allow, so that nothing beyond the map comes into view.
void WorldMapScreen::OnMoveToTitan() {
  HOTFIX(this);
  if (!titan_marker_) return;
  // The root moves opposite to the titan's offset: a titan at (300, -120) asks for (-300, 120)
  // before clamping.
  SetMapPoint(SlidePoint(-titan_marker_->GetNode().LocalPosition()), true, kZoomSeconds);
}

void WorldMapScreen::OnScreenActive(const Payload& value) {
  HOTFIX(this, value);
  const bool* flag = value.If<bool>();
  // A payload that carries no bool counts as true.
  const bool active = flag == nullptr || *flag;
  Rect_MapRoot->SetActive(active);
  Rect_View->SetActive(active);
  // The chapter is still open over the map, so road and markers are put back to hidden at once,
  // with no fade.
  if (active && m_WorldMapState == ::WorldMapState::ChapterLevel) SetChapterAlpha(0, false, 0);
}

void WorldMapScreen::OnEnterChapter(const Payload& value) {
  HOTFIX(this, value);
  // The sender has to pass the chapter id first and the animation flag second.
  EnterChapter(value.At(0).As<int>(), value.At(1).As<bool>());
}

void WorldMapScreen::OnChapterLevelRefreshBox() {
  HOTFIX(this);
  // The list is fetched before the markers are filled from it. The season buttons follow, since a
  // newly opened chapter can make another map reachable.
  UpdateData();
  UpdateView();
  UpdateSeasonWays();
}

void WorldMapScreen::UpdateFrame() {
  HOTFIX(this);
  for (const Ref<WorldMapChapterItemScript>& marker : WorldMapChapterItems) {
    if (marker) marker->RefreshFrame();
  }
}

// ---- The season's facts

::Season WorldMapScreen::CurSeason() const { return static_cast<::Season>(season_.mapId); }

// The chapter being played now: on the first map too, where the chapter that the model keeps from
// the login would leave a chapter opened since then out of view.
ChapterPtr WorldMapScreen::CentringChapter() const {
  HOTFIX_RETURN(this);
  return WorldMapModel::Instance().GetCurChapterInfo(season_.mapId);
}

Vec2 WorldMapScreen::SavedPoint() const {
  HOTFIX_RETURN(this);
  return WorldMapModel::Instance().CurWorldMapPoint(CurSeason());
}

void WorldMapScreen::SavePoint(Vec2 point) {
  HOTFIX(this, point);
  WorldMapModel::Instance().SetWorldMapPoint(point, CurSeason());
}

// Lends the controller without ownership, and gives null before InitData and after OnDispose.
Ref<ScreenMoveCtl> WorldMapScreen::MoveCtl() const {
  HOTFIX_RETURN(this);
  return m_ScreenMoveCtl.get();
}
