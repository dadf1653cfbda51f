#pragma once
// The player's sign-in credential: the user name and password of the last successful typed sign-in,
// kept only in the platform's secure credential storage, under "username" and "password". Never
// shown or logged.

#include <optional>
#include <string>

namespace velmora::session {

struct StoredCredential {
  std::string username;
  std::string password;
};

// Both parts, or none when either is missing or empty.
std::optional<StoredCredential> ReadStoredCredential();
void StoreCredential(const std::string &username, const std::string &password);
void ForgetStoredCredential();

} // namespace velmora::session
