/*
 * Turns text into Base64 cipher text and back with OpenSSL's AES-CBC, and keeps the configured key
 * that the short overloads use. Encrypting pads the text, runs the cipher and encodes the result;
 * decrypting takes the same steps backwards and then checks the padding and the UTF-8, and a
 * failed step gives no value. The configured key sits in one state behind a mutex, read at the
 * first need and kept until a reset. The XOR encoding takes its key from the caller and ends in
 * the same Base64 encoder.
 */
#include "platform/encryptor.h"

#include <openssl/evp.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/engine.h"
#include "platform/debugger.h"
#include "platform/encryptor_settings.h"

namespace Hollyfen {
namespace {

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64Encode(const uint8_t* data, size_t size) {
  std::string out;
  // Four characters for each started group of three bytes: 16 bytes give (16 + 2) / 3 * 4 = 24.
  out.reserve((size + 2) / 3 * 4);
  size_t i = 0;
  // Written as i + 2 < size because size - 2 would wrap around for fewer than two bytes.
  for (; i + 2 < size; i += 3) {
    uint32_t v = (uint32_t(data[i]) << 16) | (uint32_t(data[i + 1]) << 8) | data[i + 2];
    out += kBase64[v >> 18];
    out += kBase64[(v >> 12) & 63];
    out += kBase64[(v >> 6) & 63];
    out += kBase64[v & 63];
  }
  // The left-over byte sits at the top of the 24 bits, so two characters carry it: 0x82 becomes 32
  // and 32, "gg==".
  if (size - i == 1) {
    uint32_t v = uint32_t(data[i]) << 16;
    out += kBase64[v >> 18];
    out += kBase64[(v >> 12) & 63];
    out += "==";
  } else if (size - i == 2) {
    uint32_t v = (uint32_t(data[i]) << 16) | (uint32_t(data[i + 1]) << 8);
    out += kBase64[v >> 18];
    out += kBase64[(v >> 12) & 63];
    out += kBase64[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Standard Base64 with "=" padding; white space is skipped, anything else malformed is refused.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') clean += c;
  // Counted after the white space is gone, so wrapped lines do not matter. Empty text passes and
  // gives an empty vector, which Decrypt refuses itself.
  if (clean.size() % 4 != 0) return std::nullopt;
  std::vector<uint8_t> out;
  out.reserve(clean.size() / 4 * 3);
  for (size_t i = 0; i < clean.size(); i += 4) {
    const bool last = i + 4 == clean.size();
    int pad = 0;
    uint32_t v = 0;
    for (size_t k = 0; k < 4; ++k) {
      char c = clean[i + k];
      // Padding counts only in the last two places of the last group. Elsewhere "=" reaches
      // Base64Value, gets -1 and is refused; a character after padding, as in "QQ=A", is refused
      // by the pad test.
      if (c == '=' && last && k >= 2) {
        ++pad;
        v <<= 6;
        continue;
      }
      int d = Base64Value(c);
      if (d < 0 || pad > 0) return std::nullopt;
      v = (v << 6) | static_cast<uint32_t>(d);
    }
    // Each "=" costs one byte: "QUI=" makes v 0x414200 with pad 1, so only 0x41 and 0x42 are kept.
    out.push_back(static_cast<uint8_t>(v >> 16));
    if (pad < 2) out.push_back(static_cast<uint8_t>(v >> 8));
    if (pad < 1) out.push_back(static_cast<uint8_t>(v));
  }
  return out;
}

// Reads one code point at i and advances; false (and one byte taken) for a malformed sequence.
bool NextCodePoint(std::string_view s, size_t& i, uint32_t& cp) {
  const uint8_t c = static_cast<uint8_t>(s[i]);
  if (c < 0x80) {
    cp = c;
    ++i;
    return true;
  }
  // The top bits of the first byte give the length; a stray continuation byte or one from 0xF8 up
  // gives 0 and counts as malformed.
  const size_t need = (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  if (need && i + need <= s.size()) {
    uint32_t v = c & (0xFF >> (need + 1));
    bool ok = true;
    for (size_t k = 1; k < need && ok; ++k) {
      const uint8_t cc = static_cast<uint8_t>(s[i + k]);
      ok = (cc & 0xC0) == 0x80;
      v = (v << 6) | (cc & 0x3F);
    }
    // The smallest code point allowed for each length, indexed by need. It refuses overlong forms
    // such as C0 80, which would decode to 0; the test below also refuses surrogates.
    static constexpr uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (ok && v >= kMin[need] && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF)) {
      cp = v;
      i += need;
      return true;
    }
  }
  cp = 0xFFFD;
  // Taking one byte guarantees that the callers' loops end, and lets the next byte start a
  // character of its own.
  ++i;
  return false;
}

// UTF-8 to 16-bit units; a malformed sequence becomes U+FFFD.
std::u16string ToUtf16(std::string_view s) {
  std::u16string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    uint32_t cp;
    NextCodePoint(s, i, cp);
    // Above U+FFFF a surrogate pair is needed: U+1F388 leaves 0xF388, which splits into D83C and
    // DF88.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

bool IsUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    uint32_t cp;
    if (!NextCodePoint(s, i, cp)) return false;
  }
  return true;
}

const EVP_CIPHER* CipherFor(size_t keySize) {
  switch (keySize) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
  }
}

// Lets the unique_ptr in RunCipher free the context on every early return.
struct CtxFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// One pass of the block cipher without padding of its own; a partial last block is zero filled.
std::optional<std::vector<uint8_t>> RunCipher(std::vector<uint8_t> data, std::string_view key, std::string_view iv,
                                              bool encrypt) {
  const EVP_CIPHER* cipher = CipherFor(key.size());
  if (!cipher || iv.size() != Encryptor::blockSize) {
    Debugger::LogError("Encryptor: the key must be 16, 24 or 32 bytes and the IV 16 bytes");
    return std::nullopt;
  }
  // OpenSSL takes the length as an int; the spare block leaves room for filling up the last one.
  if (data.size() > static_cast<size_t>(INT32_MAX) - Encryptor::blockSize) {
    Debugger::LogError("Encryptor: text too long");
    return std::nullopt;
  }
  if (data.size() % Encryptor::blockSize != 0) data.resize(data.size() + Encryptor::blockSize - data.size() % Encryptor::blockSize, 0);
  std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return std::nullopt;
  const auto* k = reinterpret_cast<const unsigned char*>(key.data());
  const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
  if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, k, v, encrypt ? 1 : 0) != 1) return std::nullopt;
  // The padding is done by PKCS7_Pad and PKCS7_UnPad. Left on, OpenSSL would add a second padding
  // block when encrypting and strip the first one itself when decrypting.
  EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
  std::vector<uint8_t> out(data.size() + Encryptor::blockSize);
  int n1 = 0, n2 = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &n1, data.data(), static_cast<int>(data.size())) != 1) return std::nullopt;
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + n1, &n2) != 1) return std::nullopt;
  out.resize(static_cast<size_t>(n1 + n2));
  return out;
}

