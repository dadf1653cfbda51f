#pragma once
// What the Secret Service itself holds under a key of the game's schema, read with the command-line
// tool (libsecret-tools): the check that a secret really is, or is no longer, in the keyring.

#include <cstdio>
#include <string>

inline std::string SecretToolLookup(const std::string &key) {
  std::string out;
  FILE *p = ::popen(("secret-tool lookup key '" + key + "' 2>/dev/null").c_str(), "r");
  if (p == nullptr)
    return out;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, p) != nullptr)
    out += buffer;
  ::pclose(p);
  return out;
}
