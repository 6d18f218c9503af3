/*
 * Turns shorthand markup into plain markup in two stages. Unroll copies elements while it fills in
 * variables, drops those whose conditions fail and repeats the body of <Each>. Expand then
 * rewrites one such element in place: it replaces includes, gathers the styles, merges their
 * children with the element's own, applies overrides and goes on to the children. Styles and
 * documents have to be registered before anything that refers to them is expanded, since an
 * unknown name is a failure. Expansion leaves the registered ones unchanged and works on copies.
 */
#include "tools/packer/expander.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "engine/base/color.h"
#include "engine/base/numeric.h"
#include "engine/template/values.h"

namespace {

// CollectStyle counts from 0, so a chain of bases may go 16 steps beyond the style first named.
constexpr int kMaxStyleDepth = 16;
constexpr int kMaxNesting = 80;
// The largest difference between the ends, not the number of items: "0..1000" passes and yields
// 1001 items.
constexpr int kMaxRange = 1000;

// std::isalnum is undefined for negative values, which a plain char may hold for bytes beyond
// ASCII; hence the cast.
bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsNode(const Markup& element) { return element.Find("name") != nullptr; }
bool IsSlot(const Markup& element) { return element.tag == "Slot"; }
bool IsOverride(const Markup& element) { return element.tag == "Set"; }
// Only the empty text and "false" count as false; "0" and "no" are true.
bool IsTruthy(std::string_view value) { return !value.empty() && value != "false"; }

bool Mentions(std::string_view text, const std::string& variable) {
  // Matches by prefix, so "$size" is also found in "$sizes".
  return text.find("$" + variable) != text.npos || text.find("${" + variable) != text.npos;
}

// The index of the brace that closes the one `text` starts with.
size_t ClosingBrace(std::string_view text) {
  // Counts nested braces, so that a name may itself hold a variable: for "{a${b}}" the result is
  // 6, the last brace, and not 5.
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    depth += (text[i] == '{') - (text[i] == '}');
    if (depth == 0) return i;
  }
  return std::string_view::npos;
}

// A colour variable may be followed by +N (lighter), -N (darker) and /N (opacity), in percent.
// Takes those off the front of `rest`.
std::string ApplyShades(const std::string& value, std::string_view& rest) {
  // Only a value that starts with "#" and parses as a colour takes shades. For any other value
  // `rest` stays as it is, so "$width/2" keeps its "/2" as text.
  std::optional<Color> color = value.starts_with('#') ? Color::Parse(value) : std::nullopt;
  if (!color) return value;
  // Shades apply in the order written. With red as "#ff0000", "$red+20/50" first goes a fifth of
  // the way to white and then sets the opacity to a half, which gives "#ff333380".
  while (rest.size() > 1 && std::string_view("+-/").find(rest[0]) != rest.npos) {
    const std::string_view digits = rest.substr(1, rest.find_first_not_of("0123456789", 1) - 1);
    const std::optional<float> percent = ToNumber(digits);
    if (!percent) break;
    // More than 100 percent counts as 100.
    const float share = std::min(*percent / 100, 1.0F);
    // The goal has the colour's own opacity, so that blending towards it changes only how light
    // the colour is.
    const Color goal = (rest[0] == '+' ? kWhite : kBlack).WithAlpha(color->a);
    color = rest[0] == '/' ? color->WithAlpha(share) : Lerp(*color, goal, share);
    rest.remove_prefix(1 + digits.size());
  }
  const auto byte = [](float channel) { return std::lround(channel * 255); };
  // A colour comes out with eight digits even when no shade followed it.
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color->r), byte(color->g), byte(color->b),
                     byte(color->a));
}

