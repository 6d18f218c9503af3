/*
 * Sorts artifact lists for display and for choosing evolution material. SortArtifacts works out
 * the keys of each artifact once, sorts these entries with Compare and copies the pointers back in
 * the new order. SortEvolveCandidates needs only plain fields and sorts the pointers directly. The
 * lists must hold no null pointers.
 */
#include "artifacts/model/artifact_sort.h"

#include <algorithm>
#include <compare>
#include <tuple>

#include "config/tables/conf_artifacts.h"
#include "util/collation.h"

namespace {

// An artifact with the keys that are too dear to work out for every comparison.
struct Entry {
  ArtifactPtr artifact;
  int team;
  int power;
  int relation;
  // The collation key, not the text that the player sees.
  std::string name;
};

Entry EntryOf(const ArtifactPtr& artifact) {
  // An artifact without a row counts as relation 0.
  const int relation = artifact->ConfArtifacts ? artifact->ConfArtifacts->relation : 0;
  return {artifact, ArtifactData::TeamSort(*artifact), artifact->Power(), relation,
          CollationKey(artifact->Name())};
}

std::weak_ordering Compare(const Entry& a, const Entry& b, ArtifactSortType type) {
  if (const auto by_team = a.team <=> b.team; by_team != 0) return by_team;
  // The operands are swapped to put the higher power first: for 900 against 700, 700 <=> 900 is
  // less, so the 900 leads.
  const auto stronger = b.power <=> a.power;
  const auto by_element = a.relation <=> b.relation;
  const auto by_name = a.name <=> b.name;
  switch (type) {
    case ArtifactSortType::Power:
      if (stronger != 0) return stronger;
      return by_element != 0 ? by_element : by_name;
    case ArtifactSortType::Element:
      if (by_element != 0) return by_element;
      return stronger != 0 ? stronger : by_name;
    case ArtifactSortType::Name: return by_name != 0 ? by_name : stronger;
  }
  // Reached only by a value outside the enum; such artifacts tie within their team and keep their
  // order.
  return std::weak_ordering::equivalent;
}

}  // namespace

ArtifactList SortArtifacts(ArtifactList artifacts, ArtifactSortType type) {
  std::vector<Entry> entries;
  entries.reserve(artifacts.size());
  for (const ArtifactPtr& artifact : artifacts) entries.push_back(EntryOf(artifact));
  std::ranges::stable_sort(
      entries, [type](const Entry& a, const Entry& b) { return Compare(a, b, type) < 0; });
  for (std::size_t i = 0; i < entries.size(); ++i) artifacts[i] = entries[i].artifact;
  return artifacts;
}

ArtifactList SortEvolveCandidates(ArtifactList artifacts, int target_sn) {
  const auto before = [target_sn](const ArtifactPtr& a, const ArtifactPtr& b) {
    if (a->Sn == b->Sn) {
      // False sorts before true, so the lock decides only between equal rank and level, with the
      // unlocked one first.
      return std::tuple(a->Rank, a->Level, a->Locked) < std::tuple(b->Rank, b->Level, b->Locked);
    }
    // The sns differ here, so at most one is the target. With target 30, the sns 50, 30, 40 become
    // 30, 50, 40.
    if (a->Sn == target_sn || b->Sn == target_sn) return a->Sn == target_sn;
    return a->Sn > b->Sn;
  };
  std::ranges::stable_sort(artifacts, before);
  return artifacts;
}