struct KeyState {
  std::mutex mutex;
  bool loaded = false;
  std::optional<std::string> key;  // valid 16-byte key, or none
};

KeyState& Key() {
  static KeyState k;
  return k;
}

// Registers the hook once, however many lookups run, so that an engine reset also forgets the kept
// key.
void HookReset() {
  static std::once_flag once;
  std::call_once(once, [] { engine::Engine::AddResetHook([] { Encryptor::ResetForTests(); }); });
}

std::optional<std::string> ConfiguredKey() {
  HookReset();
  KeyState& k = Key();
  std::lock_guard lock(k.mutex);
  if (!k.loaded) {
    // Set before loading, so a missing or bad key is remembered too: the error is logged once, and
    // a key supplied later is not seen until a reset.
    k.loaded = true;
    auto settings = EncryptorSettings::Load();
    if (!settings) {
      Debugger::LogError("Encryptor: no key configured (EncryptorSettings or GW_ENCRYPTOR_KEY)");
    } else {
      bool ascii = true;
      // The cast matters where char is signed, since bytes from 0x80 up would be negative and pass
      // as ASCII.
      for (char c : settings->key) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
      if (settings->key.size() != 16 || !ascii)
        Debugger::LogError("Encryptor: the configured key must be 16 ASCII characters");
      else
        k.key = settings->key;
    }
  }
  return k.key;
}

}  // namespace

