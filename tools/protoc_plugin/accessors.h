// Adds _msgid() and the camel-case accessors to the classes that protoc generates.
#pragma once

#include <google/protobuf/compiler/code_generator.h>
#include <google/protobuf/descriptor.h>

// `ids` is the enum of message ids. The C++ generator must have run earlier in the same protoc
// call, since this writes into its header.
void InsertAccessors(const google::protobuf::FileDescriptor& file,
                     const google::protobuf::EnumDescriptor& ids,
                     google::protobuf::compiler::GeneratorContext& context);
