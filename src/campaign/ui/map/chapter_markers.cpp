/*
 * Turns a chapter's model into what its marker shows, by switching prepared nodes on and off
 * rather than building them. Data enters through SetData, which stores the chapter, fills the
 * labels and applies the state; the marker then hands the same chapter to its plate. After that
 * each of the two polls the chapter state for itself, so neither has to tell the other of a
 * change. Taps and tips work from the state stored last, not from a fresh reading. SetData has to
 * come before the other drawing calls, since several of them use the chapter without a null test.
 */
#include "campaign/ui/map/chapter_markers.h"

#include "activities/model/power_exemption_model.h"
#include "assets/icons/icon_dictionaries.h"
#include "campaign/model/world_map_model.h"
#include "config/tables/conf_chapter_list.h"
#include "config/tables/conf_item.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "core/sound_manager.h"
#include "engine/animation/node_tweens.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "script/hot_fix.h"
#include "ui/framework/screen_move_ctl.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/polygon_button.h"
#include "util/engine_util.h"
#include "util/time_helper.h"

namespace {

// States are read again on every tenth frame: a map holds dozens of markers.
constexpr int kRefreshFrames = 10;
constexpr float kFrameDelay = 0.18F;
constexpr int kTapSound = 2002;
constexpr int kFirstSeason = 1;
constexpr int kThirdSeason = 3;
constexpr int kFourthSeason = 4;
// How far above the marker's middle, in world units, the tip of a closed chapter stands: over its
// grey plate, which lies a little below the middle.
constexpr float kClosedTipLift = 0.2F;

// The frame counter is shared, so markers and plates refresh together on frames 0, 10, 20 and so
// on, and a change of state shows up at most ten frames late.
bool IsRefreshFrame() { return Clock::Frame() % kRefreshFrames == 0; }

// What opens a locked chapter: the chapter whose level it waits for, named by its number on its
// own map, and by its map too when that is another. Empty when the level is unknown.
std::string LockedReason(const ChapterInfo& chapter) {
  // The row's unlock value leads to a level, and the level's ChapterId leads to the chapter that
  // the player has to go through.
  const LevelPtr needed = ChapterInfo::GetLevelInfo(chapter.ConfChapterList->unlock);
  const ChapterPtr before =
      needed ? WorldMapModel::Instance().GetChapterInfo(needed->ChapterId) : nullptr;
  // Covers both a missing level and a level whose chapter is not found. ShowClosedTip takes the
  // empty text as a sign to show nothing.
  if (!before) return {};
  // If the needed level is in chapter 5 of map 1, a chapter on map 1 is told 5 alone, while one on
  // map 2 is told 5 and 1.
  if (before->MapId == chapter.MapId) return FormatShown(Tr("chapter_locked_tip"), before->Index);
  return FormatShown(Tr("chapter_locked_tip_season"), before->Index, before->MapId);
}

// With play set, the alpha moves to the value over the duration, unaffected by the game's time
// scale. Without it the value applies at once and the duration is ignored.
void Fade(Node& node, float value, bool play, float duration) {
  if (play) {
    TweenGroupAlpha(node, value, duration).IgnoreTimeScale();
  } else {
    // A tween still running would write its own alpha on its next step and undo the value set
    // below.
    KillTweens(node);
    node.GetOrAdd<CanvasGroup>()->SetAlpha(value);
  }
}

}  // namespace

// ---- The plate

void ChapterItemButtonScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Rect_Idle", Rect_Idle);
  fields("Rect_Working", Rect_Working);
  fields("Rect_IdleLeft1", Rect_IdleLeft1);
  fields("Rect_WorkingLeft1", Rect_WorkingLeft1);
  fields("Rect_IdleLeft2", Rect_IdleLeft2);
  fields("Rect_WorkingLeft2", Rect_WorkingLeft2);
  fields("Text_Name", Text_Name);
  fields("Text_Level", Text_Level);
  fields("Rect_Box", Rect_Box);
  fields("Rect_Coin", Rect_Coin);
  fields("Image_Coin", Image_Coin);
  fields("Text_Coin", Text_Coin);
}

