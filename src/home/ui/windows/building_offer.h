// What the construction list and the conversion window share: a list of buildings on offer, under
// the player's food and iron.
#pragma once

#include <optional>
#include <string>

#include "home/model/exchange.h"
#include "ui/framework/ui_window.h"

class Image;
class Label;
class ScrollViewLoop;
class StoreCounter;
struct ConfBuilding;

class BuildingOfferRow : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  struct Offer {
    const ConfBuilding& building;
    ResourcePrice price;
    int seconds = 0;
    std::optional<std::string> lock_reason;  // Takes the place of the description and the price.
  };

  void Show(const Offer& offer);
  // A locked row is grey, and a tap on it says why instead.
  virtual void onhandleClick() = 0;

  Ref<Label> Text_TokNum;

 private:
  void OnCreate() final;
  void OnDisable() final;
  void TellLockReason();

  Ref<Image> Image_BuildIcon;
  Ref<Label> Text_BuildName;
  Ref<Label> Text_UpgradeTime;
  Ref<Image> Image_Tok;
  Ref<Label> Text_Info;
  Ref<Node> Image_Lock;
  Ref<Node> Rect_BuildTok;
  std::string lock_reason_;
  RecordUnloadAssetsTable m_needToUnload;
};

class BuildingOfferWindow : public UIWindow {
 protected:
  void OnInit() override;
  void OnOpen() override;

  Ref<ScrollViewLoop> list_;

 private:
  void refreshTok();

  Ref<StoreCounter> food_;
  Ref<StoreCounter> iron_;
};
