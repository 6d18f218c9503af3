/*
 * Pins down the wire format byte by byte, then the behaviour of the accessors and of the generic
 * records that are read by field number. Expected bytes are written as hex text, so a failure
 * shows both sides in readable form. Malformed input must end in a CodecError, both for a known
 * message class and for the generic reader.
 */
#include "protocol/codec.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "protocol/common.pb.h"
#include "protocol/generic_record.h"
#include "protocol/heroes.pb.h"
#include "protocol/league_war.pb.h"
#include "protocol/msg_def.h"
#include "protocol/msg_parser.h"
#include "protocol/session.pb.h"

namespace {

using namespace msg;
using namespace std::string_view_literals;
using testing::ElementsAre;

// Each byte adds two digits and a space, and the last space is cut off: bytes 8 and 0 give "08
// 00". For no bytes, size() - 1 wraps to the largest size_t, which substr clips to the text's end.
// The loop variable is unsigned so that bytes from 80 up do not turn negative.
std::string Hex(std::string_view bytes) {
  std::string text;
  for (const unsigned char byte : bytes) text += fmt::format("{:02X} ", byte);
  return text.substr(0, text.size() - 1);
}

// Without an argument the filler does nothing, so the message is encoded just as it was
// constructed.
template <class T>
std::string Encoded(const std::function<void(T&)>& fill = [](T&) {}) {
  T message;
  fill(message);
  return Hex(EncodeMessage(message));
}

TEST(Codec, WritesTheExactBytes) {
  // A key byte is the field number times 8 plus the wire type. In "08 00 1A 04 0A 02 08 00", 08 00
  // is field 1 with the number 0, 1A is field 3 (3 x 8 + 2) with 4 bytes, and 0A opens field 1
  // inside it with 2 bytes, the bonus, whose own required number is again 08 00.
  const struct {
    const char* rule;
    std::string actual;
    const char* expected;
  } cases[] = {
      {"no fields", Encoded<CSPing>(), ""},
      {"unset optionals are left out", Encoded<SCLoginResult>(), ""},
      {"an optional 0 is written", Encoded<SCLoginResult>([](auto& m) { m.setResultCode(0); }),
       "08 00"},
      {"so is an empty text", Encoded<SCLoginResult>([](auto& m) { m.setToken(""); }), "1A 00"},
      {"unset required numbers are 0, texts left out", Encoded<CSAccountReconnect>(), "18 00"},
      {"an unset required record is left out", Encoded<SCHumanUpdate>(), ""},
      {"required numbers inside a record and a list",
       Encoded<SCResolveHero>([](auto& m) { m.mutableDropInfo().addBonus(); }),
       "08 00 1A 04 0A 02 08 00"},
      {"negatives take ten bytes", Encoded<DBonus>([](auto& m) { m.setType(-1); }),
       "08 FF FF FF FF FF FF FF FF FF 01"},
      {"floats are little-endian", Encoded<DVector2>([](auto& m) { m.setX(1); }), "0D 00 00 80 3F"},
      {"lists are never packed", Encoded<DIntList>([](auto& m) { m.setValue({1, 2, 3}); }),
       "08 01 08 02 08 03"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.rule;
}

TEST(Codec, AcceptsMissingRequiredFieldsAndKeepsUnknownOnes) {
  // 18 05 is field 3, the amount, with 5; 48 07 is field 9 (72 / 8), which DBonus does not
  // declare. The required type is missing, reads as 0 and is written as 08 00 on encoding, while
  // the unknown field is kept and comes last.
  const auto bonus = DecodeMessage<DBonus>("\x18\x05\x48\x07");
  EXPECT_EQ(bonus.getType(), 0);
  EXPECT_EQ(bonus.getAmount(), 5);
  EXPECT_EQ(ReadInt(bonus, 9), 7);
  EXPECT_EQ(Hex(EncodeMessage(bonus)), "08 00 18 05 48 07");
}

TEST(Codec, RejectsMalformedBodiesWithoutQuotingThem) {
  // The last body needs the sv suffix: a view made from a plain literal would stop at the zero
  // byte, and the rest, a complete field of 6 bytes, would be well formed.
  const std::string_view bodies[] = {
      "\x08",                 // no value
      "\x08\x80",             // cut inside a varint
      "\x1A\x09secret",       // length beyond the body
      "\x1A\x06secret\x0F",   // no such wire type
      "\x1A\x06secret\x0C",   // end of a group that never began
      "\x1A\x06secret\x00"sv  // field number 0
  };
  // One id leads to a generated class, the other to the generic reader, and both must reject every
  // body.
  for (const int32_t id : {MsgDef::SCLoginResult, 99999}) {
    for (const std::string_view body : bodies) {
      EXPECT_THAT([&] { MsgParser::Parse(id, body); },
                  testing::ThrowsMessage<CodecError>(Not(testing::HasSubstr("secret"))))
          << Hex(body);
    }
  }
}

// Log lines show a record as JSON under the names of its own fields, nested records included.
TEST(Codec, WritesARecordAsJsonUnderItsOwnFieldNames) {
  SCObtainChestReward reply;
  reply.setResult(true);
  reply.setJoinPercent(40);
  // The generated accessor is spelled dropinfo, but the JSON must say dropInfo. The bonus's unset
  // amount does not appear in it.
  DBonus& bonus = *reply.mutable_dropinfo()->add_bonus();
  bonus.setType(2);
  bonus.setAmountType(1001);
  EXPECT_EQ(
      MessageToJson(reply),
      R"({"result":true,"dropInfo":{"bonus":[{"type":2,"amountType":1001}]},"joinPercent":40})");
}

TEST(Accessors, SpecifiedSwitchesPresenceAndKeepsAValue) {
  SCLoginResult reply;
  // Switching an absent field on gives it its default value, which is then written.
  reply.setResultCodeSpecified(true);
  reply.setTokenSpecified(true);
  EXPECT_EQ(Hex(EncodeMessage(reply)), "08 00 1A 00");

  reply.setResultCode(7);
  reply.setToken("a token too long to be stored inline");
  // Switching on a field that is already present must not reset it.
  reply.setResultCodeSpecified(true);
  reply.setTokenSpecified(true);
  EXPECT_EQ(reply.getResultCode(), 7);
  EXPECT_EQ(reply.getToken(), "a token too long to be stored inline");

  // Setting the switch to false and calling Reset both remove the field, and reading it then gives
  // the default.
  reply.setResultCodeSpecified(false);
  reply.Resettoken();
  EXPECT_FALSE(reply.resultCodeSpecified());
  EXPECT_FALSE(reply.ShouldSerializetoken());
  EXPECT_EQ(reply.getResultCode(), 0);
}

// An absent record comes back as an empty handle that tests false and throws when it is followed.
// mutableDropInfo creates the record, after which the handle leads to it; an index past the end of
// a list throws too.
TEST(Accessors, WhatIsAbsentThrowsInsteadOfCrashing) {
  SCResolveHero reply;
  EXPECT_FALSE(reply.getDropInfo());
  EXPECT_THROW(reply.getDropInfo()->getFood(), EmptyHandleError);

  reply.mutableDropInfo().setFood(3);
  EXPECT_EQ(reply.getDropInfo()->getFood(), 3);
  EXPECT_THROW(reply.getDropInfo()->getBonus().at(0), std::exception);
}

TEST(Accessors, AListCanBeSetFromItself) {
  SCHeroInit init;
  init.addHero().setTalents(std::vector{4, 5});
  // The argument lies in the list that is being extended, and in the next line the list is
  // replaced by itself. Storage that moves or is cleared too early would lose the talents checked
  // below.
  init.addHero(init.getHero().at(0));
  init.setHero(init.getHero());
  ASSERT_EQ(init.getHero().size(), 2);
  EXPECT_THAT(init.getHero().at(1).getTalents(), ElementsAre(4, 5));
}

TEST(GenericRecord, ReadsBackByNumberWhatWasWritten) {
  MsgbaseWriter inner;
  inner.WriteBool(1, true);
  MsgbaseWriter writer(7001);
  writer.WriteIntArray(1, {-1, 2});
  // Needs 41 bits, so it would be lost if a long were cut to 32. The fractions below are exact in
  // binary, so they can be compared with ==.
  writer.WriteLong(2, int64_t{1} << 40);
  writer.WriteFloat(3, 1.5f);
  writer.WriteDouble(4, -0.25);
  writer.WriteString(5, "text");
  writer.WriteObjectArray(6, {MsgbaseWriter(), inner});

  const auto record = MsgParser::Parse(writer._msgid(), writer.Body());
  EXPECT_THAT(ReadIntArray(*record, 1), ElementsAre(-1, 2));
  EXPECT_EQ(ReadLong(*record, 2), int64_t{1} << 40);
  EXPECT_EQ(ReadFloat(*record, 3), 1.5f);
  EXPECT_EQ(ReadDouble(*record, 4), -0.25);
  EXPECT_EQ(ReadString(*record, 5), "text");
  // Field 6 was written twice, first without any fields and then with the bool, so reading a
  // single object must give the last one.
  EXPECT_TRUE(ReadBool(ReadObject(*record, 6).value(), 1));
  EXPECT_EQ(ReadInt(*record, 5), 0) << "another wire type";
  // An absent object gives an empty result, not an exception.
  EXPECT_FALSE(ReadObject(*record, 7));
}

}  // namespace
