/*
 * Checks linked texts from the name of a link up to a full round trip. Owner tries the patterns on
 * their own; Root, Package and Level form a small tree that JsonWriter spreads over several texts
 * of a MemoryFileSystem and JsonReader joins again. The JsonLinks fixture installs that file
 * system before each of its tests, which then change the stored texts directly to provoke a bad
 * text, an absent one and a circle of links.
 */
#include "data/json/json_file_link_attribute.h"

#include <gtest/gtest.h>

#include "data/json/json.h"
#include "data/json/memory_file_system.h"
#include "engine/test_support.h"

namespace {

using namespace JsonKit::Json;

// Covers the kinds of pattern: a field with fixed text, two fields, no field, an unknown field and
// no link at all.
struct Owner {
  std::string name = "Forest";
  int a = 1;
  int b = 2;
  std::vector<int> levels, pair, plain, missing, inline_;
  template <class D>
  static void DescribeMembers(D& d) {
    d.Field("name", &Owner::name);
    d.Field("a", &Owner::a);
    d.Field("b", &Owner::b);
    d.Field("levels", &Owner::levels).FileLink("$name$_package");
    d.Field("pair", &Owner::pair).FileLink("$a$-$b$");
    d.Field("plain", &Owner::plain).FileLink("packages");
    d.Field("missing", &Owner::missing).FileLink("$nope$_x");
    d.Field("inline", &Owner::inline_);
  }
};

TEST(JsonFileLinkAttribute, FillsPatternsFromTheOwnersFields) {
  const Owner owner;
  EXPECT_EQ(GetJsonLinkName(owner, "levels"), "Forest_package");
  EXPECT_EQ(GetJsonLinkName(owner, "pair"), "1-2");
  EXPECT_EQ(GetJsonLinkName(owner, "plain"), "packages");
  EXPECT_EQ(GetJsonLinkName(owner, "inline"), std::nullopt);
  // Without an owner there are no field texts to fill in, so the answer is none, not an exception.
  EXPECT_EQ(JsonFileLinkAttribute::GetJsonLinkName(ClassOf<Owner>().Find("levels"), nullptr), std::nullopt);
  try {
    GetJsonLinkName(owner, "missing");
    FAIL();
  } catch (const ArgumentException& e) {
    EXPECT_STREQ(e.what(), "Custom Field nope is not found");
  }
}

// A small data root shaped like the game's: holders get their keys from the path they are written at,
// packages are named by their name in that path, and three members live in linked texts.
struct Level : JsonContextHolderAttribute {
  // Empty until the object is written; the writer then fills in the path.
  std::optional<std::string> key;
  int num = 0;
  std::vector<int> bubbles;
  template <class D>
  static void DescribeMembers(D& d) {
    d.Field("key", &Level::key);
    d.Field("num", &Level::num);
    d.Field("bubbles", &Level::bubbles);
  }
  bool operator==(const Level&) const = default;
};

struct Package : JsonContextHolderAttribute {
  std::optional<std::string> key;
  std::optional<std::string> name;
  std::vector<std::unique_ptr<Level>> levels;
  int index = 0;
  template <class D>
  static void DescribeMembers(D& d) {
    d.Field("key", &Package::key);
    // The array key puts the name in the path in place of the index: "packages.Forest", not
    // "packages.0". Levels have none, so theirs end in a number.
    d.Field("name", &Package::name).ArrayKey();
    d.Field("levels", &Package::levels).FileLink("$name$_package");
    d.Field("index", &Package::index);
  }
};

struct UserData : JsonContextHolderAttribute {
  std::optional<std::string> key;
  template <class D>
  static void DescribeMembers(D& d) {
    d.Field("key", &UserData::key);
  }
};

struct Quest {
  int index = 0;
  std::optional<std::string> name;
  template <class D>
  static void DescribeMembers(D& d) {
    d.Field("index", &Quest::index);
    d.Field("name", &Quest::name);
  }
  bool operator==(const Quest&) const = default;
};

struct Root {
  std::unique_ptr<UserData> userdata = std::make_unique<UserData>();
  std::vector<std::unique_ptr<Package>> packages;
  std::vector<Quest> weekendQuests;
  template <class D>
  static void DescribeMembers(D& d) {
    d.Field("userdata", &Root::userdata);
    d.Field("packages", &Root::packages).FileLink("packages");
    d.Field("weekendQuests", &Root::weekendQuests).FileLink("weekendQuests");
  }
};

// Compares through the pointers, as equal trees hold different objects. Packages and levels are
// dereferenced unchecked, so neither root may hold a null there.
bool Same(const Root& a, const Root& b) {
  if ((a.userdata == nullptr) != (b.userdata == nullptr) || (a.userdata && a.userdata->key != b.userdata->key))
    return false;
  if (a.packages.size() != b.packages.size() || a.weekendQuests != b.weekendQuests) return false;
  for (size_t p = 0; p < a.packages.size(); ++p) {
    const Package& x = *a.packages[p];
    const Package& y = *b.packages[p];
    if (x.key != y.key || x.name != y.name || x.index != y.index || x.levels.size() != y.levels.size()) return false;
    for (size_t l = 0; l < x.levels.size(); ++l)
      if (!(*x.levels[l] == *y.levels[l])) return false;
  }
  return true;
}

Root SmallRoot() {
  Root root;
  // Each pair is a name and a level count, so Forest gets levels 0 to 4 and Desert 0 and 1.
  const std::pair<const char*, int> packages[] = {{"Forest", 5}, {"Desert", 2}};
  for (int p = 0; p < 2; ++p) {
    auto pkg = std::make_unique<Package>();
    pkg->name = packages[p].first;
    pkg->index = p;
    for (int l = 0; l < packages[p].second; ++l) {
      auto level = std::make_unique<Level>();
      level->num = l;
      level->bubbles = {l, l + 1};
      pkg->levels.push_back(std::move(level));
    }
    root.packages.push_back(std::move(pkg));
  }
  root.weekendQuests.push_back({3, "spring"});
  return root;
}

class JsonLinks : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    JsonFileSystem::SetFileSystem(fs);
  }
  // Shared with the front, so tests can look into and change the texts after installation.
  std::shared_ptr<MemoryFileSystem> fs = std::make_shared<MemoryFileSystem>();
};

