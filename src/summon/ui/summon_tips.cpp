/*
 * Fills the summon tip and places it on screen. InitCommonTipUI is the entry and runs in a fixed
 * order: the pop effect starts, the six labels get their texts, then the node is moved and laid
 * out.
 */
#include "summon/ui/summon_tips.h"

#include "engine/layout/layout.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "script/hot_fix.h"
#include "ui/widgets/tips/common_tips.h"

void SummonTipsScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Text_Name", Text_Name);
  fields("Text_Info", Text_Info);
  fields("Text_Name2", Text_Name2);
  fields("Text_Info2", Text_Info2);
  fields("Text_Name3", Text_Name3);
  fields("Text_Info3", Text_Info3);
}

void SummonTipsScript::setEffect() {
  HOTFIX(this);
  PlayTipPop(GetNode());
}

// The strings go to the labels exactly as given; nothing here looks up a text by key.
void SummonTipsScript::InitCommonTipUI(const std::string& titleID, const std::string& infoID,
                                       const std::string& titleID2, const std::string& infoID2,
                                       const std::string& title3, const std::string& info3,
                                       Vec2 position) {
  HOTFIX(this, titleID, infoID, titleID2, infoID2, title3, info3, position);
  setEffect();
  const std::pair<Ref<Label>, const std::string*> parts[] = {
      {Text_Name, &titleID},  {Text_Info, &infoID},  {Text_Name2, &titleID2},
      {Text_Info2, &infoID2}, {Text_Name3, &title3}, {Text_Info3, &info3}};
  for (const auto& [label, text] : parts) {
    label->SetText(*text);
    // The first title always shows, so that a tip is never without a heading.
    label->GetNode().SetActive(label == Text_Name || !text->empty());
  }
  GetNode().SetWorldPosition(position);
  // Runs last, because the texts and the hidden labels change the sizes that the layout works
  // from.
  RebuildLayoutNow(GetNode());
}
