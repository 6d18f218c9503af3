// The row templates of a virtual list, and the rows that have left its view and wait for reuse.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

class RowPool {
 public:
  // Hides the node; its name becomes the name of a kind of row.
  void AddTemplate(Ref<Node> node);

  // An active row of that kind under `parent`, if possible the one that last showed `index`. Its
  // components are created ahead, so that a hidden list can fill it.
  // Throws for an unknown kind.
  Ref<Node> Take(std::string_view kind, int index, const Ref<Node>& parent);

  // Makes spares of the rows taken since the last call, except `kept`. False if it is none of them.
  bool Keep(const Ref<Node>& kept);

  // The row stays visible until HideSpares, so one that is taken again at once is not disturbed.
  void GiveBack(const Ref<Node>& row);
  void HideSpares();

 private:
  enum class State { kSpare, kTaken, kShown };

  struct Entry {
    Ref<Node> node;
    std::size_t kind = 0;
    int index = 0;
    State state = State::kSpare;
  };

  Entry* FindSpare(std::size_t kind, int index);

  std::vector<Ref<Node>> templates_;
  std::vector<Entry> entries_;
};
