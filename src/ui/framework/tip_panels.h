// Joins the TipManager's operations to the components that fill its panels. A feature registers the
// component, puts it on the root of the slot's template (tips_type.cpp) and binds its method:
//
//   TipPanels::Instance().item.Bind(&ItemTipsScript::InitItemTipUI);
//
// A panel that must tidy up when it is hidden does so in its OnDisable, or through `on_hide`.
#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "ui/framework/tip_manager.h"

template <class... Args>
class TipFill {
 public:
  template <class Panel, class Function>
  void Bind(Function Panel::* method) {
    fill_ = [method](Node& panel, const Args&... args) {
      std::invoke(method, *panel.Require<Panel>(), args...);
    };
  }

  bool IsBound() const { return fill_ != nullptr; }
  void operator()(Node& panel, const Args&... args) const { fill_(panel, args...); }

 private:
  std::function<void(Node&, const Args&...)> fill_;
};

// The arguments are those of the operation, less its Pivot.
struct TipPanels final : SimpleSingleton<TipPanels> {
  using Text = std::string;
  using Ids = std::vector<int>;
  using Hero = TipManager::Hero;

  TipFill<Text, float, bool> error;
  TipFill<Text, Text, Text, float, bool> revert_energy;
  TipFill<Text, Text, float> use_item;
  TipFill<Text, Text, Text, Action, bool> dialog, system_dialog;

  TipFill<Text, Text, Vec2, bool> common;
  TipFill<Text, Text, Vec2> item_text;  // The big common, the family and the bottom-anchored tip.
  TipFill<Text, Text, Vec2> alliance;
  TipFill<Text, Text, Text, Text, Text, Text, Vec2> summon;
  TipFill<Text, Text, Text, Vec2> drop_probability;

  TipFill<std::shared_ptr<ItemData>, Vec2, int, bool, PageTipType> item;
  TipFill<int, Vec2, int> head_item;
  TipFill<Text, Vec2, Action, int> mission_box;
  TipFill<Text, Vec2, bool> bless;  // The flag is always false.

  TipFill<Text, Ids, int, Vec2, bool, Hero> big_skill;
  TipFill<ConfSkill, int, Vec2, bool, Hero> big_skill_of_row;
  TipFill<Text, Ids, int, Vec2, Hero> small_skill;
  TipFill<Text, Text, Ids, int, Vec2, int> monster_skill;
  TipFill<Vec2, ConfTalentGrid, std::shared_ptr<TalentTreeLogic>, bool, bool, bool> talent_info;
  TipFill<Vec2> talent_item;

  TipFill<Vec2, msg::DPelChatMessageInfo> chat;
  TipFill<Vec2> chat_set, chat_emoji, alliance_chat_set;
  TipFill<Vec2, Action, Action, Action> quest_menu, alliance_war_menu;

  // By slot; runs just before a panel that is showing is hidden.
  std::map<int, TipFill<>> on_hide;
};
