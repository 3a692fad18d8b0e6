/*
 * Checks the cipher against known OpenSSL outputs and the padding, refusals, key lookup and XOR
 * encoding against worked values. Most cipher tests pass their key directly; the others supply it
 * through the settings asset or the environment variable and use the short overloads. Because the
 * key is kept once read, those tests must supply it before the first call and reset the engine
 * before changing it. Log captures show that a refusal is reported and that success stays silent.
 */
#include "platform/encryptor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/test_support.h"
#include "platform/encryptor_settings.h"

namespace Hollyfen {
namespace {

using engine::LogCapture;
using engine::LogType;

// Sixteen ASCII characters, so it serves as AES-128 key, as IV and as configured key alike.
constexpr const char* kKey = "0123456789abcdef";

// Clears the environment variable before and after each test, so a key set on the machine or by
// another test cannot decide a result.
class EncryptorTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    unsetenv(EncryptorSettings::environmentVariable);
  }
  void TearDown() override {
    unsetenv(EncryptorSettings::environmentVariable);
    EngineTest::TearDown();
  }
  // Call it before anything asks for the configured key; a lookup that found none is remembered as
  // well.
  static void ConfigureKey(std::string key) {
    engine::Resources::AddAsset(EncryptorSettings::assetName, std::make_shared<EncryptorSettings>(EncryptorSettings{std::move(key)}));
  }
};

TEST_F(EncryptorTest, PadAppendsTheCountOfMissingBytesAndUnPadTakesThemOff) {
  struct Row {
    std::string text;
    size_t added;
  };
  // The rows sit around the block edge: 16 bytes gain a whole block, 17 gain 15 to reach 32.
  for (const Row& row : {Row{"", 16}, Row{"abcde", 11}, Row{"0123456789abcdef", 16}, Row{"0123456789abcdefg", 15}}) {
    std::string padded = Encryptor::PKCS7_Pad(row.text);
    EXPECT_EQ(padded, row.text + std::string(row.added, static_cast<char>(row.added))) << row.text;
    EXPECT_EQ(Encryptor::PKCS7_UnPad(padded), row.text);
  }
}

TEST_F(EncryptorTest, UnPadRefusesMalformedPadding) {
  std::string block(15, 'a');
  // In order: nothing, a length that is not whole blocks, a count of 0, a count of 17, a count of
  // 2 after a 01, and a count of 3 with only two 03 bytes.
  for (const std::string& bad : {std::string(), std::string("abc\x01", 4), block + '\0', block + '\x11',
                                 std::string(14, 'a') + "\x01\x02", std::string(13, 'a') + "\x02\x03\x03"})
    EXPECT_EQ(Encryptor::PKCS7_UnPad(bad), std::nullopt) << bad.size();
}

// Expected texts from the command-line tool, the reference for what the server reads:
//   printf '%s' TEXT | openssl enc -aes-128-cbc -K <hex key> -iv <hex key> -base64 -A
// (-aes-192-cbc / -aes-256-cbc with their keys and the IV "fedcba9876543210" for the last rows).
TEST_F(EncryptorTest, CipherTextsMatchTheOpenSslCommandLine) {
  struct Row {
    std::string text, key, iv, cipher;
  };
  // Sixteen characters of text already need a second block for padding, hence 44 Base64 characters
  // instead of 24. The longer keys select AES-192 and AES-256.
  const Row rows[] = {
      {"", kKey, kKey, "7Uf+4FRcP6fdBw1EuG6Y2Q=="},
      {"Hello", kKey, kKey, "Bu3wj7lwxnHegLfhiPrnmA=="},
      {"exactly16chars!!", kKey, kKey, "1A4j720ZAb+TZKi1HSoQbfQ1MqGB2gwAX711P7v49Qo="},
      {"name=player&lv=12", kKey, kKey, "lxlUC9l9V80l9Cvl3y6E/5/FKP4fBx/is1IPt/wZjH8="},
      {"caf\xC3\xA9 \xE2\x98\x95", kKey, kKey, "28E0LVbUIyEvJZrHwWMbew=="},
      {"Hello", "0123456789abcdef01234567", "fedcba9876543210", "4vV66yizMMR/7DID3MfnYA=="},
      {"Hello", "0123456789abcdef0123456789abcdef", "fedcba9876543210", "xDOiFA6yPb+uFKgUqDBugw=="},
  };
  for (const Row& row : rows) {
    // Each direction is held against the fixed text, so a mistake that cancels itself out in a
    // round trip still shows.
    EXPECT_EQ(Encryptor::Encrypt(row.text, row.key, row.iv), row.cipher) << row.text;
    EXPECT_EQ(Encryptor::Decrypt(row.cipher, row.key, row.iv), row.text) << row.cipher;
  }
}

TEST_F(EncryptorTest, ShortTextsTakeOneBlockAndEveryTextComesBack) {
  std::string text;
  // The letter is added after each pass, so text is exactly n bytes long inside the loop, starting
  // empty.
  for (int n = 0; n <= 15; ++n, text += static_cast<char>('a' + n)) {
    auto cipher = Encryptor::Encrypt(text, kKey, kKey);
    ASSERT_TRUE(cipher);
    // Up to 15 bytes pad to one block of 16, and 16 bytes make 24 Base64 characters.
    EXPECT_EQ(cipher->size(), 24u) << n;
    EXPECT_EQ(Encryptor::Decrypt(*cipher, kKey, kKey), text);
  }
  for (const std::string& s : {std::string(40, 'x'), std::string("line\nbreak\ttab \"quote\""),
                               std::string("\xC3\xBC\xC3\xB1\xC3\xAF\xC3\xA7\xC3\xB8\xC3\xB0\xC3\xA9 \xF0\x9F\x8E\x88")})
    EXPECT_EQ(Encryptor::Decrypt(*Encryptor::Encrypt(s, kKey, kKey), kKey, kKey), s);
}

