/*
 * Turns the length-prefixed texts of a table file into strings and row fields, and raises the
 * errors of reads that fail. ASCII without a backslash is kept as it is; other text is checked as
 * UTF-8, mended where broken, and may have its escapes translated. A text placed in a row is known
 * by its pointer alone, so an arena copy is laid out as size, bytes and NUL.
 */
#include "config/read_stream.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/base/log.h"

namespace {

std::string WellFormed(std::string_view bytes) {
  if (utf8::is_valid(bytes.begin(), bytes.end())) return std::string(bytes);
  // The library throws on a sequence cut off by the end; a trailing blank makes it merely invalid.
  const std::string padded = std::string(bytes) + ' ';
  std::string text;
  utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(text));
  // The blank is ASCII and so cannot be swallowed by a broken sequence before it; it is still the
  // last byte here.
  text.pop_back();
  return text;
}

// Returns the length left.
std::size_t TranslateLineBreaks(char* text, std::size_t size) {
  // Works in place, since `kept` never passes `i`. The four bytes a, backslash, n, b become three,
  // and a backslash at the very end stays.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const bool escape = text[i] == '\\' && i + 1 < size && text[i + 1] == 'n';
    text[kept++] = escape ? '\n' : text[i];
    if (escape) ++i;
  }
  return kept;
}

void TranslateLineBreaks(std::string& text) {
  text.resize(TranslateLineBreaks(text.data(), text.size()));
}

}  // namespace

std::string ReadStream::ReadString(bool translate) {
  // ReadCount has refused a negative length or one past the end, so the substr below is not cut
  // short.
  const std::size_t length = ReadCount(1);
  const std::string_view bytes = buffer_.substr(pos_, length);
  pos_ += length;
  if (IsPlain(bytes)) return std::string(bytes);
  std::string text = WellFormed(bytes);
  if (translate) TranslateLineBreaks(text);
  return text;
}

const char* ReadStream::ReadTextCopied(const char* at, const char* end, std::size_t rest,
                                       TableText& text) const {
  std::int16_t length;
  if (end - at < static_cast<std::ptrdiff_t>(sizeof length)) FailOutOfBound();
  std::memcpy(&length, at, sizeof length);
  at += sizeof length;
  const auto size = static_cast<std::size_t>(length);
  // The sign is tested before the sum, which could wrap: a length of -1 cast to size_t, plus a
  // `rest` of 4, gives 3 and would pass.
  if (length < 0 || size + rest > static_cast<std::size_t>(end - at)) FailOutOfBound();
  // An empty text takes no arena memory and leaves `text` untouched, which is why it must come in
  // owning nothing.
  if (length == 0) return at;
  char* bytes = CopyToArena(*arena_, at, size);
  if (IsPlain({bytes, size})) {
    text.Place(bytes);
  } else {
    ReadSpecialText(bytes, size, *arena_, text);
  }
  return at + size;
}

char* ReadStream::CopyToArena(TableArena& arena, const char* bytes, std::size_t length) {
  // A text of a file is shorter than the long form.
  auto* copy = static_cast<char*>(arena.Allocate(sizeof(std::uint16_t) + length + 1));
  // The cast loses nothing: ReadTextCopied passes a checked 16-bit signed length, at most 32767.
  const auto size = static_cast<std::uint16_t>(length);
  std::memcpy(copy, &size, sizeof size);
  copy += sizeof size;
  std::memcpy(copy, bytes, length);
  copy[length] = '\0';
  return copy;
}

void ReadStream::ReadSpecialText(const char* bytes, std::size_t length, TableArena& arena,
                                 TableText& text) {
  const std::string_view read(bytes, length);
  const bool valid = utf8::is_valid(read.begin(), read.end());
  if (valid && read.find("\\n") == std::string_view::npos) {
    // Needs the size before the bytes and a NUL after them, which holds both for a text lying in
    // an ended file and for a CopyToArena copy.
    text.Place(bytes);
    return;
  }
  // A text that is translated or mended is copied, so that the file's bytes stay as they were.
  std::string fixed = valid ? std::string(read) : WellFormed(read);
  TranslateLineBreaks(fixed);
  // Mending can lengthen a text, as U+FFFD takes three bytes: 20,000 stray 0xFF bytes grow to
  // 60,000. So the size is judged after the repair, not by the file's count.
  const bool is_long = fixed.size() >= TableText::kLong;
  const std::size_t header = is_long ? TableText::kLongHeader : sizeof(std::uint16_t);
  auto* copy = static_cast<char*>(arena.Allocate(header + fixed.size() + 1));
  if (is_long) {
    const auto size = static_cast<std::uint32_t>(fixed.size());
    std::memcpy(copy, &size, sizeof size);
    // The mark follows the 32-bit size, next to the text, where the short form has its size.
    std::memcpy(copy + sizeof size, &TableText::kLong, sizeof TableText::kLong);
  } else {
    const auto size = static_cast<std::uint16_t>(fixed.size());
    std::memcpy(copy, &size, sizeof size);
  }
  copy += header;
  // The extra byte is the string's own NUL.
  std::memcpy(copy, fixed.data(), fixed.size() + 1);
  text.Place(copy);
}

std::optional<std::string_view> ReadStream::PeekText() const {
  if (Remaining() < sizeof(std::int16_t)) return std::nullopt;
  std::int16_t length;
  std::memcpy(&length, buffer_.data() + pos_, sizeof length);
  // The subtraction cannot wrap, because two bytes are known to remain.
  if (length < 0 || static_cast<std::size_t>(length) > Remaining() - sizeof length) return {};
  return buffer_.substr(pos_ + sizeof length, static_cast<std::size_t>(length));
}

void ReadStream::ReadBytes(std::span<std::uint8_t> dest) {
  CheckOutOfBound(std::ssize(dest));
  std::ranges::copy(buffer_.substr(pos_, dest.size()), dest.begin());
  pos_ += dest.size();
}

void ReadStream::ReadBytes(std::span<std::uint8_t> dest, std::size_t start, std::size_t length) {
  // Compared by subtraction, since start + length could overflow. This guards `dest`; the call
  // below checks the stream.
  if (start > dest.size() || length > dest.size() - start) FailOutOfBound();
  ReadBytes(dest.subspan(start, length));
}

void ReadStream::FailUnended() const {
  if (!quiet_) LogInfo("assert failed:\nstream text not ended");
  throw std::out_of_range("a text of the table file is not ended");
}

void ReadStream::FailOutOfBound() const {
  if (!quiet_) LogInfo("assert failed:\nstream read out of bound");
  throw std::out_of_range("stream read out of bound");
}
