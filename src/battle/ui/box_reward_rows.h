// What a row of the raid box list and a row of the tournament's tier list share: the box, the
// marks of the player's own row, and the small reward cells made from the row's four templates.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

class Image;
class Label;

class BoxRewardRow : public Component {
 public:
  // The cells. Each is a copy of its template in the row's grid, and taps to its own tip or window.
  struct TokenUIItem {
    Ref<Node> Go;
    int TokenId = 0;
    int Num = 0;
  };
  struct HeroUIItem {
    Ref<Node> Go;
    int HeroId = 0;
  };
  struct MatetialUIItem {
    Ref<Node> Go;
    int ItemId = 0;
    int Num = 0;
  };
  struct TroopUIItem {
    Ref<Node> Go;
    int TroopId = 0;
  };

  static constexpr int kStars = 5;

  void Describe(Fields& fields) override;

 protected:
  void ClearCells();
  // A cell whose row is missing from its table is made hidden.
  TokenUIItem AddToken(int id, int num);
  HeroUIItem AddHero(int id);
  MatetialUIItem AddMaterial(int id, int num);
  TroopUIItem AddTroop(int id);
  // The box shows, and the player's own marks hide; or the other way round.
  void MarkOwn(bool own, bool hide_box);

  Ref<Image> box;
  Ref<Image> goldBg;
  Ref<Image> boxBg;
  Ref<Label> levelText;
  Ref<Label> tipText;
  Ref<Node> itemScrollView;
  Ref<Node> TroopItem;
  Ref<Node> HeroItem;
  Ref<Node> MatetialItem;
  Ref<Node> TokenItem;
  Ref<Node> animObj;
  Ref<Node> particleObj;

 private:
  Ref<Node> NewCell(const Ref<Node>& cell_template);
};
