#include "tests/support/random_message.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Reflection;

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

  void Lengthen(msg_base& message, size_t bytes) {
    const auto& type = *message.GetDescriptor();
    std::vector<const FieldDescriptor*> lists;
    for (int i = 0; i < type.field_count(); ++i) {
      if (type.field(i)->is_repeated()) lists.push_back(type.field(i));
    }
    if (lists.empty()) return;
    const Reflection& reflection = *message.GetReflection();
    const size_t share = bytes / lists.size();
    for (const FieldDescriptor* list : lists) {
      // Elements are measured a few at a time, as encoding the whole message for each is slow.
      for (size_t size = 0; size < share;) {
        const size_t before = message.ByteSizeLong();
        const int had = reflection.FieldSize(message, list);
        const int more = std::max(1, had);
        for (int n = 0; n < more; ++n) PutValue(message, list);
        const size_t added = message.ByteSizeLong() - before;
        if (size + added > share && had > 0) {
          // Too many: take back what went past the share.
          const size_t each = std::max<size_t>(1, added / more);
          const int keep = static_cast<int>((share - size) / each);
          for (int n = keep; n < more; ++n) reflection.RemoveLast(&message, list);
          break;
        }
        size += added;
      }
    }
  }

 private:
  void PutValue(msg_base& message, const FieldDescriptor* field) {
    const Reflection& reflection = *message.GetReflection();
    const auto put = [&](auto set, auto add, auto value) {
      (reflection.*(field->is_repeated() ? add : set))(&message, field, value);
    };
    const auto number = static_cast<int64_t>(random_() % 2 ? random_() % 8 : random_());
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
        return Fill(field->is_repeated() ? *reflection.AddMessage(&message, field)
                                         : *reflection.MutableMessage(&message, field));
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
      if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE && depth >= kDeepest) continue;
      const int count = field->is_repeated() ? kListLength : 1;
      for (int n = 0; n < count; ++n) PutValue(message, field, depth);
    }
  }

 private:
  static constexpr int kDeepest = 4;
  static constexpr int kListLength = 6;
  static constexpr size_t kLongestText = 2'000;

  template <typename T>
  T Number() const {
    using Limits = std::numeric_limits<T>;
    switch (extreme_) {
      case Extreme::kHighest: return Limits::max();
      case Extreme::kLowest: return Limits::lowest();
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
