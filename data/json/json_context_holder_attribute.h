#pragma once
// Base-class mark of record-key holders: while such an object is written, its "key" field is set to the
// dotted path it is written at. Being a base class, the mark passes to derived classes.

namespace JsonKit::Json {

struct JsonContextHolderAttribute {
  bool operator==(const JsonContextHolderAttribute&) const = default;
};

}  // namespace JsonKit::Json
