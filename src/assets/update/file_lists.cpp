/*
 * Converts the update's XML lists to and from plain structures with pugixml. Reading passes
 * through one strict root check and one name check, and problems travel as StorageError. The
 * server list and the optional bundle list let that error reach the caller, while the download
 * record catches it, logs it and keeps the entries that can be used. The writers share one routine
 * for entries and print without a declaration, because the root check would refuse a text that
 * starts with one.
 */
#include "assets/update/file_lists.h"

#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "engine/storage/files.h"

namespace {

// Just the length is checked, not which characters the digest consists of.
constexpr size_t kDigestLength = 32;
// Keeps the sum of any list's sizes far from overflow.
constexpr int64_t kLargestSize = int64_t{1} << 40;

[[noreturn]] void Fail(std::string_view reason) {
  throw StorageError(fmt::format("file list: {}", reason));
}

// The returned node is a handle into the document, so the caller owns the document and must keep
// it alive while using the node.
pugi::xml_node LoadRoot(pugi::xml_document& document, std::string_view xml) {
  if (xml.empty()) Fail("it is empty");
  // pugixml's default options drop declarations, comments and doctypes. Keeping them as nodes
  // makes the first child something other than an element when a text starts with one of them, as
  // a web page with a doctype does, and such a text is refused.
  const auto options =
      pugi::parse_default | pugi::parse_declaration | pugi::parse_comments | pugi::parse_doctype;
  const auto result = document.load_buffer(xml.data(), xml.size(), options, pugi::encoding_utf8);
  if (!result) Fail(fmt::format("{} at byte {}", result.description(), result.offset));
  const pugi::xml_node root = document.first_child();
  if (root.type() != pugi::node_element) Fail("it does not begin with its root element");
  return root;
}

// pugixml gives an empty string for an absent attribute, so missing and unsafe names go through
// the same check.
std::string SafeName(const pugi::xml_node& element, const char* attribute) {
  std::string name = element.attribute(attribute).value();
  if (!IsSafeRelativePath(name)) Fail(fmt::format("unsafe or missing {} \"{}\"", attribute, name));
  return name;
}

// The size stays 0 here; ReadServerList() fills it in afterwards.
ListedFile ReadEntry(const pugi::xml_node& element, const char* name_attribute) {
  ListedFile file{SafeName(element, name_attribute), element.attribute("md5").value()};
  if (file.md5.size() != kDigestLength) Fail("no digest for " + file.name);
  return file;
}

std::string Print(const pugi::xml_document& document) {
  std::ostringstream text;
  document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  return std::move(text).str();
}

// The list node is passed by value but is a handle, so the new elements land in the caller's
// document.
void AppendEntries(pugi::xml_node list, const std::vector<ListedFile>& files,
                   const char* name_attribute, RecordSizes sizes) {
  for (const ListedFile& file : files) {
    pugi::xml_node element = list.append_child("file");
    element.append_attribute(name_attribute) = file.name.c_str();
    element.append_attribute("md5") = file.md5.c_str();
    if (sizes == RecordSizes::Written) element.append_attribute("size") = file.size;
  }
}

OptionalBundleList::Asset ReadAsset(const pugi::xml_node& element, bool is_hd) {
  OptionalBundleList::Asset asset{.relativeFile = SafeName(element, "relativeFile"),
                                  .remoteFile = SafeName(element, "remoteFile"),
                                  .is_hd = is_hd};
  for (const pugi::xml_node& bundle : element) asset.bundles.push_back(SafeName(bundle, "ab"));
  return asset;
}

// The digit that is the second character of the group's element name.
char GroupOrder(const pugi::xml_node& group) {
  // One character is used, so a name such as "g12" sorts under '1', and there can be ten different
  // orders at most.
  const std::string_view name = group.name();
  if (name.size() < 2 || name[1] < '0' || name[1] > '9') {
    Fail(fmt::format("group \"{}\" has no order", name));
  }
  return name[1];
}

}  // namespace