// "a b c", "1..3", or "a b | c d" when the items hold blanks.
std::vector<std::string> EachItems(std::string_view list, const Markup& at) {
  std::vector<std::string> items;
  // One "|" anywhere makes it the separator of the whole list; blanks then no longer split.
  for (const std::string_view item : SplitList(list, list.find('|') == list.npos ? " " : "|")) {
    const size_t dots = item.find("..");
    // An item is a range only if whole numbers stand on both sides of the dots. Otherwise, as with
    // "a..b", it is kept as it was written.
    const auto first =
        dots == item.npos ? std::nullopt : ParseNumber<int64_t>(item.substr(0, dots));
    const auto last = first ? ParseNumber<int64_t>(item.substr(dots + 2)) : std::nullopt;
    if (!last) {
      items.emplace_back(item);
      continue;
    }
    // The difference is taken in double because that of two extreme int64_t values could overflow.
    // A falling range such as "3..1" is refused too.
    if (*last < *first || double(*last) - double(*first) > kMaxRange) {
      at.Fail(fmt::format("bad range \"{}\"", item));
    }
    // Counts the offset and not the value, which could not step past the largest int64_t.
    for (int64_t i = 0; i <= *last - *first; ++i) items.push_back(std::to_string(*first + i));
  }
  // UnrollEach divides by the length of each list, so a list must never be empty.
  if (items.empty()) at.Fail("<Each> has an empty list");
  return items;
}

// The element whose children hold the <Slot>.
Markup* SlotHolder(Markup& element) {
  // A slot directly below the element wins over deeper ones; after that the children are searched
  // in document order.
  if (std::ranges::any_of(element.children, IsSlot)) return &element;
  for (Markup& child : element.children) {
    if (Markup* holder = SlotHolder(child)) return holder;
  }
  return nullptr;
}

Markup* NamedChild(Markup& parent, std::string_view name) {
  // Looks at direct children only and returns the first match. The pointer goes stale as soon as
  // the parent's children are inserted or erased.
  const auto found = std::ranges::find_if(
      parent.children, [&](const Markup& child) { return child.Get("name") == name; });
  return found == parent.children.end() ? nullptr : &*found;
}

// The child that a style or an include supplied and that `incoming` means to adjust.
Markup* Counterpart(Markup& parent, const Markup& incoming) {
  // A node is recognised by its name alone, so its tag may differ. A nameless element needs the
  // same tag and the same id, and two without an id match.
  if (IsNode(incoming)) return NamedChild(parent, incoming.Get("name"));
  const auto found = std::ranges::find_if(parent.children, [&](const Markup& child) {
    return !IsNode(child) && child.tag == incoming.tag && child.Get("id") == incoming.Get("id");
  });
  return found == parent.children.end() ? nullptr : &*found;
}

// An override travels one step down per level, so that it lands before its target's styles apply.
void ApplyOverride(Markup change, Markup& element,
                   const std::function<void(std::vector<Markup>, Markup&)>& merge) {
  const std::string path = change.Require("path");
  const size_t slash = path.find('/');
  const std::string first = path.substr(0, slash);
  Markup* target = NamedChild(element, first);
  if (!target) change.Fail(fmt::format("\"{}\" has no child \"{}\"", element.Get("name"), first));
  if (slash != path.npos) {
    // With the path "panel/title", the change is handed to "panel" as an override with the path
    // "title", and is applied when Expand gets to "panel".
    change.Set("path", path.substr(slash + 1));
    target->children.push_back(std::move(change));
  } else if (IsTruthy(change.Get("remove"))) {
    // The distance from the start of the array turns the pointer into an index for erase.
    element.children.erase(element.children.begin() + (target - element.children.data()));
  } else {
    // The path only says where to go; left in, it would become an attribute of the target.
    change.Take("path");
    for (auto& [name, value] : change.attributes) target->Set(name, std::move(value));
    // Later failures in the target are then reported at the override.
    target->place = change.place;
    merge(std::move(change.children), *target);
  }
}

