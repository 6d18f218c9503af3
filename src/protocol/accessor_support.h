// What the generated accessors need. Every topic header includes this; nothing else should.
#pragma once

#include <initializer_list>
#include <iterator>
#include <string_view>

#include "engine/base/ptr.h"
#include "protocol/messages_fwd.h"

namespace msg {

// Goes through a copy, because `values` may be a view of `list` itself.
template <class List, class Range>
void AssignList(List& list, const Range& values) {
  list = List(std::begin(values), std::end(values));
}

}  // namespace msg
