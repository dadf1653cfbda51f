#include "session/SignInReply.h"

#include "platform/ui/TextCase.h"
#include "session/WireJson.h"

namespace velmora::session {

nlohmann::json ReadSignInReply(std::string_view body) {
  // A sign-in reply is a flat record; anything nested deeper is refused before it is built.
  constexpr int kMaxDepth = 32;
  bool tooDeep = false;
  const nlohmann::json::parser_callback_t bound = [&tooDeep](int depth, nlohmann::json::parse_event_t,
                                                             nlohmann::json &) {
    if (depth > kMaxDepth)
      tooDeep = true;
    return !tooDeep;
  };
  nlohmann::json reply = nlohmann::json::parse(body.begin(), body.end(), bound, false);
  if (tooDeep || reply.is_discarded())
    return nullptr;
  return reply;
}

bool SignInSucceeded(const nlohmann::json &reply) {
  if (!reply.is_object())
    return false;
  const auto success = reply.find("success");
  if (success == reply.end())
    return false;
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
  if (!record || !platform::ui::EqualIgnoringCase(record->screen_name, storedName))
    return std::nullopt;
  return record;
}

} // namespace velmora::session
