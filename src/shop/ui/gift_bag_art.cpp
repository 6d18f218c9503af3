/*
 * Draws a bag's picture and stars into nodes supplied by the caller. The icon type in the config
 * row selects a still sprite or a model; only that one is loaded, and the other's node is hidden.
 */
#include "shop/ui/gift_bag_art.h"

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_gift_bag.h"
#include "engine/graphics/image.h"
#include "shop/model/shop_gift_model.h"
#include "shop/ui/shop_bodies.h"

namespace {

constexpr int kStillIcon = 1;
constexpr Vec2 kModelPosition{0, -630};

}  // namespace

void ShowGiftBagArt(const DiamondGiftBagInfo& bag, const Ref<Image>& icon, const Ref<Node>& model,
                    Owner owner, RecordUnloadAssetsTable& unload) {
  const ConfGiftBag& row = *bag.ConfGiftBag();
  const bool still = row.iconType == kStillIcon;
  if (still) SetIcon(icon, bag.IconSpriteType(), row.icon, &unload);
  if (!still) ShowBody(model, row.icon, owner, unload, {.scale = 1, .position = kModelPosition});
  icon->GetNode().SetActive(still);
  model->SetActive(!still);
}

void ShowGiftBagStars(const std::vector<Ref<Node>>& stars, int level) {
  // Star i needs level i + 1, so level 3 shows the first three and 0 none.
  for (std::size_t i = 0; i < stars.size(); ++i)
    stars[i]->SetActive(level >= static_cast<int>(i) + 1);
}
