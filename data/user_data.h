#pragma once
// The holder of the player-wide record (first-run marks, offers shown, booster introductions).

#include <optional>
#include <string>

#include "data/context_holder.h"
#include "data/user_data_record.h"

namespace Data {

class UserData : public ContextHolder<UserData, UserDataRecord> {
 public:
  std::optional<std::string> key;

  template <class D>
  static void DescribeMembers(D& d) {
    d.FullName("Data.UserData");
    d.Field("key", &UserData::key).Number(100);
  }
};

}  // namespace Data
