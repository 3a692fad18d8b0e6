#pragma once
// A themed component whose entries are of one kind: it hands them out as plain entries and, given
// entries, keeps those of its kind and leaves an empty slot for any other.

#include <memory>
#include <vector>

#include "scene/hf_theme_base.h"

template <class Entry>
class HFThemeOf : public HFThemeBase {
 public:
  // Authored, one per theme.
  std::vector<std::shared_ptr<Entry>> themeItems;

  std::vector<std::shared_ptr<ThemeItem>> ThemeItems() const override {
    return std::vector<std::shared_ptr<ThemeItem>>(themeItems.begin(), themeItems.end());
  }
  void SetThemeItems(const std::vector<std::shared_ptr<ThemeItem>>& entries) override {
    themeItems.clear();
    for (const std::shared_ptr<ThemeItem>& e : entries) themeItems.push_back(std::dynamic_pointer_cast<Entry>(e));
  }
};
