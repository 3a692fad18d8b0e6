#pragma once
// Replies whose value is made from records: one record as an object of texts, or a list of them.

#include <functional>
#include <vector>

#include "testbridge/job_response.h"

namespace Tapwire {

class JSONResponse final : public JobResponse {
 public:
  template <JsonKit::Json::Described T>
  static JSONResponse FromObject(const T& record) {
    return JSONResponse(JobResponse(record));
  }
  // Each entry goes through the formatter first, which returns the record to write in its place.
  template <class T, class ArrayEntryFormatter = std::identity>
  static JSONResponse FromArray(const std::vector<T>& entries, ArrayEntryFormatter formatter = {}) {
    return JSONResponse(JobResponse(entries, std::move(formatter)));
  }

 private:
  explicit JSONResponse(JobResponse made) : JobResponse(std::move(made)) {}
};

}  // namespace Tapwire
