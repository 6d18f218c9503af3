// Writes the files that span the whole protocol: msg_def.h, messages_fwd.h and the id table.
#pragma once

#include <google/protobuf/compiler/code_generator.h>
#include <google/protobuf/descriptor.h>

#include <vector>

void WriteCatalogue(const std::vector<const google::protobuf::FileDescriptor*>& topics,
                    const google::protobuf::EnumDescriptor& ids,
                    google::protobuf::compiler::GeneratorContext& context);
