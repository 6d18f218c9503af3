/*
 * Compares what each row of the Sell table shows, in pictures, counts, stars and English texts,
 * with what its drop pays. The tables are loaded and indexed once; then Check works out the
 * payment of one row and keeps it in members that the later checks read, so that step has to come
 * first. A mismatch throws and thereby ends the check of that row, so a row reports its first
 * fault only. CheckOffers runs each row separately.
 */
#include "tools/packer/offer_check.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "config/csv.h"
#include "tools/packer/sources.h"

namespace {

namespace fs = std::filesystem;

// The starter offers show a poster of pictures and no list of rewards: each thing that their
// purchase pays needs a picture of its own.
constexpr int kStarterKind = 1;
// The shop's feature gifts tell in itemDesc3 what each thing they pay is good for, which may name
// what it buys rather than what the gift pays.
constexpr int kFeatureGiftKind = 104;

// The rows of one table, from every file of its name.
class Rows {
 public:
  // Refers to a row together with its file, because the position of a column comes from that
  // file's header. A column that the header lacks reads as empty; a row is expected to have a cell
  // for each column of its header.
  struct Row {
    std::string_view Cell(std::string_view column) const {
      const auto& header = file->header.cells;
      const auto found = std::ranges::find(header, column);
      return found == header.end() ? std::string_view() : row->cells[found - header.begin()];
    }
    std::string Where() const { return file->name; }

    const CsvFile* file = nullptr;
    const CsvRow* row = nullptr;
  };

  Rows(const fs::path& root, const std::string& folder, std::string_view table) {
    for (const SourceFile& source : ListSources(root, folder, ".csv")) {
      // An empty table name takes every file in the folder, as is done for the texts.
      if (!table.empty() && source.path.stem() != table) continue;
      files_.push_back(ParseCsv(source.Read(), source.label));
    }
    for (const CsvFile& file : files_) {
      for (const CsvRow& row : file.rows) {
        // Rows without cells are left out, so users of All() may call front() on the cells.
        if (!row.cells.empty()) rows_.push_back({&file, &row});
      }
    }
  }

  const std::vector<Row>& All() const { return rows_; }
  std::optional<Row> Find(std::string_view key) const {
    // The first column is the key and is compared as text, so "07" does not find "7". The first
    // match wins.
    const auto found = std::ranges::find_if(rows_, [&](const Row& row) {
      return !row.row->cells.empty() && row.row->cells.front() == key;
    });
    return found == rows_.end() ? std::nullopt : std::optional(*found);
  }

