/*
 * Turns XML text into a tree of Markup elements and writes such a tree back as XML. ParseMarkup
 * lets pugixml build its document, then one Converter walks it in document order, copying tags and
 * attributes and giving each element a "file:line" place. Faults found by either of them surface
 * as a ContentError that starts with that place. WriteMarkup can store the places in a reserved
 * attribute, which a later parse takes out again, so line numbers survive a round trip.
 */
#include "engine/template/markup.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

namespace {

constexpr std::string_view kPlaceAttribute = "_place";
// Deeper than any real document, and shallow enough for every recursive walk of the tree.
constexpr int kMaxDepth = 100;

class Converter {
 public:
  Converter(std::string_view text, std::string_view file) : text_(text), file_(file) {}

  // Offsets must not decrease from call to call; a walk in document order satisfies that.
  std::string PlaceAt(std::ptrdiff_t offset) {
    // The clamp keeps the range valid: an offset before the counted part, or a negative one, adds
    // no lines, and one past the end stops there. Counting resumes where the last call stopped, so
    // a whole walk reads the text once.
    const size_t end = std::clamp<std::ptrdiff_t>(offset, counted_, text_.size());
    line_ += std::count(text_.begin() + counted_, text_.begin() + end, '\n');
    counted_ = end;
    return fmt::format("{}:{}", file_, line_);
  }

  Markup Convert(const pugi::xml_node& node, int depth) {
    Markup element{.tag = node.name(), .place = PlaceAt(node.offset_debug())};
    // parse_default drops comments and blank text, so what is left besides elements is text or
    // CDATA.
    if (node.type() != pugi::node_element) element.Fail("text belongs in an attribute");
    // The root has depth 0, so depth 100 still passes and 101 throws, which also ends the
    // recursion.
    if (depth > kMaxDepth) element.Fail("elements are nested too deeply");
    for (const pugi::xml_attribute& attribute : node.attributes()) {
      // pugixml keeps repeated attributes, while Find would only see the first of them.
      if (element.Find(attribute.name())) {
        element.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
      }
      element.attributes.push_back({attribute.name(), attribute.value()});
    }
    // Taking the attribute out keeps it from reaching later code as an unknown property. The
    // faults above still name the line in this text.
    if (auto original = element.Take(kPlaceAttribute)) element.place = std::move(*original);
    for (const pugi::xml_node& child : node) element.children.push_back(Convert(child, depth + 1));
    return element;
  }

 private:
  std::string_view text_;
  std::string_view file_;
  size_t counted_ = 0;
  std::ptrdiff_t line_ = 1;
};

void WriteAttribute(std::string_view name, std::string_view value, std::string& out) {
  out.append(" ").append(name).append("=\"");
  for (const char c : value) {
    // A raw quote would end the value, and the parser would turn a raw line break into a blank. As
    // a number, '&' becomes &#38; and a line break &#10;, and both come back unchanged.
    if (c == '&' || c == '<' || c == '"' || c == '\n') {
      out += fmt::format("&#{};", int{c});
    } else {
      out += c;
    }
  }
  out += '"';
}

void WriteElement(const Markup& element, bool keep_places, size_t depth, std::string& out) {
  out.append(depth, ' ').append("<").append(element.tag);
  for (const auto& [name, value] : element.attributes) WriteAttribute(name, value, out);
  if (keep_places) WriteAttribute(kPlaceAttribute, element.place, out);
  if (element.children.empty()) {
    out += "/>\n";
    return;
  }
  out += ">\n";
  for (const Markup& child : element.children) WriteElement(child, keep_places, depth + 1, out);
  out.append(depth, ' ').append("</").append(element.tag).append(">\n");
}

}  // namespace

ContentError::ContentError(std::string_view place, std::string_view message)
    : std::runtime_error(fmt::format("{}: {}", place, message)) {}

const std::string* Markup::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

std::string_view Markup::Get(std::string_view name) const {
  const std::string* value = Find(name);
  return value ? std::string_view(*value) : std::string_view();
}

const std::string& Markup::Require(std::string_view name) const {
  const std::string* value = Find(name);
  // Fail throws, so the line below is reached only with a value.
  if (!value || value->empty()) Fail(fmt::format("<{}> needs \"{}\"", tag, name));
  return *value;
}

void Markup::Set(std::string_view name, std::string value) {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  if (found == attributes.end()) {
    attributes.push_back({std::string(name), std::move(value)});
  } else {
    found->value = std::move(value);
  }
}

std::optional<std::string> Markup::Take(std::string_view name) {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  if (found == attributes.end()) return std::nullopt;
  // The value is moved out first, because erasing shifts the later attributes down over it.
  std::string value = std::move(found->value);
  attributes.erase(found);
  return value;
}

void Markup::Fail(std::string_view message) const { throw ContentError(place, message); }

Markup ParseMarkup(std::string_view text, std::string_view file) {
  pugi::xml_document document;
  const pugi::xml_parse_result result =
      document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  Converter converter(text, file);
  if (!result) throw ContentError(converter.PlaceAt(result.offset), result.description());
  Markup root = converter.Convert(document.first_child(), 0);
  // pugixml accepts several roots. This runs after the whole first root is converted, so the
  // offset still rises.
  if (const pugi::xml_node extra = document.first_child().next_sibling()) {
    throw ContentError(converter.PlaceAt(extra.offset_debug()), "a file has one root element");
  }
  return root;
}

std::string WriteMarkup(const Markup& root, bool keep_places) {
  std::string out;
  WriteElement(root, keep_places, 0, out);
  return out;
}
