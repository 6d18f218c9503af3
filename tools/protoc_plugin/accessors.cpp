/*
 * Adds camel-case accessors and a _msgid() constant to headers that protoc's C++ generator has
 * already produced, by writing at their named insertion points. InsertAccessors walks a file's
 * top-level messages, and for each field WriteField picks templates by the field's kind and fills
 * them from VariablesOf. Two sinks are fed side by side: one inside the class, and one at
 * namespace scope for bodies that need another record's full definition. A field or message that
 * breaks the protocol's rules throws std::runtime_error.
 */
#include "tools/protoc_plugin/accessors.h"

#include <google/protobuf/compiler/cpp/names.h>

#include <cctype>
#include <map>
#include <stdexcept>
#include <string>

#include "tools/protoc_plugin/output.h"

namespace {

using google::protobuf::Descriptor;
using google::protobuf::EnumDescriptor;
using google::protobuf::FieldDescriptor;

// In the templates, $name$ is the field as declared, $Name$ the same with a capital, $raw$ the
// library's lower-case accessor and $Type$ the C++ type of one value.

constexpr char kNumber[] = R"(
$Type$ get$Name$() const { return $raw$(); }
void set$Name$($Type$ value) { set_$raw$(value); }
)";

constexpr char kText[] = R"(
const std::string& get$Name$() const { return $raw$(); }
void set$Name$(std::string_view value) { mutable_$raw$()->assign(value); }
)";

// Turning presence on writes back what the getter returns, so an unset field becomes present with
// its default and a set one keeps its value. Turning it off clears the value too.
constexpr char kPresence[] = R"(bool $name$Specified() const { return has_$raw$(); }
void set$Name$Specified(bool present) { present ? set$Name$(get$Name$()) : clear_$raw$(); }
bool ShouldSerialize$name$() const { return has_$raw$(); }
void Reset$name$() { clear_$raw$(); }
)";

constexpr char kRecord[] = R"(
Ptr<const $Type$> get$Name$() const;
$Type$& mutable$Name$() { return *mutable_$raw$(); }
void set$Name$(const $Type$& value);
void Reset$name$() { clear_$raw$(); }
)";

// These need $Type$ complete, which it may not be inside the class.
constexpr char kRecordBodies[] = R"(
inline Ptr<const $Type$> $Class$::get$Name$() const {
  return Ptr<const $Type$>(has_$raw$() ? &$raw$() : nullptr);
}
inline void $Class$::set$Name$(const $Type$& value) { *mutable_$raw$() = value; }
)";

// The default for Range is what lets a braced list such as {1, 2} be passed, since a template
// parameter cannot be deduced from braces.
constexpr char kList[] = R"(
const $List$<$Type$>& get$Name$() const { return $raw$(); }
$List$<$Type$>& mutable$Name$() { return *mutable_$raw$(); }
template <class Range = std::initializer_list<$Type$>>
void set$Name$(const Range& values) { ::msg::AssignList(*mutable_$raw$(), values); }
)";

constexpr char kAddNumber[] = "void add$Name$($Type$ value) { add_$raw$(value); }\n";
constexpr char kAddText[] =
    "void add$Name$(std::string_view value) { add_$raw$()->assign(value); }\n";
constexpr char kAddRecord[] = R"($Type$& add$Name$() { return *add_$raw$(); }
void add$Name$(const $Type$& value);
)";
constexpr char kAddRecordBody[] =
    "inline void $Class$::add$Name$(const $Type$& value) { *add_$raw$() = value; }\n";

bool IsRecord(const FieldDescriptor& field) {
  return field.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE;
}

// A bytes field has this C++ type too, so it gets the same accessors as a string.
bool IsText(const FieldDescriptor& field) {
  return field.cpp_type() == FieldDescriptor::CPPTYPE_STRING;
}

