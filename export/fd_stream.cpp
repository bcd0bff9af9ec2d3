/*
 * Collects characters in a fixed buffer that drain() hands to writeAll() when it fills or is
 * synced. The first error code stays in error_, stops later writes and gives streamFailureReason()
 * its text.
 */
#include "export/fd_stream.h"

#include <cstring>

#include "export/write_all.h"

namespace vv {

bool FdStreamBuf::drain() {
  const auto pending = static_cast<std::size_t>(pptr() - pbase());
  if (error_ == 0 && pending > 0) error_ = writeAll(fd_, pbase(), pending);
  // Empties the buffer even after a failure, which drops the pending bytes.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return error_ == 0;
}

FdStreamBuf::int_type FdStreamBuf::overflow(int_type ch) {
  if (!drain()) return traits_type::eof();
  if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
  *pptr() = traits_type::to_char_type(ch);
  pbump(1);
  return ch;
}

int FdStreamBuf::sync() {
  return drain() ? 0 : -1;
}

std::string streamFailureReason(const std::ostream& stream) {
  const auto* buffer = dynamic_cast<const FdStreamBuf*>(stream.rdbuf());
  if (buffer != nullptr && buffer->error() != 0) return std::strerror(buffer->error());
  return "write error";
}

}  // namespace vv