// The chapter must not be null. Its box state is stored before UpdateView, which decides the badge
// from the stored copy. The periodic refresh handles the chapter state alone and redraws neither
// coins nor badge.
void ChapterItemButtonScript::SetData(ChapterPtr chapterInfo) {
  HOTFIX(this, chapterInfo);
  m_ChapterInfo = std::move(chapterInfo);
  m_ChapterState = m_ChapterInfo->ChapterState();
  m_ChapterBoxState = m_ChapterInfo->ChapterBoxState();
  UpdateView();
  SetChapterState(m_ChapterState);
}

void ChapterItemButtonScript::UpdateView() {
  HOTFIX(this);
  const ChapterInfo& chapter = *m_ChapterInfo;
  const ConfChapterList& row = *chapter.ConfChapterList;
  Text_Name->SetText(chapter.Name());
  Text_Level->SetText(std::to_string(chapter.Index));
  Rect_Box->SetActive(m_ChapterBoxState == ChapterBoxState::Unlock);
  if (const auto item = ConfItem::Get(row.itemCoin))
    SetIcon(Image_Coin, IconType::Item, item->icon);
  Text_Coin->SetText(FormatShown("{0}/{1}", chapter.CurCoin(), row.coinNum));
  if (!row.rewardBgImage.empty()) SetIcon(Rect_Coin, IconType::WorldMap, row.rewardBgImage);
  // Map 1 uses the Left1 pair with its built-in look; the other maps use the Left2 pair, whose
  // pictures can come from the chapter's row.
  const bool first_season = chapter.MapId == kFirstSeason;
  Rect_IdleLeft1->SetActive(first_season);
  Rect_WorkingLeft1->SetActive(first_season);
  Rect_IdleLeft2->GetNode().SetActive(!first_season);
  Rect_WorkingLeft2->GetNode().SetActive(!first_season);
  // A row without pictures of its own keeps the template's flags.
  if (!first_season && !row.unlockImage.empty())
    SetIcon(Rect_IdleLeft2, IconType::WorldMap, row.unlockImage);
  // This picture is seen while the chapter is open but not yet passed; unlockImage, on the idle
  // side, is seen once it is passed.
  if (!first_season && !row.normalImage.empty())
    SetIcon(Rect_WorkingLeft2, IconType::WorldMap, row.normalImage);
}

void ChapterItemButtonScript::SetChapterState(ChapterState chapterState) {
  HOTFIX(this, chapterState);
  m_ChapterState = chapterState;
  // The other states have no look on the plate, so both halves stay as they were, though the new
  // state is already stored.
  if (chapterState != ChapterState::Pass && chapterState != ChapterState::Unlock) return;
  Rect_Idle->SetActive(chapterState == ChapterState::Pass);
  Rect_Working->SetActive(chapterState == ChapterState::Unlock);
}

void ChapterItemButtonScript::CrossFadeAlpha(float value, bool play, float duration) {
  HOTFIX(this, value, play, duration);
  Fade(GetNode(), value, play, duration);
}

void ChapterItemButtonScript::OnEnable() {
  HOTFIX(this);
  // The component may be enabled before SetData has given it a chapter. An empty name leaves the
  // present text in place.
  if (m_ChapterInfo && !m_ChapterInfo->Name().empty()) Text_Name->SetText(m_ChapterInfo->Name());
}

void ChapterItemButtonScript::OnUpdate() {
  HOTFIX(this);
  if (m_ChapterInfo && IsRefreshFrame()) SetChapterState(m_ChapterInfo->ChapterState());
}

// ---- The marker

void WorldMapChapterItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Rect_Entrance", Rect_Entrance);
  fields("ChapterItemButton", ChapterItemButton);
  fields("Rect_Lock", Rect_Lock);
  fields("Text_LockName", Text_LockName);
  fields("Rect_LockTime", Rect_LockTime);
  fields("Text_LockTime", Text_LockTime);
  fields("PolygonButton", PolygonButton);
  fields("Rect_Frame", Rect_Frame);
}

void WorldMapChapterItemScript::OnStart() {
  HOTFIX(this);
  PolygonButton->onClick = {this, &WorldMapChapterItemScript::OnPolygonClick};
  // The chapters cover most of the map, so a drag that starts on one pans it like the ground.
  PolygonButton->onPress = {this, [] { ScreenMoveCtl::isElementOperate() = true; }};
}

// The chapter is stored before the node is switched on, so an OnEnable that follows finds the new
// one. RefreshFrame needs the stored state as well as the chapter, and so comes after both.
void WorldMapChapterItemScript::SetData(ChapterPtr chapterInfo, Callback callback) {
  HOTFIX(this, chapterInfo, callback);
  m_ChapterInfo = std::move(chapterInfo);
  m_ChapterState = m_ChapterInfo->ChapterState();
  m_ChapterBoxState = m_ChapterInfo->ChapterBoxState();
  m_Callback = std::move(callback);
  GetNode().SetActive(true);
  UpdateView();
  SetChapterState(m_ChapterState);
  ChapterItemButton->SetData(m_ChapterInfo);
  RefreshFrame();
}

void WorldMapChapterItemScript::UpdateView() {
  HOTFIX(this);
  Text_LockName->SetText(m_ChapterInfo->Name());
  SetLockTime();
}

void WorldMapChapterItemScript::SetChapterState(ChapterState chapterState) {
  HOTFIX(this, chapterState);
  m_ChapterState = chapterState;
  switch (chapterState) {
    case ChapterState::Lock:
      Rect_Entrance->SetActive(false);
      Rect_Lock->SetActive(true);
      // This lock waits for a level rather than a date, so there is no time to show.
      Rect_LockTime->SetActive(false);
      break;
    case ChapterState::NotOpen: {
      const int map = m_ChapterInfo->MapId;
      // The row's hideTime flag counts on maps 3 and 4 alone; on map 2 a row with hideTime 1 still
      // shows its time.
      const bool hides_time = (map == kThirdSeason || map == kFourthSeason) &&
                              m_ChapterInfo->ConfChapterList->hideTime == 1;
      Rect_Entrance->SetActive(false);
      Rect_Lock->SetActive(true);
      Rect_LockTime->SetActive(!hides_time);
      break;
    }
    case ChapterState::Unlock:
    case ChapterState::Pass:
      Rect_Entrance->SetActive(true);
      Rect_Lock->SetActive(false);
      break;
    default: break;
  }
}

void WorldMapChapterItemScript::SetLockTime() {
  HOTFIX(this);
  if (!m_ChapterInfo) return;
  // ShowClosedTip reuses this label's text, so the tip and the lock always give the same wording.
  Text_LockTime->SetText(FormatShown("{0} {1}", Tr("chapter_unlock_coming"),
                                     TimeHelper::ToTimeText7(m_ChapterInfo->OpenTime())));
}

bool WorldMapChapterItemScript::UlockState() const {
  HOTFIX_RETURN(this);
  return m_ChapterState == ChapterState::Unlock || m_ChapterState == ChapterState::Pass;
}

void WorldMapChapterItemScript::RefreshFrame() {
  HOTFIX(this);
  const bool puzzle = m_ChapterInfo && PowerExemptionModel::Instance().IsPowerExemptionActivity(
                                           m_ChapterInfo->MapId);
  // The frame needs both an activity on this map and an open chapter.
  Rect_Frame->SetActive(puzzle && UlockState());
}

