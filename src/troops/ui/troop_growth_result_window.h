// The results of an evolution and of a conversion: the troop's art on its element's colours, and
// what it has become. Both bring the main theme back on closing, which the animation had stopped.
#pragma once

#include "troops/params.h"
#include "ui/framework/ui_window.h"

// The backgrounds of a troop's growth in its element's colours: its wash, glow and rays, and the
// divider where there is one. The show of the growth stands on them as its result does.
void PaintTroopBackdrop(UIView& view, const TroopData& troop);
// Those backgrounds, and the card art on its five layers; the fifth shows only for a legend unless
// `fifth_always`.
void PaintTroopResultBackdrop(UIView& view, const TroopData& troop, bool fifth_always);

class TroopGrowthResultWindow : public UIWindow {
 public:
  using Param = TroopResultParam;

  bool IsFullScreen() const override { return true; }

 protected:
  explicit TroopGrowthResultWindow(bool fifth_always) : fifth_always_(fifth_always) {}

  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;
  void OnBack() override;

  virtual void initUI() = 0;
  virtual void closeUI() = 0;

  void SetText(std::string_view label, const std::string& text) const;
  // The class icons of `holder` ("Image_Talent1" and "Image_Talent2"), each hidden without a row.
  void ShowClasses(const std::string& holder, const ConfTroops& kind);

  Param param;

 private:
  bool fifth_always_;
};

class Window_TroopEvolutionResult final : public TroopGrowthResultWindow {
 public:
  Window_TroopEvolutionResult() : TroopGrowthResultWindow(false) {}

 private:
  void initUI() override;
  void closeUI() override;
};

class Window_TroopConvertResult final : public TroopGrowthResultWindow {
 public:
  Window_TroopConvertResult() : TroopGrowthResultWindow(true) {}

 private:
  void initUI() override;
  void closeUI() override;
  void setAddTroopProperty();
  void setTroopSkill();
};
