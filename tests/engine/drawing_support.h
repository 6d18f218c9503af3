// Small scenes for the tests of drawing, text and layout.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"

// GoogleTest calls this to print a pixel when a check fails. The plus signs turn the 8-bit
// channels into ints, which would otherwise print as characters.
inline void PrintTo(const Pixel& pixel, std::ostream* out) {
  *out << +pixel.r << ' ' << +pixel.g << ' ' << +pixel.b << ' ' << +pixel.a;
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.min.x << ' ' << rect.min.y << " to " << rect.max.x << ' ' << rect.max.y;
}

using Properties = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// Adds a component, set up as a template would.
template <class T>
Ref<T> Attach(Ref<Node> node, Properties properties = {}) {
  const Ref<T> component = node->Add<T>();
  const Fields fields(*component);
  for (const auto& [name, text] : properties) {
    // A misspelt name or a value that does not parse fails the test under the property's name. It
    // cannot be an ASSERT, which needs a function that returns nothing.
    EXPECT_TRUE(fields.Find(name) && fields.Find(name)->Parse(text)) << name;
  }
  return component;
}

// A side of kAuto is left to layout.
inline constexpr float kAuto = -1;

inline Ref<Node> MakeBox(Ref<Node> parent, Vec2 size, Vec2 position = {}) {
  const Ref<Node> node = Node::Create("Box", parent);
  // kAuto is negative, so abs gives a side left to layout a size of 1 to begin with: {kAuto, 50}
  // is placed as 1 by 50, with automatic width.
  node->SetPlacement({.position = position, .size_delta = glm::abs(size)});
  node->SetAutoSize(size.x == kAuto, size.y == kAuto);
  return node;
}

inline Ref<Label> MakeLabel(Ref<Node> parent, Vec2 size, std::string_view text,
                            Properties properties = {}) {
  const Ref<Label> label = Attach<Label>(MakeBox(parent, size), properties);
  label->SetText(text);
  return label;
}
