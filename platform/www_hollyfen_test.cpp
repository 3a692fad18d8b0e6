/*
 * These tests check the escaping by itself, then the whole parameter by undoing its layers in
 * reverse: unescape, decrypt, compare with the joined text. The fixture removes the key variable
 * from the environment before each test, so a key is there only when a test adds the settings
 * asset.
 */
#include "platform/www_hollyfen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/test_support.h"
#include "platform/encryptor.h"
#include "platform/encryptor_settings.h"
#include "sdk/device.h"

namespace Hollyfen {
namespace {

using engine::LogCapture;
using engine::LogType;

class WWWHollyfenTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    unsetenv(EncryptorSettings::environmentVariable);
    sdk::Device::SetRegionCode(std::string());
  }
  void TearDown() override {
    sdk::Device::SetRegionCode(std::nullopt);
    EngineTest::TearDown();
  }
  // Reverses EscapeURL: a "%" with two characters after it becomes the byte they spell in hex, and
  // the index skips them, so "%3D" gives "=".
  static std::string Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i)
      if (s[i] == '%' && i + 2 < s.size()) {
        out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        out += s[i];
      }
    return out;
  }
};

TEST_F(WWWHollyfenTest, EscapeKeepsOnlyUnreservedCharacters) {
  struct Row {
    std::string text, escaped;
  };
  // The last row passes its length because a plain literal would end at the NUL byte.
  for (const Row& row : {Row{"", ""}, Row{"AZaz09-._~", "AZaz09-._~"}, Row{"a b", "a%20b"}, Row{"&=+/?#%", "%26%3D%2B%2F%3F%23%25"},
                         Row{"\xC3\xA9", "%C3%A9"}, Row{std::string("\0\n", 2), "%00%0A"}})
    EXPECT_EQ(WWWHollyfen::EscapeURL(row.text), row.escaped) << row.text;
}

TEST_F(WWWHollyfenTest, ParametersAreEncodedJoinedEncipheredAndEscaped) {
  engine::Resources::AddAsset(EncryptorSettings::assetName,
                              std::make_shared<EncryptorSettings>(EncryptorSettings{"0123456789abcdef"}));
  // A value holding "&" and "=" stays one value for the server.
  auto param = WWWHollyfen::GetParametar({{"id", "a&lv=9"}, {"lv", "3"}});
  ASSERT_TRUE(param);
  EXPECT_EQ(param->find_first_of("+/="), std::string::npos);  // the Base64 text is escaped too
  // The inner encoding is still present after decryption: the "&" inside the id reads %26, while
  // the one between the pairs is bare.
  EXPECT_EQ(Encryptor::Decrypt(Unescape(*param)), "id=a%26lv%3D9&lv=3");
}

TEST_F(WWWHollyfenTest, AnEmptyTableOrAMissingKeyGivesNone) {
  LogCapture logs;
  EXPECT_FALSE(WWWHollyfen::GetParametar({{"id", "1"}}));  // no key configured
  EXPECT_EQ(logs.Messages(LogType::Error).back(), "WWWHollyfen.GetParametar : the parameters could not be enciphered");
  EXPECT_FALSE(WWWHollyfen::GetParametar({}));
  // Counted over both calls: the missing key is expected as a logged error, the empty table as the
  // single exception.
  EXPECT_EQ(logs.Count(LogType::Exception), 1);
}

}  // namespace
}  // namespace Hollyfen
