// What the plugin's writers share: a templated text sink and the naming rules.
#pragma once

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/printer.h>
#include <google/protobuf/io/zero_copy_stream.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

// One generated file or insertion point. Takes ownership of the stream.
class Output {
 public:
  using Variables = std::map<std::string, std::string>;

  explicit Output(google::protobuf::io::ZeroCopyOutputStream* stream)
      : stream_(stream), printer_(stream, '$') {}

  // Writes `text` with each $variable$ replaced.
  void Print(const char* text, const Variables& variables = {}) { printer_.Print(variables, text); }

 private:
  std::unique_ptr<google::protobuf::io::ZeroCopyOutputStream> stream_;
  google::protobuf::io::Printer printer_;
};

// Requests and replies travel in frames of their own; every other record is only ever nested.
inline bool IsFramed(std::string_view name) {
  return name.starts_with("CS") || name.starts_with("SC");
}

inline std::string HeaderOf(const google::protobuf::FileDescriptor& file) {
  return file.name().substr(0, file.name().rfind('.')) + ".pb.h";
}
