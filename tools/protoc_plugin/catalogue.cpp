#include "tools/protoc_plugin/catalogue.h"

#include <map>
#include <stdexcept>
#include <string>

#include "tools/protoc_plugin/output.h"

namespace {

using google::protobuf::EnumDescriptor;
using google::protobuf::FileDescriptor;
using Topics = std::vector<const FileDescriptor*>;

constexpr char kBanner[] = "// Generated from src/protocol/*.proto. Do not edit.\n";

std::map<int, std::string> NamesById(const EnumDescriptor& ids) {
  std::map<int, std::string> names;
  for (int i = 0; i < ids.value_count(); ++i) names[ids.value(i)->number()] = ids.value(i)->name();
  return names;
}

void WriteIds(const EnumDescriptor& ids, Output out) {
  out.Print(kBanner);
  out.Print("#pragma once\n\n#include <cstdint>\n\nstruct MsgDef {\n");
  for (const auto& [id, name] : NamesById(ids)) {
    out.Print("  static constexpr int32_t $name$ = $id$;\n",
              {{"name", name}, {"id", std::to_string(id)}});
  }
  out.Print("};\n");
}

void WriteForwardDeclarations(const Topics& topics, Output out) {
  out.Print(kBanner);
  out.Print(R"(#pragma once

namespace google::protobuf {
class Message;
}

// The base of every record. MsgId() in protocol/catalogue.h gives its id.
using msg_base = google::protobuf::Message;

namespace msg {
)");
  for (const FileDescriptor* topic : topics) {
    for (int i = 0; i < topic->message_type_count(); ++i) {
      out.Print("class $name$;  // $header$\n",
                {{"name", topic->message_type(i)->name()}, {"header", HeaderOf(*topic)}});
    }
  }
  out.Print("}  // namespace msg\n");
}

void WriteTable(const Topics& topics, const EnumDescriptor& ids, Output out) {
  out.Print(kBanner);
  out.Print("#include \"protocol/catalogue.h\"\n");
  for (const FileDescriptor* topic : topics) {
    out.Print("#include \"$header$\"\n", {{"header", HeaderOf(*topic)}});
  }
  out.Print("\nstd::span<const MessageKind> MessageKinds() {\n");
  out.Print("  static const MessageKind kinds[] = {\n");
  for (const auto& [id, name] : NamesById(ids)) {
    if (!ids.file()->pool()->FindMessageTypeByName("msg." + name)) {
      throw std::runtime_error(name + " has an id but no message");
    }
    const std::string prototype =
        IsFramed(name) ? "&msg::" + name + "::default_instance()" : "nullptr";
    out.Print("      {$id$, \"$name$\", $prototype$},\n",
              {{"id", std::to_string(id)}, {"name", name}, {"prototype", prototype}});
  }
  out.Print("  };\n  return kinds;\n}\n");
}

}  // namespace

void WriteCatalogue(const Topics& topics, const EnumDescriptor& ids,
                    google::protobuf::compiler::GeneratorContext& context) {
  WriteIds(ids, Output(context.Open("protocol/msg_def.h")));
  WriteForwardDeclarations(topics, Output(context.Open("protocol/messages_fwd.h")));
  WriteTable(topics, ids, Output(context.Open("protocol/message_kinds.cc")));
}
