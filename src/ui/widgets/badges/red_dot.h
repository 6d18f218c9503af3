// The badge that says that something new waits behind a button. Models set counts by type, and
// every badge that is registered under a type follows:
//
//   RedDotManager::Instance().SetPoint(RedDotType::Email, unread);
//   RedDotManager::Instance().AddPoint(RedDotType::Email, Child<RedDot>("RedDot"));
#pragma once

#include <map>
#include <vector>

#include "core/singleton.h"
#include "engine/scene/component.h"
#include "ui/widgets/badges/red_dot_type.h"

class Label;

class RedDot final : public Component {
 public:
  void SetData(int type) { pointType = type; }
  // Shows the count, and the badge itself while that is above 0.
  void RefreshPoint(int num);

  void Describe(Fields& fields) override;

  int pointType = 0;

 private:
  Ref<Label> Text_Num;
  // For the types whose count is a state: the looks of 1 and of 2.
  Ref<Node> Rect_Text_Symbol;
  Ref<Node> Rect_Battle;
};

class RedDotManager final : public Singleton<RedDotManager> {
 public:
  // The states of SetPoint.
  static constexpr int kSet = 0;
  static constexpr int kAdd = 1;
  static constexpr int kSubtract = -1;  // Down to 0.

  static constexpr int kMostShown = 99;

  void SetPoint(int type, int num, int state = kSet);
  // At most kMostShown. That of a group is the sum of its members.
  int GetPoint(int type) const;

  // A badge that is destroyed need not be removed. One that is added again is kept once.
  void AddPoint(int type, Ref<RedDot> red_dot);
  void RemovePoint(int type, Ref<RedDot> red_dot);
  // A group that would contain itself, even through other groups, is refused.
  void AddGroup(int type, std::vector<int> members);

  // Forgets the counts and the badges. The groups stay.
  void Clear();

 private:
  void Refresh(int changed_type);
  bool Reaches(const std::vector<int>& members, int type) const;

  std::map<int, int> pointNumDict;
  std::map<int, std::vector<Ref<RedDot>>> pointObjDict;
  std::map<int, std::vector<int>> groupDic;
};
