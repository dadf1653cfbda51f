#pragma once
// Signs an account of the test server in through its sign-in form, so the token names the player the
// chat relay fills in as the sender.

#include <string>

#include <curl/curl.h>

#include "support/TestServer.h"

namespace chat_test {

inline std::string SignIn(TestServer &server, const std::string &user) {
  server.AddAccount(user, "pw");
  CURL *curl = curl_easy_init();
  const std::string url = server.HttpBase() + "auth/login";
  const std::string form = "username=" + user + "&password=pw&version=1&device=test";
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, form.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char *, size_t size, size_t n, void *) { return size * n; });
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
  curl_easy_perform(curl);
  curl_easy_cleanup(curl);
  const auto tokens = server.TokensOf(user);
  return tokens.empty() ? "" : tokens.back();
}

} // namespace chat_test