void WorldMapChapterItemScript::FrameState(bool isActive) {
  HOTFIX(this, isActive);
  // Ends a delayed show that is still waiting; otherwise it could bring the frame back after a
  // later call has hidden it.
  frame_delay_.End();
  if (!isActive) return Rect_Frame->SetActive(false);
  EngineUtil::SetTimeOut(kFrameDelay, {frame_delay_, [this] {
                                         // The decision is made when the delay runs out, so the
                                         // frame stays hidden if the activity or the state does
                                         // not allow it by then.
                                         if (Rect_Frame) RefreshFrame();
                                       }});
}

void WorldMapChapterItemScript::CrossFadeAlpha(float value, bool play, float duration) {
  HOTFIX(this, value, play, duration);
  Fade(GetNode(), value, play, duration);
  // The button follows the target value, not the running fade: fading to 1 enables it at once, and
  // fading to 0.5 disables it at once.
  PolygonButton->SetEnabled(value == 1);
}

Vec2 WorldMapChapterItemScript::GetMapPosition() const {
  HOTFIX_RETURN(this);
  const float scale = m_ChapterInfo ? m_ChapterInfo->MapScale() : 1;
  // Gives the offset that brings the marker to the origin of a map drawn at this scale: a marker
  // at (120, -40) with scale 2 gives (-240, 80).
  return -scale * GetNode().LocalPosition();
}

void WorldMapChapterItemScript::OnPolygonClick(Ref<Node> go) {
  HOTFIX(this, go);
  // Both closed states end here, before the sound and the callback.
  if (m_ChapterState == ChapterState::Lock || m_ChapterState == ChapterState::NotOpen)
    return ShowClosedTip();
  SoundManager::Instance().PlaySound(kTapSound);
  // The callback receives the marker's own node, not the node that the button passed in.
  if (m_Callback) m_Callback(GetNode());
}

void WorldMapChapterItemScript::ShowClosedTip() {
  HOTFIX(this);
  // A chapter still to open says when it opens, as its lock does, or only that it will.
  const std::string reason = m_ChapterState == ChapterState::Lock ? LockedReason(*m_ChapterInfo)
                             : Rect_LockTime->IsActive()          ? Text_LockTime->Text()
                                                                  : Tr("chapter_unlock_coming");
  if (reason.empty()) return;
  TipManager::ShowCommonTip(m_ChapterInfo->Name(), reason,
                            GetNode().WorldPosition() + Vec2{0, kClosedTipLift}, 0);
}

void WorldMapChapterItemScript::OnEnable() {
  HOTFIX(this);
  if (m_ChapterInfo && !m_ChapterInfo->Name().empty()) {
    Text_LockName->SetText(m_ChapterInfo->Name());
  }
}

void WorldMapChapterItemScript::OnUpdate() {
  HOTFIX(this);
  if (!m_ChapterInfo || !IsRefreshFrame()) return;
  const ChapterState state = m_ChapterInfo->ChapterState();
  // The time text is rewritten on each refresh while the chapter waits for its date; in other
  // states it is left alone.
  if (state == ChapterState::NotOpen) SetLockTime();
  SetChapterState(state);
}

// ---- A dot

void ChapterPointItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Image_Point1", Image_Point1);
  fields("Image_Point2", Image_Point2);
  fields("Image_Point3", Image_Point3);
  fields("m_Item", m_Item);
}

void ChapterPointItemScript::SetData(int index, ChapterPtr chapterInfo) {
  HOTFIX(this, index, chapterInfo);
  // The index and chapter are just kept. Visibility is untouched, so the dot appears or disappears
  // through Show and Hide.
  m_Index = index;
  m_ChapterInfo = std::move(chapterInfo);
  UpdateView();
}

void ChapterPointItemScript::Show() {
  HOTFIX(this);
  GetNode().SetActive(true);
}

void ChapterPointItemScript::Hide() {
  HOTFIX(this);
  GetNode().SetActive(false);
}
