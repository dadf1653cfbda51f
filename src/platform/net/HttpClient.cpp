/*
 * Builds requests by chained calls that each return the request itself, gives the wire name of a
 * method, and holds the process-wide client pointer, which it stores without taking ownership.
 */
#include "platform/net/HttpClient.h"

#include "platform/net/UrlBuilder.h"

namespace platform::net {
namespace {
HttpClient *current_ = nullptr;
}

const char *HttpMethodName(HttpMethod method) {
  switch (method) {
  case HttpMethod::Get:
    return "GET";
  case HttpMethod::Post:
    return "POST";
  case HttpMethod::Patch:
    return "PATCH";
  case HttpMethod::Delete:
    return "DELETE";
  }
  return "GET";
}

HttpRequest &HttpRequest::Json(std::string json) {
  body = std::move(json);
  return Header("Content-Type", "application/json");
}

HttpRequest &HttpRequest::Form(const std::vector<std::pair<std::string, std::string>> &fields) {
  body = FormEncode(fields);
  return Header("Content-Type", "application/x-www-form-urlencoded");
}

HttpRequest &HttpRequest::Header(std::string name, std::string value) {
  // Appends without looking for an earlier entry, so a name set twice stays in the list twice, in
  // call order.
  headers.emplace_back(std::move(name), std::move(value));
  return *this;
}

HttpClient *HttpClient::Current() { return current_; }
void HttpClient::Use(HttpClient *client) { current_ = client; }

} // namespace platform::net
