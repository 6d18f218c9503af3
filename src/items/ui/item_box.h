// One line of a cost as an icon with its counts, green when the player has enough and red when not.
//
//   ItemBoxScript::GetItem(row)->Init(cost, ShowTextType::ShowHaveAndNeed);
#pragma once

#include <optional>

#include "assets/record_unload_assets_table.h"
#include "items/model/req_base_data.h"

class GameButton;
class Image;
class Label;

enum class ShowTextType { Hide, ShowHave, ShowHaveAndNeed, ShowNeed, ShowBreakLevelUp };

class ItemBoxScript final : public Component {
 public:
  static Ref<ItemBoxScript> GetItem(Ref<Node> parent);

  void Init(const ReqBaseData& data, ShowTextType type);
  // Only for ShowBreakLevelUp. The owned count is not read again.
  void RefreshData(int needNum, ShowTextType type);

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void ShowTip() const;

  Ref<Image> Slot;
  Ref<Image> Image_Icon;
  Ref<Label> Text_Nums;
  Ref<GameButton> GameButton_Tips;
  std::optional<ReqBaseData> reqBaseData;
  RecordUnloadAssetsTable m_needUnload;
};
