// One raid of the player's, or one against them. A tap shows the other side.
#pragma once

#include <cstdint>
#include <string>

#include "battle/model/battle_log_model.h"
#include "engine/scene/node.h"
#include "protocol/messages_fwd.h"

class AvatarItem;
class GameButton;
class Label;
class ScrollViewLoop;

enum class PvpLogTypeFrom { RaidEnemy = 1, WatchTower };

class PvpBattleLogItemScript final : public Component {
 public:
  // Fills a list of these rows, which keeps the logs as they are now.
  static void ShowLogs(ScrollViewLoop& list, const BattleLogModel::Logs& logs, PvpLogTypeFrom from);
  // A row made from that template under `parent`.
  static Ref<PvpBattleLogItemScript> GetLogItem(Ref<Node> parent, const std::string& uiName);

  void InitUI(const msg::DBattleLog& log, PvpLogTypeFrom from);

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void ShowOutcome(const msg::DBattleLog& log);
  void ShowPlayer() const;
  void Revenge() const;

  Ref<Label> playerNameText;
  Ref<Label> timeText;
  Ref<Label> playerAllianceText;  // Says what kind of raid it was.
  Ref<Label> resultText;
  Ref<Label> medalText;
  Ref<Label> foodText;
  Ref<Label> ironText;
  Ref<Node> winImg;
  Ref<Node> loseImg;
  Ref<GameButton> revengeBtn;
  Ref<AvatarItem> avatarItem;

  int log_id_ = 0;
  int revenges_left_ = 0;
  int64_t targetId = 0;
  bool isRobot = false;
  PvpLogTypeFrom pvpLogTypeFrom = PvpLogTypeFrom::RaidEnemy;
};
