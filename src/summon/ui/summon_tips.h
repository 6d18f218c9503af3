// The summon tip: up to three titled sections, such as a pool's rates. Shown by
// TipManager::ShowSummonTip; a section with empty texts takes no room.
#pragma once

#include <string>

#include "engine/scene/node.h"

class Label;

class SummonTipsScript final : public Component {
 public:
  void InitCommonTipUI(const std::string& titleID, const std::string& infoID,
                       const std::string& titleID2, const std::string& infoID2,
                       const std::string& title3, const std::string& info3, Vec2 position);
  void setEffect();

  void Describe(Fields& fields) override;

 private:
  Ref<Label> Text_Name, Text_Info, Text_Name2, Text_Info2, Text_Name3, Text_Info3;
};
