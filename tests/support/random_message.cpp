/*
 * Walks a message's descriptor and writes its fields through protobuf reflection, so no concrete
 * message type is named. Filler takes its choices and values from one seeded generator, while
 * ExtremeFiller derives them from a fixed extreme. In both, Fill and PutValue call each other to
 * descend into nested messages. Lists are appended to, so elements already there stay. The
 * functions at the end build a new filler for each call, so no state passes between calls.
 */
#include "tests/support/random_message.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Reflection;

// All draws come from `random_` in field order, so adding, dropping or moving one changes what a
// seed yields from there on.
class Filler {
 public:
  Filler(uint64_t seed, double share) : random_(seed), chosen_(share) {}

  void Fill(msg_base& message) {
    const auto& type = *message.GetDescriptor();
    for (int i = 0; i < type.field_count(); ++i) {
      if (!chosen_(random_)) continue;
      const uint64_t count = type.field(i)->is_repeated() ? 1 + random_() % 3 : 1;
      for (uint64_t n = 0; n < count; ++n) PutValue(message, type.field(i));
    }
  }

  // Elements are as short as they can be while each is told apart: numbers and texts count up
  // from 1, and a record has each of its numbers and texts set to its count, with no list or record
  // inside it.
  void Lengthen(msg_base& message, size_t bytes) {
    const auto& type = *message.GetDescriptor();
    std::vector<const FieldDescriptor*> lists;
    for (int i = 0; i < type.field_count(); ++i) {
      if (type.field(i)->is_repeated()) lists.push_back(type.field(i));
    }
    const size_t start = message.ByteSizeLong();
    // A message without lists, or one that already takes up the limit, is left as it is.
    if (lists.empty() || start >= bytes) return;
    const Reflection& reflection = *message.GetReflection();
    // Division rounds down, so the last goal stays within `bytes`: from 100 to 1,000 over 7 lists,
    // the share is 128 and the last goal 996.
    const size_t share = (bytes - start) / lists.size();
    for (size_t i = 0; i < lists.size(); ++i) {
      const FieldDescriptor* list = lists[i];
      // Goals are sizes of the whole message, not of one list, so room that a list leaves unused
      // passes on to the next.
      const size_t goal = start + share * (i + 1);
      int64_t count = 0;
      const auto add = [&] {
        ++count;
        if (list->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
          return PutValue(message, list, count);
        msg_base& element = *reflection.AddMessage(&message, list);
        const auto& fields = *element.GetDescriptor();
        for (int f = 0; f < fields.field_count(); ++f) {
          const FieldDescriptor* field = fields.field(f);
          if (field->is_repeated() || field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE)
            continue;
          PutValue(element, field, count);
        }
      };
      // Elements are added and measured a few at a time, as encoding the whole message for each
      // is slow; what went past the goal is then taken back.
      for (size_t size = message.ByteSizeLong(); size < goal;) {
        // Each round adds as many elements as the list holds, at least one: an empty list grows by
        // 1, 1, 2, 4, 8. Long lists thus need few measurings.
        const int more = std::max(1, reflection.FieldSize(message, list));
        for (int n = 0; n < more; ++n) add();
        const size_t added = message.ByteSizeLong() - size;
        size += added;
        if (size <= goal) continue;
        // The batch's average element size, kept at 1 or more because the next line divides by it.
        const size_t each = std::max<size_t>(1, added / more);
        // A first estimate of what to take back, at most the batch itself. If 8 elements added 80
        // bytes and the size is 35 past the goal, 35 / 10 removes 3.
        const int over = static_cast<int>(std::min<size_t>((size - goal) / each, more));
        for (int n = 0; n < over; ++n) reflection.RemoveLast(&message, list);
        // The average is not exact, so the real size decides the rest: in that example 5 bytes
        // remain over and one more element goes.
        while (reflection.FieldSize(message, list) > 0 && message.ByteSizeLong() > goal)
          reflection.RemoveLast(&message, list);
        break;
      }
    }
  }

 private:
  void PutValue(msg_base& message, const FieldDescriptor* field,
                std::optional<int64_t> chosen = std::nullopt) {
    const Reflection& reflection = *message.GetReflection();
    // Picks between the two member pointers at run time, which works because a Set and its Add
    // have the same signature.
    const auto put = [&](auto set, auto add, auto value) {
      (reflection.*(field->is_repeated() ? add : set))(&message, field, value);
    };
    // One draw picks the kind and a second gives the value: 0 to 7 after an odd draw, all 64 bits
    // after an even one. This precedes the switch, so a message field uses up two draws as well.
    // With `chosen` nothing is drawn.
    const auto number =
        chosen ? *chosen : static_cast<int64_t>(random_() % 2 ? random_() % 8 : random_());
    switch (field->cpp_type()) {
      case FieldDescriptor::CPPTYPE_INT32:
        return put(&Reflection::SetInt32, &Reflection::AddInt32, static_cast<int32_t>(number));
      case FieldDescriptor::CPPTYPE_INT64:
        return put(&Reflection::SetInt64, &Reflection::AddInt64, number);
      case FieldDescriptor::CPPTYPE_UINT32:
        return put(&Reflection::SetUInt32, &Reflection::AddUInt32, static_cast<uint32_t>(number));
      case FieldDescriptor::CPPTYPE_UINT64:
        return put(&Reflection::SetUInt64, &Reflection::AddUInt64, static_cast<uint64_t>(number));
      case FieldDescriptor::CPPTYPE_FLOAT:
        return put(&Reflection::SetFloat, &Reflection::AddFloat, static_cast<float>(number) / 2);
      case FieldDescriptor::CPPTYPE_DOUBLE:
        return put(&Reflection::SetDouble, &Reflection::AddDouble, static_cast<double>(number) / 2);
      case FieldDescriptor::CPPTYPE_BOOL:
        return put(&Reflection::SetBool, &Reflection::AddBool, number % 2 != 0);
      case FieldDescriptor::CPPTYPE_STRING:
        return put(&Reflection::SetString, &Reflection::AddString, std::to_string(number));
      case FieldDescriptor::CPPTYPE_MESSAGE:
        // MutableMessage creates the nested message, so it is present even when the draws skip all
        // of its fields. Lengthen does not come through here, as it builds list elements itself.
        return Fill(field->is_repeated() ? *reflection.AddMessage(&message, field)
                                         : *reflection.MutableMessage(&message, field));
      // Lengthen relies on this: an enum list would add no bytes, and its loop ends only once the
      // size reaches the goal.
      case FieldDescriptor::CPPTYPE_ENUM: return;  // the protocol has none
    }
  }

  std::mt19937_64 random_;
  std::bernoulli_distribution chosen_;
};

// Every field at one end of its range. Messages that hold their own kind stop at some depth.
class ExtremeFiller {
 public:
  explicit ExtremeFiller(Extreme extreme) : extreme_(extreme) {}

