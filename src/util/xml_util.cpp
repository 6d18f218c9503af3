/*
 * Converts between XML text and XmlElement trees with pugixml, whose types stay out of the header.
 * FromNode and Append each copy a tree recursively, one in each direction. Bad input leaves Parse
 * as std::invalid_argument, the type that XmlUtil::Deserialize catches.
 */
#include "util/xml_util.h"

#include <pugixml.hpp>
#include <sstream>

namespace {

// Reading is recursive, so input must not choose the depth of the stack.
constexpr int kMaxDepth = 64;

XmlElement FromNode(pugi::xml_node node, int depth) {
  if (depth > kMaxDepth) throw std::invalid_argument("the XML is nested too deeply");
  // child_value() is the first piece of text only; later pieces and attributes are dropped.
  XmlElement element{node.name(), node.child_value()};
  for (const pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element) element.children.push_back(FromNode(child, depth + 1));
  }
  return element;
}

void Append(const XmlElement& element, pugi::xml_node parent) {
  pugi::xml_node node = parent.append_child(element.name.c_str());
  if (!element.text.empty()) node.text() = element.text.c_str();
  for (const XmlElement& child : element.children) Append(child, node);
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view xml) {
  pugi::xml_document document;
  // The extra flag keeps whitespace that is an element's sole content, so a string field of spaces
  // survives the round trip.
  const pugi::xml_parse_result result = document.load_buffer(
      xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!result) {
    throw std::invalid_argument(
        fmt::format("bad XML at byte {}: {}", result.offset, result.description()));
  }
  return FromNode(document.document_element(), 0);
}

std::string XmlElement::ToString() const {
  pugi::xml_document document;
  Append(*this, document);
  std::ostringstream out;
  document.save(out, "  ");
  return out.str();
}

void XmlUtil::ThrowBadValue(const XmlElement& element) {
  throw std::invalid_argument(fmt::format("<{}> cannot be \"{}\"", element.name, element.text));
}