std::optional<std::string> Encryptor::Encrypt(std::string_view s) {
  auto key = ConfiguredKey();
  if (!key) return std::nullopt;
  // The key is a local copy, so a reset in another thread cannot pull it away during the call. Its
  // checked length of 16 fits both the AES-128 key and the IV.
  return Encrypt(s, *key, *key);
}

std::optional<std::string> Encryptor::Decrypt(std::string_view s) {
  auto key = ConfiguredKey();
  if (!key) return std::nullopt;
  return Decrypt(s, *key, *key);
}

std::optional<std::string> Encryptor::Encrypt(std::string_view s, std::string_view key, std::string_view IV) {
  std::string padded = PKCS7_Pad(s);
  auto cipher = RunCipher(std::vector<uint8_t>(padded.begin(), padded.end()), key, IV, true);
  if (!cipher) return std::nullopt;
  return Base64Encode(cipher->data(), cipher->size());
}

std::optional<std::string> Encryptor::Decrypt(std::string_view s, std::string_view key, std::string_view IV) {
  auto bytes = Base64Decode(s);
  // Emptiness needs its own test, because 0 is a multiple of the block size.
  if (!bytes || bytes->empty() || bytes->size() % blockSize != 0) {
    Debugger::LogWarning("Encryptor.Decrypt: not a cipher text");
    return std::nullopt;
  }
  auto plain = RunCipher(std::move(*bytes), key, IV, false);
  if (!plain) return std::nullopt;
  auto text = PKCS7_UnPad(std::string_view(reinterpret_cast<const char*>(plain->data()), plain->size()));
  if (!text) {
    Debugger::LogWarning("Encryptor.Decrypt: bad padding");
    return std::nullopt;
  }
  // A leading byte order mark is dropped, so text encrypted with one comes back without it.
  if (text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
  // A wrong key can by chance leave valid padding, for instance a last byte of 01; this check
  // catches many of those cases.
  if (!IsUtf8(*text)) {
    Debugger::LogWarning("Encryptor.Decrypt: the plain text is not UTF-8");
    return std::nullopt;
  }
  return text;
}

std::string Encryptor::PKCS7_Pad(std::string_view val) {
  // Counting bytes, not 16-bit characters: the same for ASCII text, and non-ASCII text then survives
  // the round trip instead of losing its tail.
  const size_t n = blockSize - val.size() % blockSize;
  std::string out(val);
  // n runs from 1 to 16, never 0: "abcde" gains 11 bytes of value 11, and a full block gains 16
  // more, so UnPad can count on finding a length in the last byte.
  out.append(n, static_cast<char>(n));
  return out;
}

std::optional<std::string> Encryptor::PKCS7_UnPad(std::string_view val) {
  if (val.empty() || val.size() % blockSize != 0) return std::nullopt;
  const size_t n = static_cast<unsigned char>(val.back());
  if (n < 1 || n > static_cast<size_t>(blockSize)) return std::nullopt;
  // The start cannot wrap below zero, as n is at most 16 and val holds at least one block.
  for (size_t i = val.size() - n; i < val.size(); ++i)
    if (static_cast<unsigned char>(val[i]) != n) return std::nullopt;
  return std::string(val.substr(0, val.size() - n));
}

std::string Encryptor::EncodeWithKey(std::string_view text, std::string_view key) {
  std::u16string t = ToUtf16(text), k = ToUtf16(key);
  // Must come before the loop, where i % k.size() would divide by zero.
  if (k.empty()) {
    Debugger::LogError("Encryptor.EncodeWithKey: empty key");
    return {};
  }
  // One byte for each 16-bit unit, not for each UTF-8 byte, so a unit above 0xFF loses its high
  // half for good.
  std::vector<uint8_t> bytes(t.size());
  for (size_t i = 0; i < t.size(); ++i) bytes[i] = static_cast<uint8_t>((t[i] ^ k[i % k.size()]) & 0xFF);
  return Base64Encode(bytes.data(), bytes.size());
}

bool Encryptor::HasConfiguredKey() { return ConfiguredKey().has_value(); }

void Encryptor::ResetForTests() {
  // Takes the same lock as the lookup, which then reads the settings again on its next call.
  KeyState& k = Key();
  std::lock_guard lock(k.mutex);
  k.loaded = false;
  k.key.reset();
}

}  // namespace Hollyfen
