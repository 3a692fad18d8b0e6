#pragma once
// The id tweens are found by: none, an int (often an object's instance id) or a string. An int id and a
// string id never match each other, even when the string spells the number.

#include <string>
#include <string_view>
#include <utility>

namespace engine {

class TweenId {
 public:
  TweenId() = default;
  TweenId(int number) : kind_(Kind::Int), number_(number) {}                        // NOLINT
  TweenId(std::string text) : kind_(Kind::String), text_(std::move(text)) {}          // NOLINT
  TweenId(std::string_view text) : kind_(Kind::String), text_(text) {}                // NOLINT
  TweenId(const char* text) : kind_(Kind::String), text_(text ? text : "") {}         // NOLINT

  bool empty() const { return kind_ == Kind::None; }
  bool operator==(const TweenId& o) const {
    if (kind_ != o.kind_) return false;
    if (kind_ == Kind::Int) return number_ == o.number_;
    return kind_ == Kind::None || text_ == o.text_;
  }
  std::string ToString() const { return kind_ == Kind::Int ? std::to_string(number_) : text_; }

 private:
  enum class Kind : unsigned char { None, Int, String };
  Kind kind_ = Kind::None;
  int number_ = 0;
  std::string text_;
};

}  // namespace engine
