// Turns a four-star troop into a legend of its element: the player picks the legend, compares the
// two (the legend new, or at its best), and pays food, iron and items. Conversions cool down.
#pragma once

#include "troops/ui/troop_growth_window.h"

class GameButton;
class Toggle;

class Window_TroopConvertScript final : public TroopGrowthWindow {
 public:
  using Param = TroopParam;

  static constexpr char colorGreenCode[] = "<color=#ADFF31>{}</color>";
  static constexpr char colorRedCode[] = "<color=#F65356>{}</color>";

  Window_TroopConvertScript();

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;

  void setData();
  void SetConvertToTroopData(TroopPtr target);
  void InitTroopTransTime();
  void UpdateTroopTransTime();
  void initUI();
  void initTok();
  void initTroopList();
  void UpdateTroopItemInfo(int index, Ref<Node> item);
  void ClickTroopItem(const TroopPtr& troop);
  void setConvertToTroopProperty();
  void setCost(const TroopData& target);
  void setToBeConvertTroopProperty();
  void OnShowMaxLevelData(bool on);
  int ShownGrade() const;

  void OnBuffClick(const char* title, const char* info, const std::string& row);
  void onHandleTalentSkill();
  void onHandleTroopSkill();
  void OnConvertClick();
  void sendTroopConvert();
  void RefreshButton();

  Param param;
  TroopList legendTroopDatas;
  int64_t haveFoodTok = 0;
  int64_t haveIronTok = 0;
  int64_t haveItemTok = 0;
  int64_t costFoodTok = 0;
  int64_t costIronTok = 0;
  int64_t costItemTok = 0;
  bool hasCost = false;  // The chosen legend has a price in the table.
  bool isShowMaxLevelData = false;
  Ref<GameButton> GameButton_Convert;
  Ref<Toggle> Toggle_ShowMaxLevelData;
};
