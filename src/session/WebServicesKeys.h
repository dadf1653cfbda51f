#pragma once
// The form keys of the sign-in request.

struct WebServicesKeys {
  static constexpr const char *username = "username";
  static constexpr const char *password = "password";
  static constexpr const char *version = "version";
  static constexpr const char *device = "device";
};