// A style that gives any node an <Image> must not give an <Image> node a second one.
void AbsorbOwnComponent(Markup& node) {
  // The probe has a tag but neither name nor id, so it finds a nameless child of the node's own
  // tag. The node's own attributes win over those of that child.
  const Markup* twin = Counterpart(node, {.tag = node.tag});
  if (!twin) return;
  for (const auto& [name, value] : twin->attributes) {
    if (!node.Find(name)) node.Set(name, value);
  }
  node.children.erase(node.children.begin() + (twin - node.children.data()));
}

// A component's style may bring further components; they all belong to the node.
void HoistComponents(Markup& node) {
  std::vector<Markup> children;
  for (Markup& child : node.children) {
    std::vector<Markup> extras;
    // Expand has finished the children before this runs, so their own components are already
    // lifted one level; taking one more level here flattens any depth.
    if (!IsNode(child)) extras = std::exchange(child.children, {});
    if (std::ranges::any_of(extras, IsNode)) {
      child.Fail(fmt::format("<{}> holds nodes, so it needs a name", child.tag));
    }
    // What a component brought comes directly behind it, which keeps the order of the document.
    children.push_back(std::move(child));
    std::ranges::move(extras, std::back_inserter(children));
  }
  node.children = std::move(children);
}

// What a style adds is reported at the line that used the style: that is where a wrong key is.
void Relocate(std::vector<Markup>& elements, const std::string& place) {
  for (Markup& element : elements) {
    element.place = place;
    Relocate(element.children, place);
  }
}

}  // namespace

Expander::Expander(Dialect dialect, Variables constants)
    : dialect_(dialect), constants_(std::move(constants)) {}

void Expander::AddStyle(Markup style) {
  std::string name = style.Require("name");
  if (const auto old = styles_.find(name); old != styles_.end()) {
    style.Fail(fmt::format("\"{}\" is already defined at {}", name, old->second.place));
  }
  // CollectStyle hands out pointers to these entries; a std::map keeps them valid when more styles
  // are added.
  styles_.emplace(std::move(name), std::move(style));
}

void Expander::AddDocument(std::string path, Markup root) {
  // A root without a name is called after the last part of its path: "shop/card" gives "card", and
  // a path without a slash is used whole.
  if (!IsNode(root)) root.Set("name", path.substr(path.rfind('/') + 1));
  // When the path is already taken, emplace keeps the earlier document.
  documents_.emplace(std::move(path), std::move(root));
}

std::string Expander::Substitute(std::string_view text, const Variables& locals,
                                 const Markup& at) const {
  std::string out;
  for (size_t dollar; (dollar = text.find('$')) != text.npos;) {
    out += text.substr(0, dollar);
    text.remove_prefix(dollar + 1);
    // "$$" stands for a plain dollar sign.
    if (text.starts_with('$')) {
      out += '$';
      text.remove_prefix(1);
      continue;
    }
    std::string name;
    if (text.starts_with('{')) {
      const size_t close = ClosingBrace(text);
      if (close == text.npos) at.Fail("\"${\" is never closed");
      // The name is substituted first: with kind set to "gold", "${color_$kind}" looks up
      // "color_gold".
      name = Substitute(text.substr(1, close - 1), locals, at);
      text.remove_prefix(close + 1);
    } else {
      // A bare name takes as many name characters as it can: "$size_2" asks for "size_2", whereas
      // "${size}_2" asks for "size".
      name.assign(text.begin(), std::ranges::find_if_not(text, IsNameCharacter));
      text.remove_prefix(name.size());
    }
    // Locals hide constants of the same name.
    const Variables& scope = locals.contains(name) ? locals : constants_;
    const auto found = scope.find(name);
    if (found == scope.end()) at.Fail(fmt::format("unknown variable \"${}\"", name));
    // The value is inserted as it is; a "$" inside it is not substituted again. Shades are taken
    // off the text that follows the variable.
    out += ApplyShades(found->second, text);
  }
  return out += text;
}

std::vector<Markup> Expander::Unroll(const std::vector<Markup>& elements) const {
  std::vector<Markup> out;
  for (const Markup& element : elements) Unroll(element, {}, out);
  return out;
}

