// A library opened while the program runs, instead of linked with it, and the calls looked up in
// it by name. It stays open for the rest of the process, as a linked library would.
#pragma once

#include <string>
#include <utility>

class LoadedLibrary {
 public:
  explicit LoadedLibrary(const char* file);

  // Sets `call` to the library's call of that name, or to null when there is none.
  template <class Call>
  void Find(Call& call, const char* name) {
    call = reinterpret_cast<Call>(Symbol(name));
  }
  // Empty while the library opened and every call was found; else what went wrong first.
  const std::string& Problem() const { return problem_; }

 private:
  void* Symbol(const char* name);

  std::string file_;
  void* handle_;
  std::string problem_;
};

// A library's calls, as a struct that lists them with a macro `LIST(X)` of `X(prefix, call)`:
// LIBRARY_CALL declares each member, the library's `prefix##call`, null until found, and
// FIND_LIBRARY_CALL finds it, in a function of `library` and `calls`.
#define LIBRARY_CALL(prefix, call) decltype(&prefix##call) call = nullptr;
#define FIND_LIBRARY_CALL(prefix, call) library.Find(calls.call, #prefix #call);

// Opens `file` and lets `find` look up what `Calls` holds; `Calls::problem` tells what went wrong
// first, or is empty.
template <class Calls, class Find>
Calls LoadLibraryCalls(const char* file, Find find) {
  Calls calls;
  LoadedLibrary library(file);
  find(library, calls);
  calls.problem = library.Problem();
  return calls;
}
