/*
 * Keeps a user name and password as two separate entries in secure storage. They are written and
 * deleted one after the other, so reading treats a half-present pair as no credential at all.
 */
#include "session/StoredCredential.h"

#include "platform/store/SecureStorage.h"

namespace velmora::session {
namespace {

constexpr const char *kUserName = "username";
constexpr const char *kPassword = "password";

} // namespace

std::optional<StoredCredential> ReadStoredCredential() {
  auto username = platform::SecureStorage::Get(kUserName);
  // An empty entry counts as missing, so storing an empty name or password reads back as none.
  if (!username || username->empty())
    return std::nullopt;
  auto password = platform::SecureStorage::Get(kPassword);
  if (!password || password->empty())
    return std::nullopt;
  return StoredCredential{std::move(*username), std::move(*password)};
}

void StoreCredential(const std::string &username, const std::string &password) {
  platform::SecureStorage::Set(kUserName, username);
  platform::SecureStorage::Set(kPassword, password);
}

void ForgetStoredCredential() {
  platform::SecureStorage::Delete(kUserName);
  platform::SecureStorage::Delete(kPassword);
}

} // namespace velmora::session
