// Finds the methods of the game's logic in the sources and the hot-fix line each must open with
// (script/hot_fix.h). It reads clang-formatted code, not any C++: enough for this tree, and its
// test fails loudly on a shape it does not know.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace hot_fix_scan {

struct Method {
  std::string file;
  int line = 0;  // of the opening brace
  std::string class_name;
  std::string name;
  std::size_t signature = 0;    // offset of the declarator's start
  std::size_t body = 0;         // offset just past the opening brace
  std::string first_statement;  // whitespace removed
  std::string expected;         // the line the body must open with, as written
  // Written in a header: an operation there belongs in the class's source file, but for a
  // template's, which stays and carries the line where it is.
  bool in_header = false;
  bool is_template = false;
  bool Hooked() const;
  // An operation in a header, which the fixer leaves for a person to move.
  bool MustMove() const;
  // What is wrong with it, for the check and the listing.
  std::string Problem() const;
};

// What is known of the classes before the bodies are read: the names of static members
// ("Class::Method") and of namespaces.
struct Facts {
  std::set<std::string> statics;
  std::set<std::string> namespaces;
};

// Adds what `text` declares to `facts`.
void Learn(std::string_view text, Facts& facts);

// The methods of `text` that carry the hook: every method with a body in a source file of a
// feature, and in the foundation those of `foundation_classes`. Constructors, destructors,
// operators, routines, constant expressions and methods that return a reference have none. In a
// header ("*.h"), an accessor has none either; what else is written there is an operation, which
// belongs in the class's source file (but for a template's, which carries the line where it
// stands).
std::vector<Method> Scan(const std::string& file, std::string_view text, const Facts& facts,
                         const std::set<std::string>* only_classes);

// Every method of the tree below `root` ("src") that carries the hook.
std::vector<Method> ScanTree(const std::filesystem::path& root);

// The classes of the foundation that carry the hook; the features' classes all do, but for
// `UnhookedClasses`.
const std::set<std::string>& FoundationClasses();
// Those of app/, where the rest is the framework's.
const std::set<std::string>& AppClasses();
const std::set<std::string>& UnhookedClasses();

// Names the parameters of unhooked methods that are named only in a comment ("int /*count*/"),
// one at a time: scan again after each change. Returns whether anything changed.
bool NameParameters(std::string& text, const std::vector<Method>& methods);

// `text` with the hook line inserted where it is missing, and a body of only a slot of the same
// name taken over by it; an operation written in a header is left to be moved. Returns whether
// anything changed.
bool Fix(std::string& text, const std::vector<Method>& methods);

}  // namespace hot_fix_scan
