// A library opened while the program runs, instead of linked with it, and the calls looked up in
// it by name. It stays open for the rest of the process, as a linked library would.
#pragma once

#include <string>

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
