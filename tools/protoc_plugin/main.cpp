// The protoc plugin behind src/protocol. It expects all of the protocol's files in one call.

#include <google/protobuf/compiler/code_generator.h>
#include <google/protobuf/compiler/plugin.h>
#include <google/protobuf/descriptor.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tools/protoc_plugin/accessors.h"
#include "tools/protoc_plugin/catalogue.h"

namespace {

using google::protobuf::FileDescriptor;
using google::protobuf::compiler::GeneratorContext;

constexpr char kIdEnum[] = "msg.ids.MsgDef";

void GenerateProtocol(std::vector<const FileDescriptor*> files, GeneratorContext& context) {
  // Any file of the call leads to the shared descriptor pool, so the first is enough to find the
  // enum. An empty list makes at() throw.
  const auto* ids = files.at(0)->pool()->FindEnumTypeByName(kIdEnum);
  if (!ids) throw std::runtime_error(std::string("no input file defines ") + kIdEnum);
  // The list is a by-value copy, so the enum's file can be dropped from it: that file gets no
  // accessors and is left out of the catalogue.
  std::erase(files, ids->file());
  for (const FileDescriptor* topic : files) InsertAccessors(*topic, *ids, context);
  WriteCatalogue(files, *ids, context);
}

class Generator final : public google::protobuf::compiler::CodeGenerator {
 public:
  // Exceptions from the writers stop here: the message goes into *error, and false tells protoc
  // that generation failed.
  bool GenerateAll(const std::vector<const FileDescriptor*>& files, const std::string&,
                   GeneratorContext* context, std::string* error) const override {
    try {
      GenerateProtocol(files, *context);
      return true;
    } catch (const std::exception& failure) {
      *error = failure.what();
      return false;
    }
  }

  // The base class requires this override; it treats the file as a protocol of one.
  bool Generate(const FileDescriptor* file, const std::string& parameter, GeneratorContext* context,
                std::string* error) const override {
    return GenerateAll({file}, parameter, context, error);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const Generator generator;
  return google::protobuf::compiler::PluginMain(argc, argv, &generator);
}
