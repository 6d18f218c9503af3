// The mine war's battle record, attacks and defences in two tabs with revenge for a lost
// defence, and the rules.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "assets/record_unload_assets_table.h"
#include "engine/scene/component.h"
#include "protocol/messages_fwd.h"
#include "ui/framework/ui_window.h"

class AvatarItem;
class GameButton;
class Image;
class Label;
class Toggle;
class VirtualList;

// One loot cell of a log: an item or a resource, and its amount.
class MineBattleLogBonusItemScript final : public Component {
 public:
  void SetData(const msg::DBonus& bonus);

 private:
  void OnDisable() override;
  RecordUnloadAssetsTable need_unload_;
};

class MineBattleLogItemScript final : public Component {
 public:
  void SetData(std::shared_ptr<const msg::DMineBattleLog> log);
  // The logs of both tabs tell their outcomes at one size: the scale of the outcome that shrinks
  // most in this row, and the outcome drawn at it.
  float ResultScale(std::span<const std::shared_ptr<const msg::DMineBattleLog>> logs);
  void FitResult(float scale);

  int64_t targetId = 0;

 private:
  void OnDisable() override;
  void OpenPlayerInfo() const;
  void Revenge() const;

  std::shared_ptr<const msg::DMineBattleLog> log_;
  RecordUnloadAssetsTable need_unload_;
};

class Window_MineBattleLog final : public UIWindow {
 public:
  bool IsFullScreen() const override { return true; }
  bool IsAutoClose() const override { return false; }

 private:
  void OnBack() override;
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void ShowEmpty();
  Ref<Node> Row(const std::vector<std::shared_ptr<const msg::DMineBattleLog>>& logs,
                VirtualList& list, int index);

  std::vector<std::shared_ptr<const msg::DMineBattleLog>> attBattleLogList;
  std::vector<std::shared_ptr<const msg::DMineBattleLog>> defBattleLogList;
  float result_scale_ = -1;  // Of the outcomes of both lists, found as the first row is filled.
  Ref<VirtualList> attList;
  Ref<VirtualList> defList;
  Ref<Toggle> attToggle;
  Ref<Toggle> defToggle;
};

class Window_MineWarRule final : public UIWindow {
 public:
  // The first runs once the window is made, the other at each opening. Their bodies, if any, are
  // the script layer's.
  void InitData();
  void UpdateView();

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void ShowRules();
  void CloseRules();

  Ref<Toggle> ruleToggle;
  Ref<Toggle> specialRuleToggle;
  Ref<Label> content;
};
