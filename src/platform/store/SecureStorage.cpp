/*
 * Keeps credentials in the desktop's Secret Service and falls back to process memory when a store
 * fails. The static methods of SecureStorage share one StorageState, which holds the active
 * backend and the fallback map. Set tries the backend first and writes the map only on failure;
 * Get reads the map first, so a fallback value wins over an older one the backend may still hold.
 * Delete goes to both places, and UseBackend swaps the backend and empties the map.
 */
#include "platform/store/SecureStorage.h"

#include <map>

#include <libsecret/secret.h>

#include "platform/core/Log.h"

namespace platform {
namespace {

const SecretSchema *Schema() {
  // The schema name takes part in matching, because SECRET_SCHEMA_NONE does not turn that off:
  // renaming it would leave already saved credentials unfindable. The entry with a null name ends
  // the attribute list.
  static const SecretSchema schema = {
      "org.velmora.Credential",
      SECRET_SCHEMA_NONE,
      {{"key", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
      0,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr};
  return &schema;
}

// Takes ownership of the error, so the text is copied before the free and callers must not use the
// pointer afterwards. A null error becomes "unknown error".
std::string TakeError(GError *error) {
  std::string text = error != nullptr && error->message != nullptr ? error->message : "unknown error";
  if (error != nullptr)
    g_error_free(error);
  return text;
}

class SecretServiceBackend final : public SecretBackend {
public:
  bool Store(std::string_view key, std::string_view secret, std::string &error) override {
    const std::string k(key);
    const std::string s(secret);
    const std::string label = "Velmora credential: " + k;
    GError *e = nullptr;
    // The attribute pairs are variadic and must end with nullptr. An existing item with the same
    // key is updated, not duplicated. The label is visible in keyring tools, so it carries the key
    // and not the secret.
    const gboolean ok = secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                                   s.c_str(), nullptr, &e, "key", k.c_str(), nullptr);
    if (!ok || e != nullptr) {
      error = TakeError(e);
      return false;
    }
    return true;
  }

  std::optional<std::string> Lookup(std::string_view key, std::string &error) override {
    const std::string k(key);
    GError *e = nullptr;
    gchar *found = secret_password_lookup_sync(Schema(), nullptr, &e, "key", k.c_str(), nullptr);
    if (e != nullptr) {
      error = TakeError(e);
      return std::nullopt;
    }
    // No result and no error means nothing is stored under the key; error stays untouched, so Get
    // logs nothing.
    if (found == nullptr)
      return std::nullopt;
    std::string value(found);
    secret_password_free(found); // wipes the copy libsecret made
    return value;
  }

  bool Clear(std::string_view key, std::string &error) override {
    const std::string k(key);
    GError *e = nullptr;
    // The call also returns FALSE when nothing matched, so only the error decides: clearing an
    // absent key succeeds.
    secret_password_clear_sync(Schema(), nullptr, &e, "key", k.c_str(), nullptr);
    if (e != nullptr) {
      error = TakeError(e);
      return false;
    }
    return true;
  }
};

class MemoryBackend final : public SecretBackend {
public:
  bool Store(std::string_view key, std::string_view secret, std::string &) override {
    secrets_[std::string(key)] = std::string(secret);
    return true;
  }
  std::optional<std::string> Lookup(std::string_view key, std::string &) override {
    auto it = secrets_.find(std::string(key));
    if (it == secrets_.end())
      return std::nullopt;
    return it->second;
  }
  bool Clear(std::string_view key, std::string &) override {
    secrets_.erase(std::string(key));
    return true;
  }

private:
  std::map<std::string, std::string> secrets_;
};

struct StorageState {
  std::unique_ptr<SecretBackend> backend;
  // Credentials the backend could not take, for this process only.
  std::map<std::string, std::string, std::less<>> memory;
};

StorageState &State() {
  static StorageState state;
  if (!state.backend)
    state.backend = MakeSecretServiceBackend();
  return state;
}

} // namespace

std::unique_ptr<SecretBackend> MakeSecretServiceBackend() { return std::make_unique<SecretServiceBackend>(); }
std::unique_ptr<SecretBackend> MakeMemorySecretBackend() { return std::make_unique<MemoryBackend>(); }

SecretKept SecureStorage::Set(std::string_view key, std::string_view secret) {
  auto &s = State();
  std::string error;
  if (s.backend->Store(key, secret, error)) {
    // A value left from an earlier failed Set would hide the new one, since Get looks in memory
    // first.
    if (auto it = s.memory.find(key); it != s.memory.end())
      s.memory.erase(it);
    return SecretKept::Stored;
  }
  s.memory[std::string(key)] = std::string(secret);
  Debug::LogWarning("Secure storage: the credential \"" + std::string(key) +
                    "\" was not stored (no Secret Service answered: " + error +
                    "); it is kept in memory for this session only");
  return SecretKept::MemoryOnly;
}

std::optional<std::string> SecureStorage::Get(std::string_view key) {
  auto &s = State();
  if (auto it = s.memory.find(key); it != s.memory.end())
    return it->second;
  std::string error;
  auto value = s.backend->Lookup(key, error);
  if (!error.empty())
    Debug::LogWarning("Secure storage: the credential \"" + std::string(key) +
                      "\" could not be read: " + error);
  return value;
}

void SecureStorage::Delete(std::string_view key) {
  auto &s = State();
  if (auto it = s.memory.find(key); it != s.memory.end())
    s.memory.erase(it);
  std::string error;
  if (!s.backend->Clear(key, error))
    Debug::LogWarning("Secure storage: the credential \"" + std::string(key) +
                      "\" could not be removed: " + error);
}

void SecureStorage::UseBackend(std::unique_ptr<SecretBackend> backend) {
  auto &s = State();
  // Fallback values come from the previous backend's failures; if kept, they would hide what the
  // new backend returns.
  s.memory.clear();
  s.backend = backend ? std::move(backend) : MakeSecretServiceBackend();
}

} // namespace platform
