// Records with fields() to XML and back: an element for each field, and an <item> for each element
// of a vector. A record names its root element in `kXmlName`. A failure is logged and gives
// nothing.
#pragma once

#include <istream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/log_util.h"
#include "engine/base/numeric.h"
#include "util/fields.h"

// One element without attributes. Text and children are kept apart, so ToString writes the text
// ahead of the children wherever it stood in the source.
struct XmlElement {
  // Throws std::invalid_argument.
  static XmlElement Parse(std::string_view xml);
  std::string ToString() const;

  std::string name;
  std::string text;
  std::vector<XmlElement> children;
};

class XmlUtil {
 public:
  template <HasFields T>
  static std::string Serializer(const T& record) {
    return Write(T::kXmlName, record).ToString();
  }

  // A field without an element keeps its default.
  template <HasFields T>
  static std::optional<T> Deserialize(std::string_view xml) {
    // Parse, the check of the root's name and ThrowBadValue all throw std::invalid_argument, and
    // no other type is caught here. The record is local, so a failure halfway never hands out a
    // partly filled one.
    try {
      const XmlElement root = XmlElement::Parse(xml);
      if (root.name != T::kXmlName) throw std::invalid_argument("unexpected <" + root.name + ">");
      T record{};
      Read(root, record);
      return record;
    } catch (const std::invalid_argument& error) {
      LogUtil::LogError(error.what());
      return std::nullopt;
    }
  }

  template <HasFields T>
  static std::optional<T> Deserialize(std::istream& stream) {
    // Reads the stream from its current position to its end before parsing.
    return Deserialize<T>(std::string(std::istreambuf_iterator<char>(stream), {}));
  }

 private:
  template <typename T>
  static XmlElement Write(std::string_view name, const T& value) {
    XmlElement element{std::string(name)};
    if constexpr (HasFields<T>) {
      ForEachField(value, [&]<typename F>(std::string_view field_name, const F& field) {
        // An empty optional writes no element, and Read creates the value only on meeting one, so
        // absence survives the round trip.
        if constexpr (OptionalType<F>) {
          if (field) element.children.push_back(Write(field_name, *field));
        } else {
          element.children.push_back(Write(field_name, field));
        }
      });
    } else if constexpr (VectorType<T>) {
      for (const auto& item : value) element.children.push_back(Write("item", item));
    } else if constexpr (std::is_enum_v<T>) {
      element.text = std::to_string(static_cast<int>(value));
    } else {
      // A bool ends up here as well, and fmt writes it as true or false, the two words that Read
      // accepts.
      element.text = fmt::format("{}", value);
    }
    return element;
  }

  // Mirrors Write, so a type given a new form in one needs it in the other.
  template <typename T>
  static void Read(const XmlElement& element, T& value) {
    if constexpr (HasFields<T>) {
      ForEachField(value, [&](std::string_view name, auto& field) {
        // Children may come in any order, and unknown ones are ignored. The search does not stop
        // at a match, so of two elements for a number the last wins.
        for (const XmlElement& child : element.children) {
          if (child.name == name) Read(child, field);
        }
      });
    } else if constexpr (VectorType<T>) {
      // Clearing drops default items, which would otherwise precede those read. Each child becomes
      // an item, whatever its name.
      value.clear();
      for (const XmlElement& child : element.children) Read(child, value.emplace_back());
    } else if constexpr (OptionalType<T>) {
      Read(element, value.emplace());
    } else if constexpr (std::is_same_v<T, std::string>) {
      value = element.text;
    } else if constexpr (std::is_same_v<T, bool>) {
      if (element.text != "true" && element.text != "false") ThrowBadValue(element);
      value = element.text == "true";
    } else {
      // Enums travel as their int value, so renumbering an enumerator changes the meaning of XML
      // already written.
      const auto number = ParseNumber<std::conditional_t<std::is_enum_v<T>, int, T>>(element.text);
      if (!number) ThrowBadValue(element);
      value = static_cast<T>(*number);
    }
  }

  [[noreturn]] static void ThrowBadValue(const XmlElement& element);
};
