#pragma once

#include <array>
#include <cstddef>

namespace ds {

/// The characters that wait for the next frame, in the order typed.
class KeyQueue {
 public:
  /// Drops a character that is not printable ASCII, or that finds the queue full.
  void push(char16_t code) {
    if (code >= ' ' && code <= '~' && count_ < codes_.size()) codes_[count_++] = code;
  }

  auto begin() const { return codes_.begin(); }
  auto end() const { return codes_.begin() + count_; }

 private:
  std::array<char16_t, 15> codes_{};
  std::size_t count_ = 0;
};

}  // namespace ds
