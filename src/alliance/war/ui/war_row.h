// What the war's rows, icons and tokens have in common: their lists switch them on and off.
#pragma once

#include "engine/scene/component.h"

class WarRow : public Component {
 public:
  void Show();
  void Hide();
};
