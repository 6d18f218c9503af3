// The tower blesses that the player has picked, a row each. Shown by TipManager::ShowBTBlessTip.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

class Image;
class Label;

class RadodivTipBlessItemScript final : public Component {
 public:
  void SetItemData(int itemIndex, int skillId);
  void Describe(Fields& fields) override;

 private:
  Ref<Image> blessImage;
  Ref<Label> desc;
};

class BTBlessTipsScript final : public Component {
 public:
  void InitBTBlessTipUI(const std::string& titleID, Vec2 position, bool istask);
  // Fits the tip to its rows.
  void ResetHeight();
  void ClearItem();
  void Describe(Fields& fields) override;

 private:
  void FillRows();

  Ref<Label> Text_Name;
  Ref<Node> BlessItem;
  Ref<Node> Rect_BlessContent;
  Ref<Node> subRect;
  std::vector<Ref<RadodivTipBlessItemScript>> rows_;
};