TEST_F(EncryptorTest, DecryptReportsWhatIsNotACipherTextOfTheKey) {
  const std::string good = "lxlUC9l9V80l9Cvl3y6E/5/FKP4fBx/is1IPt/wZjH8=";
  std::string tampered = good;
  // Character 30 carries bits of bytes 22 and 23, inside the second block. The condition makes
  // sure it really changes, and the result is still valid Base64, so the refusal comes from a
  // later check.
  tampered[30] = tampered[30] == 'A' ? 'B' : 'A';  // last block: its padding no longer checks out
  struct Row {
    std::string text, key;
  };
  const Row rows[] = {
      {"", kKey},                            // nothing at all
      {"not base64!", kKey},                 // characters outside the alphabet
      {"QUJD", kKey},                        // 3 bytes: not whole blocks
      {good.substr(0, good.size() - 1), kKey},  // cut short
      {tampered, kKey},
      {good, "fedcba9876543210"},            // another key
      {good, "short"},                       // not a key at all
  };
  for (const Row& row : rows) {
    LogCapture logs;
    EXPECT_EQ(Encryptor::Decrypt(row.text, row.key, row.key), std::nullopt) << row.text << " / " << row.key;
    // One message in total, whichever step refuses: the key of wrong length is an error from the
    // cipher step, the other rows are warnings from Decrypt.
    EXPECT_EQ(logs.Count(LogType::Warning) + logs.Count(LogType::Error), 1) << row.text;
  }
}

TEST_F(EncryptorTest, TheConfiguredKeyIsAlsoTheIvAndNeverLogged) {
  ConfigureKey(kKey);
  LogCapture logs;
  EXPECT_TRUE(Encryptor::HasConfiguredKey());
  // The same text as in the command-line rows, where the key was also given as the IV, which shows
  // what the short overload passes on.
  EXPECT_EQ(Encryptor::Encrypt("Hello"), "Bu3wj7lwxnHegLfhiPrnmA==");
  EXPECT_EQ(Encryptor::Decrypt("Bu3wj7lwxnHegLfhiPrnmA=="), "Hello");
  EXPECT_TRUE(logs.Entries().empty());
}

TEST_F(EncryptorTest, TheEnvironmentGivesTheKeyWhenNoSettingsAssetDoes) {
  // No asset is registered here, so the lookup falls through to the variable.
  setenv(EncryptorSettings::environmentVariable, kKey, 1);
  EXPECT_EQ(Encryptor::Encrypt("Hello"), "Bu3wj7lwxnHegLfhiPrnmA==");
}

TEST_F(EncryptorTest, WithoutAUsableKeyNothingIsEncryptedAndTheReasonIsLogged) {
  struct Row {
    std::optional<std::string> key;
    std::string error;
  };
  // The last key is 14 letters plus a two-byte character: its 16 bytes pass the length test and
  // only the ASCII test refuses it.
  const Row rows[] = {
      {std::nullopt, "Encryptor: no key configured (EncryptorSettings or GW_ENCRYPTOR_KEY)"},
      {"tooshort", "Encryptor: the configured key must be 16 ASCII characters"},
      {"0123456789abcd\xC3\xA9", "Encryptor: the configured key must be 16 ASCII characters"},
  };
  for (const Row& row : rows) {
    // Drops the result kept from the row before; otherwise the later rows would get no fresh
    // lookup and log nothing.
    engine::Engine::Reset();
    if (row.key) ConfigureKey(*row.key);
    LogCapture logs;
    EXPECT_EQ(Encryptor::Encrypt("Hello"), std::nullopt);
    EXPECT_EQ(Encryptor::Decrypt("Bu3wj7lwxnHegLfhiPrnmA=="), std::nullopt);
    EXPECT_EQ(logs.Messages(LogType::Error), std::vector<std::string>{row.error});  // once: the key is read once
    for (const auto& e : logs.Entries()) EXPECT_EQ(e.message.find("tooshort"), std::string::npos);
  }
}

TEST_F(EncryptorTest, EncodeWithKeyXorsEachCharacterUnitWithTheRepeatingKey) {
  struct Row {
    std::string text, key, encoded;
  };
  const Row rows[] = {
      {"abc", "k", "CgkI"},                 // 61^6B 62^6B 63^6B = 0A 09 08
      {"abcd", "kz", "ChgIHg=="},           // the key repeats: 0A 18 08 1E
      {"\xC3\xA9", "k", "gg=="},            // U+00E9 ^ 6B = 82
      {"\xE2\x98\x95", "k", "fg=="},        // U+2615 ^ 6B = 267E, low byte kept
      {"", "k", ""},
  };
  for (const Row& row : rows) EXPECT_EQ(Encryptor::EncodeWithKey(row.text, row.key), row.encoded) << row.text;

  // Empty text and an empty key both give an empty result, so only the logged error tells them
  // apart.
  LogCapture logs;
  EXPECT_EQ(Encryptor::EncodeWithKey("abc", ""), "");
  EXPECT_EQ(logs.Messages(LogType::Error), std::vector<std::string>{"Encryptor.EncodeWithKey: empty key"});
}

}  // namespace
}  // namespace Hollyfen
