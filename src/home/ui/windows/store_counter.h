// The player's food or iron against its storage, at the top of the city's full-screen windows. A
// tap explains it. Its window decides when it changes.
#pragma once

#include <cstdint>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

class Label;
class Slider;

class StoreCounter final : public Component {
 public:
  // Shows what the player holds, in short form.
  void Refresh();
  // The same to the unit. The bar stays.
  void ShowInFull();
  // Counts on from what it shows, while a harvest lands.
  void Add(int amount);

  void Describe(Fields& fields) override;

 private:
  enum class Resource { kFood, kIron };

  void OnCreate() override;
  int64_t Held() const;
  int64_t Capacity() const;
  void Show(int64_t amount);
  void ShowTip();

  Resource resource_ = Resource::kFood;
  Vec2 tip_offset_{0, -0.8F};
  Ref<Label> amount_;
  Ref<Slider> bar_;
  int64_t shown_ = 0;
};
