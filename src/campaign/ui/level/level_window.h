// The briefing before a campaign fight: one stage of a chapter in its three modes, with the lock
// rules and coins of each, the battle's special skills and round limit, the enemies, a draw from
// the loot and the way to the team editor, where the fight starts.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "assets/record_unload_assets_table.h"
#include "battle/params.h"
#include "campaign/params.h"
#include "engine/base/callback.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "ui/framework/ui_window.h"

struct ConfMonster;
class GameButton;
class Image;
class Label;
class MainUI_AddResItem;
class Toggle;

// An enemy or a boss of the level.
class LevelEnemyItemScript final : public Component {
 public:
  void SetData(Ptr<const ConfMonster> confMonster, bool isBoss, Action callback);
  void UpdateView();
  void Show();
  void Hide();

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;
  void SetHead(const std::shared_ptr<Sprite>& sprite);

  bool m_IsBoss = false;
  Ptr<const ConfMonster> m_ConfMonster;
  Action m_Callback;
  RecordUnloadAssetsTable _needUnload;

  Ref<Image> Image_Head;
  Ref<Image> Image_Relation;
  Ref<Image> Image_Element;
  Ref<GameButton> GameButton_Bg;
};

class Window_LevelInfoScript final : public UIWindow {
 public:
  using Param = LevelInfoParam;
  static constexpr std::string_view kMenuStateKey = "Window_LevelInfoScript.SetMenuState";
  enum Tab { kNormal, kHard, kLegend };

  // A cell of the loot's preview.
  class LootUIItem final : public UIWindow {
   public:
    void Init(const Ref<Node>& parent, const Ref<Node>& itemTemplate);
    void FillData(int itemId);
    void CloseIt();

    int ItemId = 0;
    Ref<Node> Go;

   private:
    Ref<Image> Image_Icon;
    std::vector<Ref<Image>> Image_Stars;
  };

  Window_LevelInfoScript();
  ~Window_LevelInfoScript() override;

  const LevelPtr& CurrentLevel() const { return m_CurLevelInfo; }
  int CurrentTab() const { return mCurLevelState; }
  // The items that the preview drew, in order.
  std::vector<int> ShownLoot() const;

  bool IsFullScreen() const override { return true; }

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void OpenData();
  void UpdateData();
  void SetMenuState();
  void SetMenuState(int state);
  void UpdateView();
  void SetLevelState();
  void WriteCoins();
  void SetSkill(int skillId);
  void SetSkill4EnergyFull(int skillId);
  static std::string GetSkillTip(int skillId);
  void SetHeroBreakThroughTask();
  void SetEnemyItems();
  void ClearEnemyItems();
  void OnEnemyItem(const Ref<LevelEnemyItemScript>& cell, Ptr<const ConfMonster> monster,
                   bool isBoss);
  void SetLoots();
  void ClearLoots();
  void OnUpdate();

  int LegendSecondsLeft() const;
  bool LegendClosed() const;
  void OnTabClick(int tab);
  void OnHardLocked();
  void OnLegendLocked();
  void OnSkillClick();
  void OnSkill4EnergyFullClick();
  void OnBreakTaskClick(int index);
  void OnRoundQuestion();
  void OnQuestion();
  void OnNext();
  // A passed level can also be swept for its loot, without a battle.
  void OnSweep();
  void ShowSweep();
  EditTeamParamMain TeamForBattle() const;
  void HideWindow();

  LevelPtr m_CurLevelInfo;
  LevelPtr m_NomalLevelInfo;
  LevelPtr m_HardLevelInfo;
  LevelPtr m_LegendLevelInfo;
  ChapterPtr m_ChapterInfo;
  std::unique_ptr<MainUI_AddResItem> Slider_AddResItem;
  std::shared_ptr<Sprite> _bgtemp;
  int mMapId = 1;
  bool isStopUpdateLegendTime = false;
  int mCurLevelState = kNormal;
  std::vector<Ref<LevelEnemyItemScript>> _cacheEnemyItems;
  std::vector<Ref<LevelEnemyItemScript>> _cacheBossEnemyItems;
  std::vector<Ref<LevelEnemyItemScript>> m_LevelEnemyItemList;
  std::vector<std::unique_ptr<LootUIItem>> LootUIItemList;
  std::array<Ref<Image>, 3> mImageHeroBreakTaskList;
  std::array<Ref<Toggle>, 3> toggles_;
  std::array<Ref<GameButton>, 3> tab_buttons_;
  std::array<Ref<Label>, 3> coin_texts_;
  std::array<Ref<Image>, 3> coin_images_;
  std::array<Ref<GameButton>, 3> break_buttons_;
  RecordUnloadAssetsTable need_unload_;
};