void Expander::Unroll(const Markup& element, const Variables& locals,
                      std::vector<Markup>& out) const {
  if (element.tag == "Each") return UnrollEach(element, locals, out);
  Markup copy{.tag = element.tag, .place = element.place};
  for (const auto& [name, raw] : element.attributes) {
    std::string value = Substitute(raw, locals, element);
    if (name == "if" || name == "unless") {
      // Drops the element with all its children, which are then never substituted. The condition
      // itself is not copied, and if both kinds are given, both must hold.
      if (IsTruthy(value) != (name == "if")) return;
    } else if (!value.empty() || raw.empty()) {
      // An attribute that substitution left empty is dropped, as if it had not been written; one
      // that was written empty is kept.
      copy.attributes.push_back({name, std::move(value)});
    }
  }
  for (const Markup& child : element.children) Unroll(child, locals, copy.children);
  out.push_back(std::move(copy));
}

// `locals` is a copy, so the loop's variables end with the loop.
void Expander::UnrollEach(const Markup& each, Variables locals, std::vector<Markup>& out) const {
  if (each.attributes.empty()) each.Fail("<Each> needs a list, such as i=\"1..5\"");
  std::vector<std::vector<std::string>> lists;
  for (const auto& [name, raw] : each.attributes) {
    // The lists are settled before the first round, so one list cannot use the variable of another
    // in the same <Each>.
    lists.push_back(EachItems(Substitute(raw, locals, each), each));
  }
  // The first list sets the number of rounds and shorter ones start over: i="1..3" c="red blue"
  // gives 1 red, 2 blue, 3 red.
  for (size_t round = 0; round < lists.front().size(); ++round) {
    for (size_t i = 0; i < lists.size(); ++i) {
      locals[each.attributes[i].name] = lists[i][round % lists[i].size()];
    }
    for (const Markup& child : each.children) Unroll(child, locals, out);
  }
}

Markup Expander::Expand(Markup element) const {
  Expand(element, {});
  return element;
}

Markup Expander::ExpandDocument(const std::string& path) const {
  Trail trail;
  // The placeholder only supplies a place to report if the path is unknown. The trail now holds
  // this document, so an include of itself is found.
  Markup root = Document(path, Markup{.place = path}, trail);
  Expand(root, std::move(trail));
  return root;
}

Markup Expander::Document(const std::string& path, const Markup& at, Trail& trail) const {
  const auto found = documents_.find(path);
  if (found == documents_.end()) at.Fail(fmt::format("unknown template \"{}\"", path));
  // Added before the check, so that the message shows the full circle, such as "a -> b -> a".
  trail.includes.push_back(path);
  if (std::ranges::count(trail.includes, path) > 1) {
    at.Fail(fmt::format("include cycle: {}", fmt::join(trail.includes, " -> ")));
  }
  std::vector<Markup> roots;
  Unroll(found->second, {}, roots);
  // Conditions or an <Each> at the top can leave no root or several, so the count is taken after
  // unrolling.
  if (roots.size() != 1) found->second.Fail("a template has one root");
  return std::move(roots.front());
}

