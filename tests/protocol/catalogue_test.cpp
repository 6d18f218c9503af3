/*
 * Checks the table of message kinds against the generated protobuf classes. One test gathers the
 * record types reachable from the table's prototypes and sends each through the codec and back;
 * the other looks up every kind by its id and checks which class the parser and the factory
 * function give for it. The fixed totals make an added or lost record, field or kind fail.
 */
#include "protocol/catalogue.h"

#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <set>

#include "protocol/activities.pb.h"
#include "protocol/codec.h"
#include "protocol/generic.pb.h"
#include "protocol/msg_def.h"
#include "protocol/msg_parser.h"
#include "tests/support/random_message.h"

namespace {

namespace pb = google::protobuf;

// A message carries its MsgDef number in its class, but a plain record answers 0 even where MsgDef
// lists a number for it.
static_assert(msg::SCActivityClose::_msgid() == 2703 && MsgDef::SCActivityClose == 2703);
static_assert(msg::DRurozuviBoonInfo::_msgid() == 0 && MsgDef::DRurozuviBoonInfo == 2734);

// Starts from the files that declare the prototypes and adds the files these import directly,
// since shared records may be declared there. Many kinds share a file, so sets keep each file and
// type once.
std::set<const pb::Descriptor*> AllRecordTypes() {
  std::set<const pb::FileDescriptor*> files;
  for (const MessageKind& kind : MessageKinds()) {
    if (!kind.prototype) continue;
    const pb::FileDescriptor* file = kind.prototype->GetDescriptor()->file();
    files.insert(file);
    for (int i = 0; i < file->dependency_count(); ++i) files.insert(file->dependency(i));
  }

  std::set<const pb::Descriptor*> types;
  for (const pb::FileDescriptor* file : files) {
    for (int i = 0; i < file->message_type_count(); ++i) types.insert(file->message_type(i));
  }
  return types;
}

TEST(Catalogue, EveryRecordSurvivesTheWire) {
  const auto types = AllRecordTypes();
  int fields = 0;
  for (const pb::Descriptor* type : types) {
    const msg_base& prototype = *pb::MessageFactory::generated_factory()->GetPrototype(type);
    const std::unique_ptr<msg_base> sent(prototype.New());
    const std::unique_ptr<msg_base> received(prototype.New());
    // The number passed is the type's place in its file, which does not depend on the set's order
    // by pointer.
    FillRandomly(*sent, type->index());
    DecodeMessage(EncodeMessage(*sent), *received);
    EXPECT_TRUE(pb::util::MessageDifferencer::Equals(*sent, *received)) << type->name();
    fields += type->field_count();
  }
  // The servers' protocol; a change here must be one that they have made too.
  EXPECT_EQ(types.size(), 285u + 403u + 169u);
  EXPECT_EQ(fields, 2934);
}

TEST(Catalogue, RepliesParseToTheirClassAndOtherIdsToTheGenericReader) {
  for (const MessageKind& kind : MessageKinds()) {
    SCOPED_TRACE(kind.name);
    // Compares addresses, so the lookup must return this very entry; if two kinds shared an id,
    // one of them would fail here.
    EXPECT_EQ(FindMessageKind(kind.id), &kind);
    const auto parsed = MsgParser::Parse(kind.id, "");
    EXPECT_EQ(parsed->GetDescriptor()->name(), kind.IsReply() ? kind.name : "MsgbaseReader");
    EXPECT_EQ(MsgId(*parsed), kind.IsReply() ? kind.id : 0);
    if (kind.IsRequest()) EXPECT_EQ(MsgId(*NewMessage(kind.id)), kind.id);
  }
  EXPECT_EQ(MessageKinds().size(), 690u);

  // Ids outside the table are no error: they parse to the generic reader, while NewMessage has no
  // class to create and returns null.
  for (const int32_t unknown : {0, -1, 102, 99999}) {
    EXPECT_EQ(MsgParser::Parse(unknown, "")->GetDescriptor(), msg::MsgbaseReader::descriptor());
    EXPECT_EQ(MsgName(unknown), "");
    EXPECT_EQ(NewMessage(unknown), nullptr);
  }
}

}  // namespace