// Expects two levels, a root whose first child holds the entries. One bad name or digest rejects
// the whole text, in contrast to ReadDownloadRecord().
std::vector<ListedFile> ReadServerList(std::string_view xml) {
  pugi::xml_document document;
  const pugi::xml_node list = LoadRoot(document, xml).first_child();
  // Neither entries one level too high nor a web page's empty head may pass for a list of no files.
  const bool misplaced = list.attribute("file") || (!list.first_child() && list.next_sibling());
  // A root without children yields a null node, which fails the type test. A single empty list
  // element passes and gives an empty result.
  if (list.type() != pugi::node_element || misplaced) Fail("no list element");

  std::vector<ListedFile> files;
  // Maps a name to its index in files. A repeated name overwrites the earlier entry in place: a,
  // b, a gives two files, with a still first but holding the later data.
  std::map<std::string, size_t> positions;
  for (const pugi::xml_node& element : list) {
    ListedFile file = ReadEntry(element, "file");
    const auto size = ParseNumber<int64_t>(element.attribute("size").value());
    // A missing or unreadable size becomes 1, and so do 0 and negative values; anything above 2^40
    // becomes 2^40.
    file.size = std::clamp<int64_t>(size.value_or(1), 1, kLargestSize);
    // emplace copies the name into the map, so the file is still whole when it is moved
    // afterwards.
    const auto [position, is_new] = positions.emplace(file.name, files.size());
    (is_new ? files.emplace_back() : files[position->second]) = std::move(file);
  }
  return files;
}

std::string WriteServerList(const std::vector<ListedFile>& files) {
  pugi::xml_document document;
  AppendEntries(document.append_child("FileList").append_child("files"), files, "file",
                RecordSizes::Written);
  return Print(document);
}

// The record is flat: entries sit directly under the root. An empty text means no downloads and is
// not logged. Recorded sizes are not read back, so size is 0 in the result.
std::vector<ListedFile> ReadDownloadRecord(std::string_view xml) {
  std::vector<ListedFile> files;
  if (xml.empty()) return files;
  const auto report = [](const StorageError& error) {
    LogError("Damaged record of downloads: {0}", error.what());
  };
  try {
    pugi::xml_document document;
    for (const pugi::xml_node& element : LoadRoot(document, xml)) {
      // The inner handler loses one entry, the outer one the whole text. Of three entries with a
      // digest of 31 characters in the second, the first and third are returned.
      try {
        files.push_back(ReadEntry(element, "filename"));
      } catch (const StorageError& error) {
        report(error);
      }
    }
  } catch (const StorageError& error) {
    report(error);
  }
  return files;
}

std::string WriteDownloadRecord(const std::vector<ListedFile>& files, RecordSizes sizes) {
  pugi::xml_document document;
  AppendEntries(document.append_child("FileList"), files, "filename", sizes);
  return Print(document);
}

// An empty root is a valid list of nothing, and unknown sections beside a known one are skipped.
OptionalBundleList OptionalBundleList::Read(std::string_view xml) {
  pugi::xml_document document;
  const pugi::xml_node root = LoadRoot(document, xml);
  // Any other well-formed text, such as an error page, would pass for a list of nothing.
  if (root.first_child() && !root.child("HD") && !root.child("ADD") && !root.child("fileToMd5")) {
    Fail("no known section");
  }

  OptionalBundleList list;
  // The map sorts by digit, so groups may stand in any order in the text: digits 3, 1, 3 put the
  // bundles of 1 first, then those of both 3s in text order.
  std::map<char, std::vector<std::string>> groups;
  for (const pugi::xml_node& section : root) {
    const std::string_view name = section.name();
    for (const pugi::xml_node& child : section) {
      if (name == "HD") {
        list.assets.push_back(ReadAsset(child, /*is_hd=*/true));
      } else if (name == "fileToMd5") {
        list.digests.push_back(ReadEntry(child, "file"));
      } else if (name == "ADD") {
        std::vector<std::string>& group = groups[GroupOrder(child)];
        for (const pugi::xml_node& element : child) {
          // The reference holds until assets grows again, so the bundles are copied right away. HD
          // assets do not feed the background bundles.
          const Asset& asset = list.assets.emplace_back(ReadAsset(element, /*is_hd=*/false));
          std::ranges::copy(asset.bundles, std::back_inserter(group));
        }
      }
    }
  }
  for (const auto& [order, bundles] : groups) {
    std::ranges::copy(bundles, std::back_inserter(list.background_bundles));
  }
  return list;
}
