#pragma once
// The base of every bridge command. A command is made on the thread that accepted its request and only
// keeps its parameters there; Process runs on the main thread, where it may touch the game.

#include <optional>
#include <string>
#include <string_view>

#include "data/json/json_value.h"
#include "testbridge/element.h"
#include "testbridge/job_response.h"

namespace Tapwire {

class JobRequest {
 public:
  // data is the request's "params" object; anything else (missing, null, a text) is refused with
  // std::invalid_argument, so such a request is never queued.
  explicit JobRequest(JsonKit::Json::JsonValue data);
  virtual ~JobRequest();
  JobRequest(const JobRequest&) = delete;
  JobRequest& operator=(const JobRequest&) = delete;

  // Runs the command once. No reply means "not finished": the job runs it again next frame.
  // Anything thrown fails the command with the error's message (status 13).
  virtual std::optional<JobResponse> Process() = 0;

  const JsonKit::Json::JsonValue& data() const { return m_data; }

  // The parameter readers every command uses.
  // Text: the member's text (see JsonText); none when missing.
  std::optional<std::string> GetText(std::string_view key) const;
  // Number: the text read as a decimal number in single precision; 0 when missing or unreadable.
  float GetNumber(std::string_view key) const;
  // Flag: "true" or "false" in any letter case; other non-empty text is true; missing or empty false.
  bool GetFlag(std::string_view key) const;
  // The member as the JSON value it is; null when missing.
  const JsonKit::Json::JsonValue* GetValue(std::string_view key) const { return m_data.Find(key); }

  // ----- elements, on the main thread -----
  // The element the "elementId" parameter names (GetElementById's failures included).
  Element GetElementParam() const;
  // The element an id names: the one cached under it, else the component (of the type the id names)
  // of the object whose Sticky has that id, else the live object or component of that instance id,
  // active or not; cached from then on. An entry whose element has been destroyed is looked up afresh.
  // Throws std::runtime_error, caching nothing, when the id names nothing alive.
  static Element GetElementById(std::string_view id);
  // The object's Sticky id, ":" and the element's short type name; else its instance id in decimal.
  static std::string ConstructElementId(const Element& element);
  // Enters the element under the id, replacing what was there.
  static void RegisterElement(std::string id, const Element& element);
  // Forgets every element (a fresh world does this itself).
  static void ResetTouchedElements();

 private:
  JsonKit::Json::JsonValue m_data;
};

}  // namespace Tapwire
