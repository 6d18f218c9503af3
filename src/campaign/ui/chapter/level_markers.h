// The marker of one level on the chapter window: its badge in its state and kind, the dots of the
// road to it, its coins and battle skill, and on the chapter's last level the box and the boss.
#pragma once

#include <vector>

#include "assets/record_unload_assets_table.h"
#include "campaign/params.h"
#include "engine/scene/component.h"

class GameButton;
class Image;
class Label;

class ChapterLevelItemScript final : public Component {
 public:
  void SetData(int index, ChapterPtr chapterInfo, LevelPtr levelInfo, bool isLast,
               ChapterWindowParam data, bool play);

  void UpdateView();
  void SetSkill(int skillId);
  void SetSkill4EnergyFull(int skillId);
  void SetPoints();
  void SetLevelType();
  void SetLevelState();
  void SetLastLevelState();
  void SetEffect();
  void OnCompleteTimer();

  void OnAtkClick();
  // A locked level tells what opens it.
  void OnLockedClick();
  void OnBoxLockClick();
  void OnBoxUnlockClick();
  static bool CheckArmySummonAccwiz(int levelId);

  const LevelPtr& Level() const { return m_LevelInfo; }

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnDestroy() override;
  void OpenBox(bool canGet);
  void ClearBoss();

  ChapterWindowParam m_Data;
  bool m_IsLast = false;
  int m_CurCoin = 0;
  int m_MaxCoin = 0;
  LevelPtr m_LevelInfo;
  ChapterPtr m_ChapterInfo;
  Ref<Node> m_BossBodyObj;
  Ref<Node> m_BossBodyEffect;
  bool m_IsEffect = false;
  RecordUnloadAssetsTable need_unload_;

  Ref<Node> Rect_Points;
  std::vector<Ref<Image>> Image_Points;
  Ref<Node> Rect_State;
  Ref<Node> Rect_Level;
  Ref<Label> Text_Level;
  Ref<Node> Rect_Coin;
  Ref<Label> Text_Coin;
  Ref<Node> Rect_Skill;
  Ref<Image> Image_Skill;
  Ref<Node> Rect_Unlock;
  Ref<Node> Rect_Working;
  Ref<Node> Rect_Lock;
  Ref<Node> Rect_UnlockBoss;
  Ref<Node> Rect_WorkingBoss;
  Ref<Node> Rect_LockBoss;
  Ref<Node> Rect_UnlockPvp;
  Ref<Node> Rect_WorkingPvp;
  Ref<Node> Rect_LockPvp;
  Ref<GameButton> GameButton_Atk;
  Ref<GameButton> GameButton_Locked;
  Ref<Node> Rect_Box;
  Ref<Node> Rect_NoneBox;
  Ref<Node> Rect_NoneBoxLock;
  Ref<GameButton> GameButton_NoneBoxLock;
  Ref<Node> Rect_NoneBoxUnlock;
  Ref<GameButton> GameButton_NoneBoxUnlock;
  Ref<Node> Rect_BossBox;
  Ref<Node> Rect_BossBoxLock;
  Ref<GameButton> GameButton_BossBoxLock;
  Ref<Node> Rect_BossBoxUnlock;
  Ref<GameButton> GameButton_BossBoxUnlock;
  Ref<Node> Rect_Model;
  Ref<Node> Rect_ModelParent;
};

// A step of a road, drawn against the step that the player has reached.
class MainCityPoint final : public Component {
 public:
  void onUpdate(int index, int curLevel, int maxLevel);

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  Ref<Node> miniPoint;
  Ref<Node> closeBtn;
  Ref<Node> openBtn;
  std::vector<Ref<Image>> miniPointList;
};
