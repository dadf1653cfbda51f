/*
 * Permission queries and requests go to an optional process-wide backend, which starts out empty
 * and is tested before each use.
 */
#include "platform/services/Permissions.h"

namespace platform::services {
namespace {

std::unique_ptr<PermissionsBackend> &Backend() {
  static std::unique_ptr<PermissionsBackend> backend;
  return backend;
}

} // namespace

bool Permissions::HasUserAuthorizedPermission(std::string_view permission) {
  return Backend() && Backend()->HasUserAuthorizedPermission(permission);
}

// With no backend the callback is dropped uncalled, so a caller must not wait on the answer to go
// on.
void Permissions::RequestUserPermission(std::string_view permission,
                                        std::function<void(PermissionAnswer)> answered) {
  if (Backend())
    Backend()->RequestUserPermission(permission, std::move(answered));
}

void Permissions::UseBackend(std::unique_ptr<PermissionsBackend> backend) { Backend() = std::move(backend); }

} // namespace platform::services
