// A way of choosing the mining level: a level button that unfolds, one row at a time, into a column
// of level rows, and folds back after a choice. The view that hosts it owns it.
#pragma once

#include <map>

#include "assets/record_unload_assets_table.h"
#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/base/callback.h"
#include "engine/scene/component.h"

class GameButton;
class Image;
class Label;

struct MineListLvAnimParam {
  float AnimPlayTime = 0.05F;  // a row's move
  Ease AnimPlayEase = Ease::kOutSine;
};

// One level of the column.
class MineListLvItem final : public Component {
 public:
  static constexpr char kTemplate[] = "Window_MineBattle/MineListLvItem";

  static Ref<MineListLvItem> GetItem(const Ref<Node>& parent);

  void Init(int level, Action hideLevelGroupAction);
  // The picture says whether this is the level being viewed.
  void RefreshItem();
  void OnClickLvItem();
  void OnClickUnAbleLvItem();
  // The artifact furnace level that opens this level; 0 when none does.
  int GetBuildingLevel() const;

  int Level() const { return level; }
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  int level = 1;
  Ref<Label> lvText;
  Ref<GameButton> GameButton_Lv;
  Ref<Image> Image_Lv;
  Ref<Node> upGo;
  Action hideLevelGroupAction;
  RecordUnloadAssetsTable need_unload_;
};

class MineListLvAnim {
 public:
  // Row n lies this far below the first.
  static float GetItemPosY(int n) { return static_cast<float>(n - 1) * -100; }
  // A fold or unfold is running somewhere; rows ignore clicks meanwhile.
  static bool IsPlaying() { return isPlaying; }

  // Finds "Rect_Sort/GameButton_Lv", "Rect_Sort/LevelListGroup" and its "ItemParent" under `root`.
  explicit MineListLvAnim(const Ref<Node>& root);
  ~MineListLvAnim();

  void OnOpen();
  void OnClose();
  void OnLevelClick();
  void HideLevelGroup();

  int Shown() const { return curPlayItemLv; }

 private:
  void UpdateMineLevelList();
  void OpenAnim();
  void CloseAnim();
  void ShowRowsUpTo(int last);

  static inline bool isPlaying = false;

  MineListLvAnimParam animParam;
  Ref<GameButton> GameButton_Level;
  Ref<Node> levelListGroupGo;
  Ref<Node> levelListLvItemParent;
  std::map<int, Ref<MineListLvItem>> lvItemDict;
  int curPlayItemLv = 0;
  Tween currentTweener;
  Scope scope_;  // The tweens end with the drop-down.
};
