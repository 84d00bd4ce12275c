// PBKDF2-HMAC-SHA-256 and random bytes through the system's crypto API (BCrypt), and the secure wipe.
#include <windows.h>
#include <bcrypt.h>

#include "saver/password.h"

namespace saver {
namespace password {

Deriver SystemDeriver() {
  return [](const std::string& pw, const std::vector<uint8_t>& salt, uint32_t iterations, std::vector<uint8_t>& out) {
    if (out.empty() || iterations == 0) return false;
    BCRYPT_ALG_HANDLE alg = nullptr;
    if (BCryptOpenAlgorithmProvider(&alg, BCRYPT_SHA256_ALGORITHM, nullptr, BCRYPT_ALG_HANDLE_HMAC_FLAG) < 0)
      return false;
    // The call only reads the password and the salt; they are passed in place, so the password
    // is not copied.
    PUCHAR pwBytes = pw.empty() ? nullptr : reinterpret_cast<PUCHAR>(const_cast<char*>(pw.data()));
    PUCHAR saltBytes = salt.empty() ? nullptr : const_cast<PUCHAR>(salt.data());
    NTSTATUS st = BCryptDeriveKeyPBKDF2(alg, pwBytes, static_cast<ULONG>(pw.size()), saltBytes,
                                        static_cast<ULONG>(salt.size()), iterations, out.data(),
                                        static_cast<ULONG>(out.size()), 0);
    BCryptCloseAlgorithmProvider(alg, 0);
    return st >= 0;
  };
}

void SecureWipe(void* bytes, size_t count) { SecureZeroMemory(bytes, count); }

RandomSource SystemRandom() {
  return [](uint8_t* bytes, size_t count) {
    return BCryptGenRandom(nullptr, bytes, static_cast<ULONG>(count), BCRYPT_USE_SYSTEM_PREFERRED_RNG) >= 0;
  };
}

}  // namespace password
}  // namespace saver
