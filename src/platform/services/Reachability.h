#pragma once
// Whether, and how, the network can be reached, from the machine's interfaces: not reachable when
// no interface other than loopback is up with an address; carrier data when every such interface
// is a mobile-data one (wwan, ppp, rmnet...); a local network otherwise. Tests set a backend.

#include <functional>
#include <string>
#include <vector>

namespace platform::services {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

const char *NetworkReachabilityName(NetworkReachability value);

// One address of one interface, as getifaddrs lists it.
struct InterfaceAddress {
  std::string name;
  bool up = false;
  bool running = false;
  bool loopback = false;
  // An IPv4 or IPv6 address that is not link-local (169.254/16, fe80::/10).
  bool routable_address = false;
};

class Reachability {
public:
  Reachability() = delete;

  static NetworkReachability Current();
  // The decision for a list of interfaces (what Current() does with the machine's).
  static NetworkReachability FromInterfaces(const std::vector<InterfaceAddress> &interfaces);
  static std::vector<InterfaceAddress> MachineInterfaces();

  // Answers Current() from `backend` instead of the machine; an empty function restores it.
  static void SetBackend(std::function<NetworkReachability()> backend);
};

} // namespace platform::services
