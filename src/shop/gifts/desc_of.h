// The descriptor of a gift offer window, for the classes that pass their own.
#pragma once

#include <stdexcept>

#include "engine/base/format.h"
#include "shop/gifts/gift_windows.h"
#include "shop/gifts/offer_window.h"

namespace gift_windows {

inline const OfferWindowDesc& DescOf(int id) {
  const auto found = Find(id);
  if (!found) throw std::out_of_range(Format("no gift offer window {0}", id));
  return *found;
}

}  // namespace gift_windows
