/*
 * Current returns the installed backend or one shared inert instance, so callers need no null
 * check. Callbacks belong to the instance, so installing another backend does not carry them over.
 */
#include "platform/services/StoreBilling.h"

namespace platform::services {

namespace {
std::shared_ptr<StoreBilling> &Backend() {
  static std::shared_ptr<StoreBilling> backend;
  return backend;
}
} // namespace

StoreBilling &StoreBilling::Current() {
  static StoreBilling none;
  return Backend() ? *Backend() : none;
}

void StoreBilling::SetBackend(std::shared_ptr<StoreBilling> backend) { Backend() = std::move(backend); }

} // namespace platform::services