 private:
  // A copy of this object would have rows that still point into the original's files.
  std::deque<CsvFile> files_;  // Rows point into them.
  std::vector<Row> rows_;
};

// Empty parts are kept, "a||b" gives three, because parallel lists are matched by position. Only
// an empty list has no parts. The parts are views into the given text.
std::vector<std::string_view> Split(std::string_view list) {
  std::vector<std::string_view> parts;
  if (list.empty()) return parts;
  for (size_t start = 0;;) {
    const size_t bar = list.find('|', start);
    parts.push_back(list.substr(start, bar - start));
    if (bar == std::string_view::npos) return parts;
    start = bar + 1;
  }
}

std::optional<int64_t> Number(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be a number: "12x" is refused, not read as 12.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

int64_t NumberOr0(std::string_view text) { return Number(text).value_or(0); }

// Changes ASCII letters only, which leaves the bytes of longer UTF-8 characters intact.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// The text with the thousands marks of its numbers taken out: "1,200 gems" reads "1200 gems".
std::string WithoutThousandsMarks(std::string text) {
  const auto digit = [&](size_t at) {
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
  };
  for (size_t at = 1; at < text.size(); ++at) {
    // A mark needs a digit before it and exactly three behind it: "1,200,000" becomes 1200000,
    // while "1,2345" keeps its comma.
    if (text[at] == ',' && digit(at - 1) && digit(at + 1) && digit(at + 2) && digit(at + 3) &&
        !digit(at + 4)) {
      text.erase(at, 1);
    }
  }
  return text;
}

// What a purchase pays, as the offer windows show it.
struct Paid {
  // An amount is stored only when it is above 0, so a missing key means that the drop does not pay
  // it.
  std::map<std::string, int64_t, std::less<>> tokens;  // "gems", "food", "iron", ...
  std::map<int64_t, int64_t> items, heroes, troops;
};

// A thing that a picture or a line stands for.
struct Good {
  enum class Kind { kToken, kItem, kHero } kind;
  std::string token;
  int64_t id = 0;  // 0 for any hero.
};

class OfferCheck {
 public:
  explicit OfferCheck(const fs::path& root)
      : drops_(root, "content/tables", "Drops"),
        items_(root, "content/tables", "Item"),
        heroes_(root, "content/tables", "Hero") {
    const Rows texts(root, "content/text", "");
    // The texts are copied, since the table is gone after the constructor. If a key occurs twice,
    // the later row wins.
    for (const Rows::Row& text : texts.All())
      texts_[std::string(text.row->cells.front())] = std::string(text.Cell("English"));
    for (const Rows::Row& item : items_.All()) {
      const int64_t sn = NumberOr0(item.row->cells.front());
      item_icons_[std::string(item.Cell("icon"))] = sn;
      // In lower case, because CheckLine searches a text in lower case.
      const std::string name = Lower(English(item.Cell("name")));
      // An empty name would be found in every text, and the search in CheckLine would never end.
      if (!name.empty()) item_names_.emplace_back(name, sn);
    }
    // The longest first, so that "hero token" is read before "hero".
    std::ranges::sort(item_names_,
                      [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
  }

  void Check(const Rows::Row& sell) {
    const std::string_view drop_sn = sell.Cell("dropId");
    // A row without a drop promises nothing that could be checked.
    if (drop_sn.empty() || drop_sn == "0") return;
    const auto drop = drops_.Find(drop_sn);
    if (!drop) Fail(sell, fmt::format("dropId: {} is no drop", drop_sn));
    // Set before Pay runs, because its messages quote the drop.
    drop_ = std::string(drop_sn);
    paid_ = Pay(sell, *drop);
    CheckPictures(sell);
    if (NumberOr0(sell.Cell("type")) == kStarterKind) CheckAllPictured(sell);
    // The hero figure of an offer's stage is a hero that buying it pays.
    if (const int64_t hero = NumberOr0(sell.Cell("bgHumanId"));
        hero != 0 && !paid_.heroes.contains(hero)) {
      Fail(sell, fmt::format("bgHumanId: shows hero {}, which drop {} does not pay", hero, drop_));
    }
    const bool tells_uses = NumberOr0(sell.Cell("type")) == kFeatureGiftKind;
    for (const char* column :
         {"name", "desc", "itemDesc", "itemDesc2", "itemDesc3", "ribbonDesc", "dalySRewardTitle"}) {
      // The text may speak of things that the drop does not pay, so comparing it would refuse good
      // offers.
      if (tells_uses && std::string_view(column) == "itemDesc3") continue;
      for (const std::string_view key : Split(sell.Cell(column))) {
        // A number is a count and not a key; the counts of itemDesc are compared in CheckPictures.
        if (!Number(key)) CheckLine(sell, column, key);
      }
    }
  }

 private:
  [[noreturn]] void Fail(const Rows::Row& sell, const std::string& why) const {
    // The place is that of the Sell row, even when the message is about its drop.
    throw CsvError(sell.Where(), sell.row->line, why);
  }

  std::string English(std::string_view key) const {
    const auto found = texts_.find(std::string(key));
    // An unknown key gives an empty text, which CheckLine passes over.
    return found == texts_.end() ? std::string() : found->second;
  }

  // The windows show the largest amount of each kind, the fixed items, heroes and troops, and
  // nothing drawn at random: a drop that pays otherwise cannot be what they show.
  Paid Pay(const Rows::Row& sell, const Rows::Row& drop) const {
    Paid paid;
    const std::pair<const char*, const char*> ranges[] = {{"gem", "gems"},
                                                          {"food", "food"},
                                                          {"iron", "iron"},
                                                          {"farmer", "recruits"},
                                                          {"aetherOre", "ore"}};
    for (const auto& [column, token] : ranges) {
      // The columns are named in pairs, such as "gemMin" and "gemMax". A drop with 5 and 10 there
      // is refused, and one with 5 and 5 pays 5.
      const int64_t low = NumberOr0(drop.Cell(std::string(column) + "Min"));
      const int64_t high = NumberOr0(drop.Cell(std::string(column) + "Max"));
      if (low != high) {
        Fail(sell, fmt::format("drop {} pays {} to {} {}, and its offer shows {}", drop_, low, high,
                               token, high));
      }
      if (high > 0) paid.tokens[token] = high;
    }
    if (const int64_t exp = NumberOr0(drop.Cell("exp")); exp > 0) paid.tokens["exp"] = exp;
    const auto zip = [&](const char* ids, const char* counts, std::map<int64_t, int64_t>& into) {
      const auto sns = Split(drop.Cell(ids));
      const auto amounts = Split(drop.Cell(counts));
      // Ids that repeat are added up, and an id without an amount counts once: "101|102|101" with
      // "5|1" pays 6 of 101 and 1 of 102.
      for (size_t i = 0; i < sns.size(); ++i)
        into[NumberOr0(sns[i])] += i < amounts.size() ? NumberOr0(amounts[i]) : 1;
    };
    zip("sureItem", "itemNum", paid.items);
    zip("sureHero", "sureHeroNum", paid.heroes);
    zip("sureTroop", "sureTroopNum", paid.troops);
    for (const char* random :
         {"item1DropID", "item2DropID", "item3DropID", "item4DropID", "item5DropID", "heroDropID",
          "troopDropID", "artifactDropID", "activeDropID", "sureArtifact"}) {
      // A list such as "3|4" is not a number and would read as 0, so its length is tested as well.
      if (NumberOr0(drop.Cell(random)) != 0 || Split(drop.Cell(random)).size() > 1)
        Fail(sell, fmt::format("drop {} pays by {}, which its offer cannot show", drop_, random));
    }
    return paid;
  }

  std::optional<Good> Picture(std::string_view entry) const {
    // Only the part behind the last slash counts; without a slash, rfind gives npos and adding 1
    // makes it 0, the whole entry.
    const std::string name(entry.substr(entry.rfind('/') + 1));
    // Items come first: an item's icon may have "gem" or "hero" in its name, and the loose tests
    // below would take it for the wrong thing.
    if (const auto item = item_icons_.find(name); item != item_icons_.end())
      return Good{Good::Kind::kItem, {}, item->second};
    const std::pair<const char*, const char*> tokens[] = {{"icon_resource_food", "food"},
                                                          {"icon_resource_iron", "iron"},
                                                          {"icon_resource_ore", "ore"},
                                                          {"icon_resource_exp", "exp"},
                                                          {"icon_resource_human", "recruits"}};
    for (const auto& [icon, token] : tokens) {
      if (name == icon) return Good{Good::Kind::kToken, token};
    }
    if (name.find("gem") != std::string::npos || name.starts_with("icon_recharge_"))
      return Good{Good::Kind::kToken, "gems"};
    // The icon does not tell which hero, so the id stays 0.
    if (name.find("hero") != std::string::npos) return Good{Good::Kind::kHero};
    return std::nullopt;
  }

  // How much of the good the drop pays; 0 for none.
  int64_t Amount(const Good& good) const {
    switch (good.kind) {
      case Good::Kind::kToken: {
        const auto found = paid_.tokens.find(good.token);
        return found == paid_.tokens.end() ? 0 : found->second;
      }
      case Good::Kind::kItem: return paid_.items.contains(good.id) ? paid_.items.at(good.id) : 0;
      case Good::Kind::kHero: {
        if (good.id != 0) return paid_.heroes.contains(good.id) ? paid_.heroes.at(good.id) : 0;
        // For any hero, the counts of all heroes that the drop pays are added up.
        int64_t all = 0;
        for (const auto& [sn, count] : paid_.heroes) all += count;
        return all;
      }
    }
    return 0;
  }

  static std::string Name(const Good& good) {
    switch (good.kind) {
      case Good::Kind::kToken: return good.token;
      case Good::Kind::kItem: return fmt::format("item {}", good.id);
      case Good::Kind::kHero: return good.id != 0 ? fmt::format("hero {}", good.id) : "a hero";
    }
    return {};
  }

  // The pictures, with the counts and stars that stand beside them.
  void CheckPictures(const Rows::Row& sell) const {
    const auto pictures = Split(sell.Cell("itemImage"));
    const auto counts = Split(sell.Cell("itemDesc"));
    // itemDesc holds either counts or keys of texts. It is taken as counts only if each part is a
    // number; otherwise Check reads the keys among them as lines.
    const bool counted = !counts.empty() && std::ranges::all_of(counts, [](auto count) {
      return Number(count).has_value();
    });
    const auto stars = Split(sell.Cell("itemDesc4"));
    // Picture, count and star belong together by their position in the three lists.
    for (size_t i = 0; i < pictures.size(); ++i) {
      const auto good = Picture(pictures[i]);
      if (!good) {
        Fail(sell, fmt::format("itemImage: '{}' pictures nothing that a drop pays", pictures[i]));
      }
      const int64_t amount = Amount(*good);
      if (amount == 0) {
        Fail(sell, fmt::format("itemImage: '{}' shows {}, which drop {} does not pay", pictures[i],
                               Name(*good), drop_));
      }
      // Number can be dereferenced here because `counted` has shown that each part parses.
      if (counted && i < counts.size() && *Number(counts[i]) != amount) {
        Fail(sell, fmt::format("itemDesc: shows {} of {}, and drop {} pays {}", counts[i],
                               Name(*good), drop_, amount));
      }
      if (good->kind == Good::Kind::kItem && i < stars.size()) {
        const auto item = items_.Find(std::to_string(good->id));
        // An item's star may be left blank, and is then not compared.
        if (item && !stars[i].empty() && stars[i] != item->Cell("star")) {
          Fail(sell, fmt::format("itemDesc4: shows {} stars, and item {} has {}", stars[i],
                                 good->id, item->Cell("star")));
        }
      }
      if (good->kind == Good::Kind::kHero && i < stars.size() && !paid_.heroes.empty()) {
        // The picture names no hero, so the star is compared with that of the paid hero with the
        // lowest id, the first in the map.
        const auto hero = heroes_.Find(std::to_string(paid_.heroes.begin()->first));
        const std::string_view star = hero ? hero->Cell("star") : std::string_view();
        if (hero && stars[i] != star) {
          Fail(sell, fmt::format("itemDesc4: shows {} stars, and hero {} has {}", stars[i],
                                 paid_.heroes.begin()->first, star));
        }
      }
    }
    // Comes after the loop, so that a wrong picture or count is reported before a mere difference
    // in length.
    if (counted && counts.size() != pictures.size()) {
      Fail(sell,
           fmt::format("itemDesc: {} counts for {} pictures", counts.size(), pictures.size()));
    }
  }

  // Nothing is paid unseen: each good of the drop has a picture.
  void CheckAllPictured(const Rows::Row& sell) const {
    // The opposite direction of CheckPictures: first collects what the pictures stand for, then
    // looks for paid goods that are not among it.
    std::set<std::string> tokens;
    std::set<int64_t> items;
    bool hero = false;
    for (const std::string_view entry : Split(sell.Cell("itemImage"))) {
      const auto good = Picture(entry);
      if (!good) continue;
      if (good->kind == Good::Kind::kToken) tokens.insert(good->token);
      if (good->kind == Good::Kind::kItem) items.insert(good->id);
      hero = hero || good->kind == Good::Kind::kHero;
    }
    const auto refuse = [&](const std::string& what) {
      Fail(sell, fmt::format("drop {} pays {}, which no picture of its offer shows", drop_, what));
    };
    for (const auto& [token, amount] : paid_.tokens) {
      if (!tokens.contains(token)) refuse(fmt::format("{} {}", amount, token));
    }
    for (const auto& [sn, amount] : paid_.items) {
      if (!items.contains(sn)) refuse(fmt::format("{} of item {}", amount, sn));
    }
    // One picture of a hero covers however many heroes the drop pays.
    if (!hero && !paid_.heroes.empty()) refuse("a hero");
    // Picture never yields troops, so a starter offer whose drop pays troops is always refused.
    if (!paid_.troops.empty()) refuse("troops");
  }

  // A line that names an item, an amount of gems, a hero or another kind of reward must be paid.
  void CheckLine(const Rows::Row& sell, const char* column, std::string_view key) const {
    // The marks have to go before the text is cut into words, or "1,200 gems" would read as 200
    // gems.
    std::string text = WithoutThousandsMarks(Lower(English(key)));
    if (text.empty()) return;
    const auto refuse = [&](const std::string& what) {
      Fail(sell, fmt::format("{}: '{}' reads \"{}\", and drop {} pays {}", column, key,
                             English(key), drop_, what));
    };
    // Arguments are filled from the drop itself.
    for (size_t open; (open = text.find('{')) != std::string::npos;) {
      const size_t close = text.find('}', open);
      text.replace(open, close == std::string::npos ? 1 : close - open + 1, " ");
    }
    for (const auto& [name, sn] : item_names_) {
      for (size_t at; (at = text.find(name)) != std::string::npos;) {
        const int64_t amount = Amount({Good::Kind::kItem, {}, sn});
        if (amount == 0) refuse(fmt::format("no {}", name));
        size_t after = at + name.size();
        while (after < text.size() && text[after] == ' ') ++after;
        // A count is read only in the form "x5" behind the name, with or without blanks between.
        // An "x" without digits gives no count.
        if (after + 1 < text.size() && text[after] == 'x') {
          size_t end = after + 1;
          while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
          const auto count = Number(std::string_view(text).substr(after + 1, end - after - 1));
          if (count && *count != amount) refuse(fmt::format("{} of {}", amount, name));
        }
        // Blanking the name ends the search for it and hides it from what follows: a shorter name
        // inside it, or "iron" in the name of an item, is not read again.
        text.replace(at, name.size(), std::string(name.size(), ' '));
      }
    }
    std::vector<std::string> words;
    std::string word;
    // The added blank closes a word that ends the text.
    for (const char c : text + ' ') {
      if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
        word += c;
      } else if (!word.empty()) {
        words.push_back(std::exchange(word, {}));
      }
    }
    // The words of a text, each with the key under which Pay stores the amount.
    const std::map<std::string_view, std::string_view> tokens = {
        {"gem", "gems"}, {"gems", "gems"}, {"food", "food"},     {"iron", "iron"},
        {"ore", "ore"},  {"exp", "exp"},   {"experience", "exp"}};
    // General words for items: they name none in particular, so one paid item of whatever kind is
    // enough.
    const std::set<std::string_view> any_item = {"potion",  "potions",  "elixir", "elixirs",
                                                 "draught", "draughts", "flask",  "flasks"};
    for (size_t i = 0; i < words.size(); ++i) {
      const std::string& w = words[i];
      if (const auto token = tokens.find(w); token != tokens.end()) {
        const auto paid = paid_.tokens.find(token->second);
        // Only a number directly before the word is its amount: "500 gems" is compared, while "500
        // bonus gems" only requires that gems are paid.
        const auto number = i > 0 ? Number(words[i - 1]) : std::nullopt;
        if (paid == paid_.tokens.end()) {
          refuse(fmt::format("no {}", token->second));
        } else if (number && *number != paid->second) {
          refuse(fmt::format("{} {}", paid->second, token->second));
        }
      } else if ((w == "hero" || w == "heroes") && paid_.heroes.empty()) {
        refuse("no hero");
      } else if ((w == "troop" || w == "troops") && paid_.troops.empty()) {
        refuse("no troops");
      } else if (any_item.contains(w) && paid_.items.empty()) {
        refuse(fmt::format("no {}", w));
      }
    }
  }

  Rows drops_, items_, heroes_;
  std::map<std::string, std::string> texts_;
  std::map<std::string, int64_t> item_icons_;
  std::vector<std::pair<std::string, int64_t>> item_names_;
  // This and paid_ belong to the row that Check is working on, and are replaced at the next row
  // that has a drop.
  std::string drop_;
  Paid paid_;
};

}  // namespace

void CheckOffers(const fs::path& root, Faults& faults) {
  // The outer Try covers loading the tables, without which no row can be checked; the inner one
  // gives each row its own, so that a row that throws does not end the loop.
  faults.Try([&] {
    OfferCheck check(root);
    const Rows sells(root, "content/tables", "Sell");
    for (const Rows::Row& sell : sells.All()) faults.Try([&] { check.Check(sell); });
  });
}
