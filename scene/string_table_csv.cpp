/*
 * Turns table text into rows of cells in one pass, keeping no state between calls. Read cuts a
 * line at its real line end, WithLineBreaks then replaces the written breaks, and SplitLine cuts
 * the result into cells. The order matters: a break put in before the cutting would end the row
 * early.
 */
#include "scene/string_table_csv.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A backslash before anything but n stays as it is, and two backslashes are no escape: of two
// followed by n, the first stays and the second makes the break.
std::string WithLineBreaks(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += line[i];
    }
  }
  return out;
}

}  // namespace

std::vector<std::string> StringTableCsv::SplitLine(std::string_view line, bool* unclosed) {
  std::vector<std::string> cells;
  if (unclosed) *unclosed = false;
  size_t pos = 0;
  for (;;) {
    if (pos < line.size() && line[pos] == '"') {
      std::string cell;
      ++pos;
      for (;;) {
        if (pos >= line.size()) {
          if (unclosed) *unclosed = true;
          break;
        }
        if (line[pos] == '"') {
          if (pos + 1 < line.size() && line[pos + 1] == '"') {
            cell += '"';
            pos += 2;
            continue;
          }
          ++pos;
          break;
        }
        cell += line[pos++];
      }
      cells.push_back(std::move(cell));
      // Searching from behind the closing quote skips any text before the comma. After an unclosed
      // quote pos is at the end, so nothing is found and the line ends.
      const size_t comma = line.find(',', pos);
      if (comma == std::string_view::npos) break;
      pos = comma + 1;
    } else {
      const size_t comma = line.find(',', pos);
      cells.emplace_back(line.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos));
      // Only a missing comma ends the line, so "x," goes round once more and adds an empty last
      // cell.
      if (comma == std::string_view::npos) break;
      pos = comma + 1;
    }
  }
  return cells;
}

StringTableCsv::Table StringTableCsv::Read(std::string_view text) {
  Table table;
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  size_t pos = 0;
  int lineNumber = 0;
  while (pos < text.size()) {
    const size_t end = text.find_first_of("\r\n", pos);
    const std::string_view line = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    ++lineNumber;
    if (line.empty()) break;
    bool unclosed = false;
    table.rows.push_back(SplitLine(WithLineBreaks(line), &unclosed));
    if (unclosed) table.unclosedQuoteLines.push_back(lineNumber);
    if (end == std::string_view::npos) break;
    pos = end + 1;
    if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;  // CR LF is one line end
  }
  return table;
}
