#pragma once
// Reading the reply of "auth/login": whether the server signed the player in, why it refused, and
// whether an automatic sign-in with the stored credential is accepted.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "session/ApiResponse.h"
#include "session/Root.h"

namespace velmora::session {

// The "message" of a refusal from a client the server no longer serves.
inline constexpr const char *kOutdatedVersionMessage = "Invalid version : Please upgrade";

// The reply as JSON; null when the text is not JSON or nests too deep.
nlohmann::json ReadSignInReply(std::string_view body);
// "success" is true: a JSON true or the text "true".
bool SignInSucceeded(const nlohmann::json &reply);
// The refusal's "message", or "" when it has none.
std::string RefusalMessage(const nlohmann::json &reply);
// A refusal of an account whose profile must first be confirmed on the product site: the server
// marks it with "profile_confirmed": false.
bool NeedsProfileConfirmation(const nlohmann::json &reply);

// The session record of an automatic sign-in with the stored user name, when the server accepted it:
// done, "success" true, a readable record whose screen name is the stored name in any letter case.
std::optional<Root> AcceptedSignIn(ApiResponse outcome, const std::string &body,
                                   const std::string &storedName);

} // namespace velmora::session
