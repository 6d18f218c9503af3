/*
 * Recycles cloned rows instead of destroying them. Take marks a row as taken, Keep settles which
 * taken row stays shown, and HideSpares deactivates those that nobody took again.
 */
#include "engine/controls/row_pool.h"

#include <algorithm>
#include <stdexcept>

void RowPool::AddTemplate(Ref<Node> node) {
  node->SetActive(false);
  templates_.push_back(node);
}

Ref<Node> RowPool::Take(std::string_view name, int index, const Ref<Node>& parent) {
  const auto model = std::ranges::find_if(
      templates_, [name](const Ref<Node>& each) { return each && each->Name() == name; });
  if (model == templates_.end()) {
    throw std::invalid_argument("no row template '" + std::string(name) + "' in " + parent->Path());
  }
  // The template's position serves as the kind; templates are only ever appended, so it stays
  // valid for existing entries.
  const auto kind = static_cast<std::size_t>(model - templates_.begin());
  Entry* entry = FindSpare(kind, index);
  if (!entry) {
    // Entries whose node is gone are dropped only when the pool has to grow.
    std::erase_if(entries_, [](const Entry& each) { return !each.node; });
    entry = &entries_.emplace_back(Entry{(*model)->Clone(parent), kind});
  }
  entry->index = index;
  entry->state = State::kTaken;
  // State and row are settled before activation, because code run by it could grow entries_ and
  // leave the entry pointer dangling.
  const Ref<Node> row = entry->node;
  row->SetActive(true);
  // A hidden list's rows are filled all the same.
  row->CreateAhead();
  return row;
}

bool RowPool::Keep(const Ref<Node>& kept) {
  bool found = false;
  for (Entry& entry : entries_) {
    if (entry.state != State::kTaken) continue;
    // A null row matches nothing, so every taken row becomes a spare and the result is false.
    const bool is_kept = kept && entry.node == kept;
    entry.state = is_kept ? State::kShown : State::kSpare;
    found |= is_kept;
  }
  return found;
}

void RowPool::GiveBack(const Ref<Node>& row) {
  const auto entry = std::ranges::find(entries_, row, &Entry::node);
  if (entry != entries_.end()) entry->state = State::kSpare;
}

void RowPool::HideSpares() {
  // By index, because hiding runs game code.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].state == State::kSpare && entries_[i].node) entries_[i].node->SetActive(false);
  }
}

// Failing the same index, a hidden spare is best: a visible one may be wanted for its own index.
RowPool::Entry* RowPool::FindSpare(std::size_t kind, int index) {
  // Looking for index 5, a spare that last showed 5 wins at once; otherwise the last hidden spare,
  // or else the first visible one.
  Entry* best = nullptr;
  for (Entry& entry : entries_) {
    if (entry.state != State::kSpare || entry.kind != kind || !entry.node) continue;
    if (entry.index == index) return &entry;
    if (!best || !entry.node->IsActive()) best = &entry;
  }
  return best;
}
