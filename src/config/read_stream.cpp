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
  text.pop_back();
  return text;
}

// Returns the length left.
std::size_t TranslateLineBreaks(char* text, std::size_t size) {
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
  const std::size_t length = ReadCount(1);
  const std::string_view bytes = buffer_.substr(pos_, length);
  pos_ += length;
  if (IsPlain(bytes)) return std::string(bytes);
  std::string text = WellFormed(bytes);
  if (translate) TranslateLineBreaks(text);
  return text;
}

void ReadStream::ReadSpecialText(std::string_view stored, TableText& text) {
  if (!utf8::is_valid(stored.begin(), stored.end())) {
    std::string fixed = WellFormed(stored);
    TranslateLineBreaks(fixed);
    text = fixed;
    return;
  }
  char* bytes = writable_ + (stored.data() - buffer_.data()) - sizeof(std::int16_t);
  std::memmove(bytes, stored.data(), stored.size());
  const std::size_t length = TranslateLineBreaks(bytes, stored.size());
  bytes[length] = '\0';
  text.Borrow(bytes, length);
}

std::optional<std::string_view> ReadStream::PeekText() const {
  if (Remaining() < sizeof(std::int16_t)) return std::nullopt;
  std::int16_t length;
  std::memcpy(&length, buffer_.data() + pos_, sizeof length);
  if (length < 0 || static_cast<std::size_t>(length) > Remaining() - sizeof length) return {};
  return buffer_.substr(pos_ + sizeof length, static_cast<std::size_t>(length));
}

void ReadStream::ReadBytes(std::span<std::uint8_t> dest) {
  CheckOutOfBound(std::ssize(dest));
  std::ranges::copy(buffer_.substr(pos_, dest.size()), dest.begin());
  pos_ += dest.size();
}

void ReadStream::ReadBytes(std::span<std::uint8_t> dest, std::size_t start, std::size_t length) {
  if (start > dest.size() || length > dest.size() - start) FailOutOfBound();
  ReadBytes(dest.subspan(start, length));
}

void ReadStream::FailOutOfBound() {
  LogInfo("assert failed:\nstream read out of bound");
  throw std::out_of_range("stream read out of bound");
}
