#pragma once

#include <array>
#include <ostream>
#include <streambuf>
#include <string>

namespace vv {

// A stream buffer writing to a file descriptor (standard output) that remembers why a
// write failed, so that the failure can be reported with the system's reason. After a
// failure every further write fails too.
class FdStreamBuf final : public std::streambuf {
 public:
  explicit FdStreamBuf(int fd) : fd_(fd) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }
  FdStreamBuf(const FdStreamBuf&) = delete;
  FdStreamBuf& operator=(const FdStreamBuf&) = delete;
  ~FdStreamBuf() override { sync(); }

  // The errno of the first failed write, 0 while none failed.
  int error() const { return error_; }

 protected:
  int_type overflow(int_type ch) override;
  int sync() override;

 private:
  bool drain();

  int fd_;
  int error_ = 0;
  std::array<char, 4096> buffer_;
};

// Why writing to `stream` failed: the system's reason when it writes through an
// FdStreamBuf that saw one, otherwise a general "write error".
std::string streamFailureReason(const std::ostream& stream);

}  // namespace vv
