#pragma once
// The platform's runtime permissions. The desktop grants none at run time: without a backend no
// permission counts as granted and a request is never answered. Tests put a backend in its place.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform::services {

enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };

class PermissionsBackend {
public:
  virtual ~PermissionsBackend() = default;
  virtual bool HasUserAuthorizedPermission(std::string_view permission) = 0;
  virtual void RequestUserPermission(std::string_view permission,
                                     std::function<void(PermissionAnswer)> answered) = 0;
};

class Permissions {
public:
  Permissions() = delete;

  static constexpr const char *PostNotifications = "android.permission.POST_NOTIFICATIONS";

  static bool HasUserAuthorizedPermission(std::string_view permission);
  static void RequestUserPermission(std::string_view permission,
                                    std::function<void(PermissionAnswer)> answered);

  // nullptr restores having none.
  static void UseBackend(std::unique_ptr<PermissionsBackend> backend);
};

} // namespace platform::services