// The trail is passed by value: siblings may include the same template, and only a repeat on the
// way down counts as a cycle.
void Expander::Expand(Markup& element, Trail trail) const {
  if (++trail.depth > kMaxNesting) element.Fail("a style contains itself");

  // A loop, because the root of a template may be another <Include>.
  while (element.tag == "Include") {
    Markup root = Document(element.Require("template"), element, trail);
    element.Take("template");
    // What is written on the <Include> replaces the root's attributes, but "template" was taken
    // off before.
    for (auto& [name, value] : element.attributes) root.Set(name, std::move(value));
    MergeChildren(std::move(element.children), root);
    element = std::move(root);
  }

  const std::vector<const Markup*> chain = TakeStyles(element);
  // The element's own children wait until the styles have supplied theirs, so that they can adjust
  // those or fill the slot.
  std::vector<Markup> own = std::exchange(element.children, {});
  const Variables parameters = ApplyStyleAttributes(chain, element);
  for (const Markup* style : chain) {
    std::vector<Markup> supplied;
    for (const Markup& child : style->children) Unroll(child, parameters, supplied);
    Relocate(supplied, element.place);
    MergeChildren(std::move(supplied), element);
  }
  if (dialect_ == Dialect::kTemplate) AbsorbOwnComponent(element);
  MergeChildren(std::move(own), element);
  // The slot stays through the merges as the mark for where children go, and goes after the last
  // one.
  if (Markup* holder = SlotHolder(element)) std::erase_if(holder->children, IsSlot);

  // Taken out first, because applying an override changes the very list they stand in.
  std::vector<Markup> changes;
  std::ranges::copy_if(element.children, std::back_inserter(changes), IsOverride);
  std::erase_if(element.children, IsOverride);
  for (Markup& change : changes) {
    ApplyOverride(std::move(change), element, std::bind_front(&Expander::MergeChildren, this));
  }

  // Comes after the overrides, so that a style set by an override still takes effect in the child.
  for (Markup& child : element.children) Expand(child, trail);
  if (dialect_ == Dialect::kTemplate) HoistComponents(element);
}

// The styles of an element, weakest first. Also turns a style's own tag into the real one.
std::vector<const Markup*> Expander::TakeStyles(Markup& element) const {
  std::vector<const Markup*> chain;
  std::vector<std::string> tags;
  for (auto style = styles_.find(element.tag); style != styles_.end();
       style = styles_.find(element.tag)) {
    // Without this, two styles that name each other as "tag" would loop forever.
    if (std::ranges::count(tags, element.tag)) style->second.Fail("a tag stands for itself");
    tags.push_back(element.tag);
    if (!style->second.Find("tag")) break;
    element.tag = style->second.Require("tag");
  }
  // If BigButton has tag="Button", the tags are BigButton, Button. Going backwards puts Button's
  // style first, so BigButton's can override it; the styles named on the element follow and are
  // stronger still.
  for (auto tag = tags.rbegin(); tag != tags.rend(); ++tag) CollectStyle(*tag, element, 0, chain);
  const std::string names = element.Take("style").value_or("");
  for (const std::string_view name : SplitList(names, " ")) CollectStyle(name, element, 0, chain);
  return chain;
}

void Expander::CollectStyle(std::string_view name, const Markup& at, int depth,
                            std::vector<const Markup*>& chain) const {
  const auto found = styles_.find(name);
  if (found == styles_.end()) at.Fail(fmt::format("unknown style \"{}\"", name));
  const Markup& style = found->second;
  // A style joins the chain only after its bases, so the test for duplicates below cannot stop a
  // circle; the depth does.
  if (depth > kMaxStyleDepth) style.Fail(fmt::format("style \"{}\" is based on itself", name));
  for (const std::string_view base : SplitList(style.Get("style"), " ")) {
    CollectStyle(base, style, depth + 1, chain);
  }
  // A style reached twice keeps its first and weaker place.
  if (!std::ranges::count(chain, &style)) chain.push_back(&style);
}

