// The shorthand that templates and sprite recipes share: $variables, <Each>, if/unless, styles
// with parameters and slots, includes and overrides. What comes out has none of it left.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/template/markup.h"

using Variables = std::map<std::string, std::string, std::less<>>;

class Expander {
 public:
  enum class Dialect {
    kTemplate,  // An element without a name is a component of the node around it.
    kRecipe,    // Every element is a layer.
  };

  Expander(Dialect dialect, Variables constants);

  // Takes in a <Style>. A capitalised name is a tag's own style, or with `tag` a new tag.
  void AddStyle(Markup style);
  // Offers a document to <Include template="path">.
  void AddDocument(std::string path, Markup root);

  // Replaces variables and unrolls <Each>; styles are not applied yet.
  std::vector<Markup> Unroll(const std::vector<Markup>& elements) const;
  // Applies styles, includes and overrides to an unrolled element.
  Markup Expand(Markup element) const;
  Markup ExpandDocument(const std::string& path) const;

 private:
  // The way down to an element, by which endless expansion is recognised.
  struct Trail {
    int depth = 0;
    std::vector<std::string> includes;
  };

  std::string Substitute(std::string_view text, const Variables& locals, const Markup& at) const;
  void Unroll(const Markup& element, const Variables& locals, std::vector<Markup>& out) const;
  void UnrollEach(const Markup& each, Variables locals, std::vector<Markup>& out) const;

  void Expand(Markup& element, Trail trail) const;
  Markup Document(const std::string& path, const Markup& at, Trail& trail) const;
  std::vector<const Markup*> TakeStyles(Markup& element) const;
  void CollectStyle(std::string_view name, const Markup& at, int depth,
                    std::vector<const Markup*>& chain) const;
  Variables ApplyStyleAttributes(const std::vector<const Markup*>& chain, Markup& element) const;
  void ResolveFallbacks(Variables fallbacks, const Markup& at, Variables& parameters) const;
  void MergeChildren(std::vector<Markup> incoming, Markup& element) const;

  Dialect dialect_;
  Variables constants_;
  std::map<std::string, Markup, std::less<>> styles_;
  std::map<std::string, Markup, std::less<>> documents_;
};
