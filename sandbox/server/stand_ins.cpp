#include "sandbox/server/stand_ins.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "config/tables/conf_head_photo.h"
#include "player/model/avatar_info.h"
#include "protocol/battle.pb.h"
#include "protocol/heroes.pb.h"
#include "protocol/social.pb.h"
#include "sandbox/server/rules/sample_names.h"
#include "sandbox/server/units.h"

namespace sandbox {

namespace {

constexpr int kFallbackHead = 201;  // When the table offers no other.

// Each made-up player whom the sandbox and the sample rows name, under a head that no other of
// them wears: a name hashed into some thirty heads would give two of them one face. None wears one
// of the heads that a newcomer chooses from, or a player would meet their own face under a rival's
// name.
constexpr std::pair<std::string_view, int> kHeads[] = {
    // The rankings' rivals.
    {"Aldric Stormbane", 224},
    {"Bryn Ironsong", 207},
    {"Edric the Bold", 217},
    {"Rowena", 211},
    {"Maelis", 214},
    {"Tamsin", 216},
    // The members of the sample alliances, and those who apply to the player's.
    {"Aldric", 212},
    {"Brenna", 236},
    {"Moira", 215},
    {"Tobin", 219},
    {"Ysolde", 213},
    {"Garrick", 225},
    {"Cedric", 237},
    {"Dagna", 226},
    // The alliance the war matches.
    {"Corvin", 229},
    {"Hespera", 223},
    {"Marek", 231},
    {"Ilsa", 221},
    {"Dunstan", 227},
    // The arena's rivals and the outposts' keeper.
    {"Osric", 218},
    {"Halvard", 208},
    {"Wulfric", 232},
    // The rivals of the mines.
    {"Brannoc", 228},
    {"<color=#ffd700>Rosalind</color>", 222},
    {"#Edda", 233},
    {"Oswin the Tall and Broad", 220},
    {"Wendeline", 234},
    {"Corwen", 235},
    {"Ysolde of Farhollow", 230},
};

bool SameLetters(std::string_view a, std::string_view b) {
  const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

// The first naming offers the heads that follow the table's first row.
constexpr size_t kStartingHeads = 6;

bool IsStartingHead(const ConfHeadPhoto& row) {
  const auto rows = ConfHeadPhoto::array();
  for (size_t i = 1; i <= kStartingHeads && i < rows.size(); ++i) {
    if (rows[i].sn == row.sn) return true;
  }
  return false;
}

// A head that someone else may wear: neither one that a newcomer chooses from nor the portrait of
// a famous player.
bool IsPlainHead(const ConfHeadPhoto& row) {
  return row.type == HeadPhotoType::kHead && row.defaultIcon == 0 &&
         row.imageType == HeadType::kNormal && !IsStartingHead(row);
}

}  // namespace

int StandInHead(std::string_view name) {
  for (const auto& [known, sn] : kHeads) {
    if (known != name) continue;
    if (const Ptr<const ConfHeadPhoto> row = ConfHeadPhoto::Get(sn); row && IsPlainHead(*row))
      return sn;
  }
  std::vector<int> heads;
  for (const ConfHeadPhoto& row : ConfHeadPhoto::array()) {
    if (IsPlainHead(row)) heads.push_back(row.sn);
  }
  if (heads.empty()) return kFallbackHead;
  unsigned hash = 2166136261U;  // FNV-1a, so that a name keeps its head from run to run.
  for (const unsigned char c : name) hash = (hash ^ c) * 16777619U;
  return heads[hash % heads.size()];
}

bool IsStandInName(std::string_view name) {
  const auto matches = [&](std::string_view known) { return SameLetters(known, name); };
  return std::ranges::any_of(kHeads, [&](const auto& known) { return matches(known.first); }) ||
         std::ranges::any_of(kStandInByNames,
                             [&](const SampleText& known) { return matches(known.german); });
}

void AddStandInTeam(int64_t id, int level, msg::DPlayerInfo& info) {
  constexpr int kFirstHero = 3101;
  constexpr int kElements = 5;
  constexpr int kLevelCap = 20;  // That of their first rank.
  for (int i = 0; i < kElements; ++i) {
    msg::DHero hero = NewHero(kFirstHero + 100 * i);
    hero.setId(-(id * kElements + i));
    hero.setLevel(std::clamp(level / 2 + i, 1, kLevelCap));
    msg::DMatchHero& match = info.addHeros();
    match.setHero(hero);
    match.setPosition(i + 1);
    match.setTroopSn(0);
    match.setTroopLevel(1);
  }
}

}  // namespace sandbox