// Fills in the styles' defaults, and takes the attributes they declare as parameters.
Variables Expander::ApplyStyleAttributes(const std::vector<const Markup*>& chain,
                                         Markup& element) const {
  Markup defaults;
  std::vector<std::string_view> declared;
  for (const Markup* style : chain) {
    for (const auto& [name, value] : style->attributes) {
      if (name == "params") {
        std::ranges::copy(SplitList(value, " "), std::back_inserter(declared));
      } else if (name != "name" && name != "tag" && name != "style") {
        // The chain runs from weak to strong, so a later style replaces the default of an earlier
        // one.
        defaults.Set(name, value);
      }
    }
  }
  Variables parameters{{"name", std::string(element.Get("name"))}};
  Variables fallbacks;
  for (const std::string_view name : declared) {
    // Taken out of the defaults so that a parameter does not also end up as an attribute. Without
    // a default it is empty.
    std::string fallback = defaults.Take(name).value_or("");
    if (std::optional<std::string> given = element.Take(name)) parameters.emplace(name, *given);
    // A parameter that two styles declare comes round twice; the second time its value is already
    // gone from both places, and what was stored first stays.
    if (!parameters.contains(name)) fallbacks.emplace(name, std::move(fallback));
  }
  ResolveFallbacks(std::move(fallbacks), element, parameters);
  Markup merged;
  for (const auto& [name, raw] : defaults.attributes) {
    std::string value = Substitute(raw, parameters, element);
    // A default that turns out empty is left out, and the element's own attribute wins.
    if (!value.empty() && !element.Find(name)) merged.Set(name, std::move(value));
  }
  // Defaults come first, so that the element's own "width" refines a style's "size".
  element.attributes.insert(element.attributes.begin(), merged.attributes.begin(),
                            merged.attributes.end());
  return parameters;
}

// One parameter's default may be written in terms of others, so those are settled first.
void Expander::ResolveFallbacks(Variables fallbacks, const Markup& at,
                                Variables& parameters) const {
  const auto is_ready = [&](const auto& candidate) {
    return std::ranges::none_of(fallbacks, [&](const auto& other) {
      // A fallback that mentions its own name is not held back by it; the name then resolves to a
      // constant.
      return other.first != candidate.first && Mentions(candidate.second, other.first);
    });
  };
  while (!fallbacks.empty()) {
    auto next = std::ranges::find_if(fallbacks, is_ready);
    // In a circle none is ready, so the first by name is tried; Substitute fails on the other's
    // name unless a constant has it. Each round removes one entry, so the loop ends.
    if (next == fallbacks.end()) next = fallbacks.begin();
    parameters.emplace(next->first, Substitute(next->second, parameters, at));
    fallbacks.erase(next);
  }
}

// Adds children to those that a style or an include supplied: a namesake is adjusted, a component
// joins the node, and everything else goes into the slot, or last when there is none.
void Expander::MergeChildren(std::vector<Markup> incoming, Markup& element) const {
  const bool has_components = dialect_ == Dialect::kTemplate;
  Markup added;
  std::vector<Markup> attached;
  for (Markup& child : incoming) {
    // In a recipe a nameless element is a layer of its own, so it never adjusts an existing one.
    const bool is_part = IsNode(child) || (has_components && !IsSlot(child) && !IsOverride(child));
    if (Markup* old = is_part ? Counterpart(element, child) : nullptr) {
      old->tag = child.tag;
      old->place = child.place;
      for (auto& [name, value] : child.attributes) {
        // Removing the old value first keeps the new one from staying at its place; the order of
        // attributes matters where one refines another.
        old->Take(name);
        old->Set(name, std::move(value));
      }
      MergeChildren(std::move(child.children), *old);
    } else if (IsOverride(child) || (is_part && !IsNode(child) && child.tag != "Include")) {
      attached.push_back(std::move(child));
    } else {
      added.children.push_back(std::move(child));
    }
  }
  // Looked up only now, since the merges above may have changed the tree.
  Markup* holder = SlotHolder(element);
  std::vector<Markup>& siblings = (holder ? *holder : element).children;
  auto position = std::ranges::find_if(siblings, IsSlot);
  // If the added children bring a slot, it replaces the old one, and the next merge fills the new
  // one.
  if (holder && SlotHolder(added)) position = siblings.erase(position);
  // Inserts before the slot: Header, Slot, Footer with A and B added becomes Header, A, B, Slot,
  // Footer. Without a slot the position is the end.
  siblings.insert(position, std::make_move_iterator(added.children.begin()),
                  std::make_move_iterator(added.children.end()));
  std::ranges::move(attached, std::back_inserter(element.children));
}
