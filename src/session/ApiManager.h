#pragma once
// The game's one REST client: each request is a routine the caller starts on its own object, and
// its outcome reaches the callback once when the routine ends (never when the caller stops it
// first). It parses nothing, never retries and never shows anything. Every physics step while the
// network is reachable it tells the socket manager's reachability listeners.

#include <functional>
#include <string>

#include "platform/core/Routine.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Component.h"
#include "session/ApiResponse.h"

class ApiManager : public platform::Component {
public:
  // Seconds allowed for every request.
  static constexpr int ApiTimeOutTimer = 50;
  // The token argument that stands for the session token.
  static constexpr const char *SessionToken = "-";

  // The outcome, its text (the reply body when done, the error text when failed) and the reply.
  using OnFinishCallback = std::function<void(ApiResponse, const std::string &text, const ApiReply &reply)>;
  // The outcome and two texts: the body and "" when done, the error text and the body when failed.
  using OnLoginCallback =
      std::function<void(ApiResponse, const std::string &first, const std::string &second)>;

  void FixedUpdate() override;

  // GET after ArtificialDelay seconds of game time; with HasHeader it carries the session token.
  platform::Routine RequestGetApi(std::string ApiLink, OnFinishCallback OnFinish, float ArtificialDelay,
                                  bool HasHeader);
  // POST (PATCH when Patch) of a JSON body with "Bearer " + AuthToken, or the session token for "-".
  platform::Routine RequestPostApi(std::string ApiLink, std::string JsonData, OnFinishCallback OnFinish,
                                   bool Patch, std::string AuthToken);
  platform::Routine RequestDelApi(std::string ApiLink, OnFinishCallback OnFinish);
  // The sign-in form: user name, password, the app's version name and the device; no token.
  platform::Routine RequestLoginApi(std::string ApiLink, std::string Password, std::string Username,
                                    OnLoginCallback OnFinish);

  bool HasInternetConnection() const;

  // A diagnostic switch: nothing is sent and every request reports ConnectionError.
  bool SendOnlyTimeOuts = false;

  // How one transfer's outcome is handed on; each request kind shapes its own callback's texts.
  using Report = std::function<void(ApiResponse, const platform::net::HttpResponse &)>;

private:
  static platform::Routine Transfer(platform::net::HttpRequest request, bool sendOnlyTimeOuts, Report report);
};
