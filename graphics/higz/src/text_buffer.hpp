#pragma once
// Text gathered before it is written out, appended to in place: a writer
// asks for room, writes into it and says where it ended, without a copy.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>

namespace higz {

class TextBuffer {
 public:
  // Room for at least `n` more characters at the end.
  char* room(std::size_t n) {
    if (capacity_ - size_ < n) grow(n);
    return data_.get() + size_;
  }
  // The text now ends at `end` (within the room asked for).
  void commit(const char* end) { size_ = static_cast<std::size_t>(end - data_.get()); }

  TextBuffer& operator+=(std::string_view text) {
    commit(std::copy(text.begin(), text.end(), room(text.size())));
    return *this;
  }
  TextBuffer& operator+=(char c) {
    char* at = room(1);
    *at++ = c;
    commit(at);
    return *this;
  }

  const char* data() const { return data_.get(); }
  std::size_t size() const { return size_; }
  void clear() { size_ = 0; }

 private:
  void grow(std::size_t n) {
    const std::size_t capacity = std::max(2 * capacity_, size_ + n + 4096);
    std::unique_ptr<char[]> data(new char[capacity]);
    std::copy(data_.get(), data_.get() + size_, data.get());
    data_ = std::move(data);
    capacity_ = capacity;
  }

  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0, capacity_ = 0;
};

}  // namespace higz
