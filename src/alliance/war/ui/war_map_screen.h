// Screen 7, the war map: the own side's thirty slots below, the enemy's above, two bridges
// between them, and a display of the points, energy, stage, logs and chat. The player pans and
// zooms it, looks at slots, edits the defence team while the war is prepared and attacks during
// it; the camera follows each attack along its bridge.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "alliance/params.h"
#include "alliance/war/model/alliance_war_data.h"
#include "alliance/war/ui/war_contest_bar.h"
#include "engine/animation/tween.h"
#include "ui/framework/ui_window.h"

class AllianceWarMemberAttackItemScript;
class AllianceWarMemberItemScript;
class CountDownLabel;
class GameButton;
class Image;
class Label;
class ScreenMoveCtl;
class ToggleGroup;
class VirtualList;
struct WarBridges;
namespace msg {
class SCLockTarget;
}

class Screen_AllianceWarMap final : public UIScreen {
 public:
  using Param = AllianceWarMapParam;
  static constexpr int kSlots = 30;
  static constexpr char kChatKey[] = "PlayerPrefsAllianceWatChat";

  Screen_AllianceWarMap();
  ~Screen_AllianceWarMap() override;

  // For the script layer, after a war battle: back to the map, choosing the target again.
  static void ReturnFromBattle();

 private:
  using Slot = Ref<AllianceWarMemberItemScript>;
  using Slots = std::array<Slot, kSlots>;
  using Shown = std::map<int64_t, Slot>;

  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnBack() override;
  void OnClose() override;
  void OnDispose() override;

  void AddListener();
  void UpdateData();
  void UpdateView();
  void OpenTipView();
  void SetWarStage();
  void SetGameButtonState();
  void SetMyAllianceInfo();
  void SetEnemyAllianceInfo();
  // Puts a side's members into its slots: where they stood before in this war, else in order.
  void PlaceSide(bool own);
  // The members' names on the cards of both sides at one size.
  void FitCardNames();
  void ShowDefenceWarning(const WarMemberInfo& member);
  void SetEnergyTime();
  void SetEndTime();
  void StartLastMinute();
  void OnAllianceWarUpdate();
  void OnTimerFrame();
  void UpdateLogData();
  void UpdateChatData();
  void UpdateChatView();
  Ref<Node> LogRow(int index);
  Ref<Node> ChatRow(int index);
  Slot FindShown(int64_t id, bool enemyFirst) const;
  bool TeamHeroIsFull() const;
  void OnCloseClick();

  // ---- The camera and attacks
  void SetScreenMove(bool value);
  void SetMapScale(float value, bool play, float duration);
  void SetMapLocalMove(Vec2 pos, bool play, float duration, bool isInnerLimit, Action onComplete);
  void RunCameraPath(const std::vector<Vec2>& points, float duration);
  void LookPlayItem(const Slot& slot, bool play);
  void LookPlayItem(const Slot& slot);
  WarBridges Bridges() const;
  Ref<AllianceWarMemberAttackItemScript> GetWarMemberAttackItem();
  void SetAttackItemLocalMove(const Slot& start, const Slot& end, float duration, Action callback);
  void SetAttackTarget(const Slot& slot, Action callback);
  void BeganAttack(const Slot& slot);
  bool AimsAtLivingEnemy() const;
  std::string FindReason() const;
  void SetFindUsable();
  void OnFindClick();
  void OnFindLocked();
  void OnScreenDown();
  void OnScreenMove();
  void OnWarGridUpdate(const WarMemberPtr& member);
  void OnWarDeleteWarGrid(CampType camp);
  void OnWarAttackTargetMovie(const Payload& value);
  void OnAddWarLog(const Payload& value);
  void OnLockRefused(const msg::SCLockTarget& reply);
  void OnSettings();
  void ToggleChat();

  std::unique_ptr<ScreenMoveCtl> m_ScreenMoveCtl;
  std::unique_ptr<WarContestBar> contest_;
  int m_ScreenId = 0;
  bool m_IsBattle = false;
  int64_t m_ReselectId = 0;
  AllianceWarData* m_AllianceWarData = nullptr;
  AllianceWarInfo* m_AllianceWarInfo = nullptr;
  std::array<Ref<Node>, kSlots> own_parents_, enemy_parents_;
  Slots own_slots_, enemy_slots_;
  Shown own_shown_, enemy_shown_;
  Slot my_slot_;
  Slot target_slot_;
  int64_t target_id_ = 0;
  Vec2 looked_at_{};
  std::optional<Tween> move_tween_, scale_tween_;
  std::vector<Ref<AllianceWarMemberAttackItemScript>> tokens_;
  bool countdown_started_ = false;
  // The stage's timer runs from the moment the stage is shown until its time is over.
  bool end_timer_ = false;
  std::vector<WarLogPtr> latest_logs_;
  std::vector<msg::DPelChatMessageInfo> chat_;

  Ref<Node> Rect_MapRoot;
  Ref<Node> Rect_MapList;
  Ref<ToggleGroup> slot_group_;
  std::array<Ref<Node>, 4> bridge_ends_;
  Ref<Node> Rect_Attack;
  Ref<Node> Rect_View;
  Ref<Node> Rect_AttackBg;
  Ref<GameButton> energy_button_;
  Ref<Label> Text_Energy;
  Ref<Node> energy_time_;
  Ref<Label> energy_text_;
  Ref<Node> stage_time_;
  Ref<Label> stage_text_;
  Ref<Label> stage_title_;
  Ref<Image> skill_icon_;
  Ref<VirtualList> log_list_;
  Ref<Node> Rect_TeamWarning;
  Ref<Node> Rect_Spectator;
  Ref<Node> Rect_CountDownTime;
  Ref<CountDownLabel> last_minute_;
  Ref<GameButton> chat_strip_;
  Ref<Node> chat_content_;
  Ref<VirtualList> chat_list_;
  Ref<Node> no_msg_;
  Ref<GameButton> GameButton_Find;
  Ref<Label> find_text_;
};