  void Fill(msg_base& message, int depth = 0) {
    const auto& type = *message.GetDescriptor();
    for (int i = 0; i < type.field_count(); ++i) {
      const FieldDescriptor* field = type.field(i);
      // The top message has depth 0, so messages at depth 4 get their plain fields but no further
      // messages.
      if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE && depth >= kDeepest) continue;
      const int count = field->is_repeated() ? kListLength : 1;
      for (int n = 0; n < count; ++n) PutValue(message, field, depth);
    }
  }

 private:
  static constexpr int kDeepest = 4;
  // Multiplies with kDeepest: one list of a message's own kind already gives 6 + 36 + 216 + 1,296
  // = 1,554 messages below the top one.
  static constexpr int kListLength = 6;
  static constexpr size_t kLongestText = 2'000;

  template <typename T>
  T Number() const {
    using Limits = std::numeric_limits<T>;
    switch (extreme_) {
      case Extreme::kHighest: return Limits::max();
      // For floating types lowest() is the most negative value, whereas min() would be the
      // smallest positive one.
      case Extreme::kLowest: return Limits::lowest();
      // Cast to an unsigned type, -1 wraps to the largest value, so there it equals kHighest.
      case Extreme::kAwkward:
        if constexpr (std::is_floating_point_v<T>) return Limits::quiet_NaN();
        return static_cast<T>(-1);
      case Extreme::kRoundsPast:
        // 2^31 and 2^63: the nearest floats to the largest integers, and just past them.
        if constexpr (std::is_same_v<T, float>) return 2'147'483'648.0F;
        if constexpr (std::is_same_v<T, double>) return 9'223'372'036'854'775'808.0;
        return Limits::max();
    }
    return T{};
  }

  std::string Text() const {
    switch (extreme_) {
      case Extreme::kHighest:
      case Extreme::kRoundsPast: return std::string(kLongestText, 'W');
      case Extreme::kLowest: return {};
      case Extreme::kAwkward: return "{0}{1}%s%d<color=#zz>\u00e9\xff\n</b>{99}\0";
    }
    return {};
  }

  void PutValue(msg_base& message, const FieldDescriptor* field, int depth) {
    const Reflection& reflection = *message.GetReflection();
    const auto put = [&](auto set, auto add, auto value) {
      (reflection.*(field->is_repeated() ? add : set))(&message, field, value);
    };
    switch (field->cpp_type()) {
      case FieldDescriptor::CPPTYPE_INT32:
        return put(&Reflection::SetInt32, &Reflection::AddInt32, Number<int32_t>());
      case FieldDescriptor::CPPTYPE_INT64:
        return put(&Reflection::SetInt64, &Reflection::AddInt64, Number<int64_t>());
      case FieldDescriptor::CPPTYPE_UINT32:
        return put(&Reflection::SetUInt32, &Reflection::AddUInt32, Number<uint32_t>());
      case FieldDescriptor::CPPTYPE_UINT64:
        return put(&Reflection::SetUInt64, &Reflection::AddUInt64, Number<uint64_t>());
      case FieldDescriptor::CPPTYPE_FLOAT:
        return put(&Reflection::SetFloat, &Reflection::AddFloat, Number<float>());
      case FieldDescriptor::CPPTYPE_DOUBLE:
        return put(&Reflection::SetDouble, &Reflection::AddDouble, Number<double>());
      case FieldDescriptor::CPPTYPE_BOOL:
        // True for kHighest and kRoundsPast, false for the other two.
        return put(&Reflection::SetBool, &Reflection::AddBool,
                   extreme_ != Extreme::kLowest && extreme_ != Extreme::kAwkward);
      case FieldDescriptor::CPPTYPE_STRING:
        return put(&Reflection::SetString, &Reflection::AddString, Text());
      case FieldDescriptor::CPPTYPE_MESSAGE:
        return Fill(field->is_repeated() ? *reflection.AddMessage(&message, field)
                                         : *reflection.MutableMessage(&message, field),
                    depth + 1);
      case FieldDescriptor::CPPTYPE_ENUM: return;  // the protocol has none
    }
  }

  Extreme extreme_;
};

}  // namespace

void FillAtExtreme(msg_base& message, Extreme extreme) { ExtremeFiller(extreme).Fill(message); }

void FillRandomly(msg_base& message, uint64_t seed, double share) {
  Filler(seed, share).Fill(message);
}

void LengthenLists(msg_base& message, uint64_t seed, size_t bytes) {
  Filler(seed, 1.0).Lengthen(message, bytes);
}