std::string ValueType(const FieldDescriptor& field) {
  switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32: return "int32_t";
    case FieldDescriptor::CPPTYPE_INT64: return "int64_t";
    case FieldDescriptor::CPPTYPE_UINT32: return "uint32_t";
    case FieldDescriptor::CPPTYPE_UINT64: return "uint64_t";
    case FieldDescriptor::CPPTYPE_BOOL: return "bool";
    case FieldDescriptor::CPPTYPE_FLOAT: return "float";
    case FieldDescriptor::CPPTYPE_DOUBLE: return "double";
    case FieldDescriptor::CPPTYPE_STRING: return "std::string";
    case FieldDescriptor::CPPTYPE_MESSAGE: return "::msg::" + field.message_type()->name();
    case FieldDescriptor::CPPTYPE_ENUM: break;
  }
  throw std::runtime_error(field.full_name() + ": the protocol has no enum fields; use int32");
}

// A field declared itemCount gives name itemCount, Name ItemCount and raw itemcount. The library's
// own FieldName supplies raw because it also adds an underscore when the name is a C++ keyword.
Output::Variables VariablesOf(const FieldDescriptor& field) {
  std::string capitalised = field.name();
  capitalised[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capitalised[0])));
  const bool by_pointer = IsRecord(field) || IsText(field);
  return {
      {"Class", field.containing_type()->name()},
      {"name", field.name()},
      {"Name", capitalised},
      {"raw", google::protobuf::compiler::cpp::FieldName(&field)},
      {"Type", ValueType(field)},
      {"List",
       by_pointer ? "::google::protobuf::RepeatedPtrField" : "::google::protobuf::RepeatedField"},
  };
}

void WriteField(const FieldDescriptor& field, Output& members, Output& bodies) {
  const Output::Variables variables = VariablesOf(field);
  // Repeated comes first because cpp_type describes a single element: a repeated record would also
  // pass the IsRecord test below and get singular accessors.
  if (field.is_repeated()) {
    members.Print(kList, variables);
    members.Print(IsRecord(field) ? kAddRecord : IsText(field) ? kAddText : kAddNumber, variables);
    if (IsRecord(field)) bodies.Print(kAddRecordBody, variables);
  } else if (IsRecord(field)) {
    members.Print(kRecord, variables);
    bodies.Print(kRecordBodies, variables);
  } else {
    members.Print(IsText(field) ? kText : kNumber, variables);
    if (field.is_optional()) members.Print(kPresence, variables);
  }
}

// Records without a frame of their own get 0 and are not looked up. A framed message needs an enum
// value of exactly its own name, otherwise generation stops here.
int IdOf(const Descriptor& message, const EnumDescriptor& ids) {
  if (!IsFramed(message.name())) return 0;
  const auto* id = ids.FindValueByName(message.name());
  if (!id) throw std::runtime_error(message.name() + " has no id in " + ids.file()->name());
  return id->number();
}

}  // namespace

void InsertAccessors(const google::protobuf::FileDescriptor& file, const EnumDescriptor& ids,
                     google::protobuf::compiler::GeneratorContext& context) {
  const std::string header = HeaderOf(file);
  // The temporary Output dies at the end of this statement, which flushes the printer and closes
  // the stream before the next insertion point is opened.
  Output(context.OpenForInsert(header, "includes"))
      .Print("#include \"protocol/accessor_support.h\"\n");

  // One sink serves every message of the file. Its insertion point follows the class definitions,
  // so the inline bodies see those records complete.
  Output bodies(context.OpenForInsert(header, "namespace_scope"));
  for (int i = 0; i < file.message_type_count(); ++i) {
    const Descriptor& message = *file.message_type(i);
    Output members(context.OpenForInsert(header, "class_scope:" + message.full_name()));
    for (int j = 0; j < message.field_count(); ++j) WriteField(*message.field(j), members, bodies);
    members.Print("\nstatic constexpr int32_t _msgid() { return $id$; }\n",
                  {{"id", std::to_string(IdOf(message, ids))}});
  }
}
