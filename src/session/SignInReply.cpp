/*
 * Turns the text of a sign-in reply into JSON and answers questions about it. The checks accept
 * whatever ReadSignInReply returns, because a null or other non-object reply simply counts as no
 * success, no message and no mark.
 */
#include "session/SignInReply.h"

#include "platform/core/JsonDepth.h"
#include "platform/ui/TextCase.h"
#include "session/WireJson.h"

namespace velmora::session {

nlohmann::json ReadSignInReply(std::string_view body) {
  nlohmann::json reply = platform::ParseJsonBounded(body);
  return reply.is_discarded() ? nlohmann::json() : reply;
}

bool SignInSucceeded(const nlohmann::json &reply) {
  if (!reply.is_object())
    return false;
  const auto success = reply.find("success");
  if (success == reply.end())
    return false;
  // The text must match exactly, so "True" or the number 1 is no success. The type tests come
  // first because get and get_ref throw on another type.
  return (success->is_boolean() && success->get<bool>()) ||
         (success->is_string() && success->get_ref<const std::string &>() == "true");
}

std::string RefusalMessage(const nlohmann::json &reply) {
  if (!reply.is_object())
    return "";
  const auto message = reply.find("message");
  return message != reply.end() && message->is_string() ? message->get<std::string>() : "";
}

bool NeedsProfileConfirmation(const nlohmann::json &reply) {
  if (!reply.is_object())
    return false;
  const auto mark = reply.find("profile_confirmed");
  // Only an explicit false counts; a missing mark or one of another type does not ask for
  // confirmation.
  return mark != reply.end() && mark->is_boolean() && !mark->get<bool>();
}

std::optional<Root> AcceptedSignIn(ApiResponse outcome, const std::string &body,
                                   const std::string &storedName) {
  if (outcome != ApiResponse::Done)
    return std::nullopt;
  const nlohmann::json reply = ReadSignInReply(body);
  if (!SignInSucceeded(reply))
    return std::nullopt;
  auto record = wire::ReadRecord<Root>(reply);
  // A reply for another account is turned down even if it reports success: a stored "Ana" accepts
  // "ana" but not "anna".
  if (!record || !platform::ui::EqualIgnoringCase(record->screen_name, storedName))
    return std::nullopt;
  return record;
}

} // namespace velmora::session
