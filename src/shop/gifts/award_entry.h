// One line of a reward list: the reward's picture, its name and its count beside it.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

class AwardItemScript1;
class Label;

// The name of a token, item, hero or troop; none for another kind or an unknown id.
std::optional<std::string> RewardName(int type, int id);

// A reward as the lists of some offers hold it.
struct RewardData {
  int rewardType = 0;  // As the reward cells take it: 1 token, 2 item, 3 hero, 4 troop...
  int rewardId = 0;
  int rewardCount = 0;
};

class HeroAscendedGiftAwardItem final : public Component {
 public:
  void SetData(const RewardData& reward);
  void SetData(int type, int id, int num);
  void Show();
  void Hide();
  void Describe(Fields& fields) override;

  int type = 0;
  int itemId = 0;
  int itemNum = 0;

 private:
  Ref<Label> Text_Num;
  Ref<Label> Text_Name;
  Ref<AwardItemScript1> awardItem;
};