TEST_F(JsonLinks, WritesARootIntoLinkedTextsWithRecordKeysAndReadsItBackEqual) {
  // Not const: writing sets the key fields of these very objects, which the checks below read.
  Root root = SmallRoot();
  const std::string text = JsonWriter::Serialize(root);

  EXPECT_EQ(text, "{\n\t\"userdata\":{\n\t\t\"key\":\"userdata\"\n\t},\n\t\"packages\":\"packages\",\n"
                  "\t\"weekendQuests\":\"weekendQuests\"\n}");
  // A linked text is finished before the one that names it: both level texts come before
  // "packages".
  EXPECT_EQ(fs->written, (std::vector<std::string>{"Forest_package", "Desert_package", "packages", "weekendQuests"}));
  EXPECT_EQ(root.userdata->key, "userdata");
  EXPECT_EQ(root.packages[0]->key, "packages.Forest");
  EXPECT_EQ(root.packages[0]->levels[4]->key, "packages.Forest.levels.4");
  EXPECT_EQ(fs->texts["Desert_package"],
            "[\n\t{\n\t\t\"key\":\"packages.Desert.levels.0\",\n\t\t\"num\":0,\n\t\t\"bubbles\":[\n\t\t\t0,\n\t\t\t1\n"
            "\t\t]\n\t},\n\t{\n\t\t\"key\":\"packages.Desert.levels.1\",\n\t\t\"num\":1,\n\t\t\"bubbles\":[\n"
            "\t\t\t1,\n\t\t\t2\n\t\t]\n\t}\n]");
  EXPECT_EQ(fs->texts["packages"],
            "[\n\t{\n\t\t\"key\":\"packages.Forest\",\n\t\t\"name\":\"Forest\",\n\t\t\"levels\":\"Forest_package\",\n"
            "\t\t\"index\":0\n\t},\n\t{\n\t\t\"key\":\"packages.Desert\",\n\t\t\"name\":\"Desert\",\n"
            "\t\t\"levels\":\"Desert_package\",\n\t\t\"index\":1\n\t}\n]");
  EXPECT_EQ(fs->texts["weekendQuests"], "[\n\t{\n\t\t\"index\":3,\n\t\t\"name\":\"spring\"\n\t}\n]");

  // The keys match as well, since writing put the same ones into root and into the texts.
  const Root back = JsonReader::Deserialize<Root>(text);
  EXPECT_TRUE(Same(root, back));
}

TEST_F(JsonLinks, PassesLinkFailuresToTheCaller) {
  Root root = SmallRoot();
  const std::string text = JsonWriter::Serialize(root);

  fs->texts["Desert_package"] = "[{\"num\":1},\n{\"num\":}]";
  try {
    JsonReader::Deserialize<Root>(text);
    FAIL();
  } catch (const JsonDeserializationException& e) {
    EXPECT_EQ(e.textName(), "Desert_package");
    EXPECT_EQ(e.GetLineAndColumn(fs->texts["Desert_package"]), std::make_pair(2, 9));
  }

  // Now the text is gone altogether, and the file system's own exception must come through
  // unwrapped.
  fs->texts.erase("Desert_package");
  EXPECT_THROW(JsonReader::Deserialize<Root>(text), FileNotFoundException);
}

// A text that links to itself stops at the nesting limit instead of recursing without end.
struct Loop {
  std::string name = "self";
  std::vector<Loop> next;
  template <class D>
  static void DescribeMembers(D& d) {
    d.Field("name", &Loop::name);
    d.Field("next", &Loop::next).FileLink("$name$");
  }
};

TEST_F(JsonLinks, StopsTextsThatLinkInACircle) {
  // Reading takes the link name from the text itself, not from the pattern. Each round opens one
  // more array and object, and the depth carries over to the next reader, so the limit is reached.
  fs->texts["self"] = R"([{"name":"self","next":"self"}])";
  EXPECT_THROW(JsonReader::Deserialize<Loop>(R"({"next":"self"})"), JsonDeserializationException);
}

}  // namespace
