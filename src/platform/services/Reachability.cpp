/*
 * Network reachability is worked out afresh on each query, unless a backend function is set to
 * answer instead. The system's interface addresses are first reduced to plain records, and a
 * separate decision then runs over those records alone. That split lets the decision be tried on
 * made-up lists.
 */
#include "platform/services/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cstring>

namespace platform::services {
namespace {

std::function<NetworkReachability()> &Backend() {
  static std::function<NetworkReachability()> backend;
  return backend;
}

// rfind with position 0 tests only the start of the name: "wwan0" matches and "wlan0" does not.
// "usb_rmnet" needs its own entry because "rmnet" is not at its start.
bool IsCarrierName(const std::string &name) {
  for (const char *prefix : {"wwan", "wwp", "ppp", "rmnet", "ccmni", "usb_rmnet"}) {
    if (name.rfind(prefix, 0) == 0)
      return true;
  }
  return false;
}

// The address may be null, as getifaddrs lists interfaces that have none. Families other than IPv4
// and IPv6 count as not routable.
bool Routable(const sockaddr *addr) {
  if (addr == nullptr)
    return false;
  if (addr->sa_family == AF_INET) {
    const auto *in = reinterpret_cast<const sockaddr_in *>(addr);
    const std::uint32_t a = ntohl(in->sin_addr.s_addr);
    return a != 0 && (a >> 16) != 0xA9FE; // not 0.0.0.0, not 169.254/16
  }
  if (addr->sa_family == AF_INET6) {
    const auto *in6 = reinterpret_cast<const sockaddr_in6 *>(addr);
    const unsigned char *b = in6->sin6_addr.s6_addr;
    // The /10 prefix covers only the top two bits of the second byte, so fe80 to febf match and
    // fec0 does not.
    const bool link_local = b[0] == 0xfe && (b[1] & 0xc0) == 0x80;
    static const unsigned char zero[16] = {};
    return !link_local && std::memcmp(b, zero, 16) != 0;
  }
  return false;
}

} // namespace

const char *NetworkReachabilityName(NetworkReachability value) {
  switch (value) {
  case NetworkReachability::NotReachable:
    return "not reachable";
  case NetworkReachability::ReachableViaCarrierDataNetwork:
    return "carrier data network";
  case NetworkReachability::ReachableViaLocalAreaNetwork:
    return "local area network";
  }
  return "unknown";
}

NetworkReachability Reachability::FromInterfaces(const std::vector<InterfaceAddress> &interfaces) {
  bool carrier = false;
  for (const auto &i : interfaces) {
    if (!i.up || !i.running || i.loopback || !i.routable_address)
      continue;
    // One usable non-carrier interface settles the answer, whatever the order: wwan0 then wlan0
    // gives local area, wwan0 alone gives carrier.
    if (!IsCarrierName(i.name))
      return NetworkReachability::ReachableViaLocalAreaNetwork;
    carrier = true;
  }
  return carrier ? NetworkReachability::ReachableViaCarrierDataNetwork : NetworkReachability::NotReachable;
}

std::vector<InterfaceAddress> Reachability::MachineInterfaces() {
  std::vector<InterfaceAddress> out;
  ifaddrs *list = nullptr;
  // A failed listing yields an empty vector, which FromInterfaces reads as not reachable.
  if (getifaddrs(&list) != 0)
    return out;
  for (ifaddrs *i = list; i != nullptr; i = i->ifa_next) {
    InterfaceAddress a;
    a.name = i->ifa_name != nullptr ? i->ifa_name : "";
    a.up = (i->ifa_flags & IFF_UP) != 0;
    a.running = (i->ifa_flags & IFF_RUNNING) != 0;
    a.loopback = (i->ifa_flags & IFF_LOOPBACK) != 0;
    a.routable_address = Routable(i->ifa_addr);
    out.push_back(std::move(a));
  }
  freeifaddrs(list);
  return out;
}

NetworkReachability Reachability::Current() {
  if (auto &b = Backend())
    return b();
  return FromInterfaces(MachineInterfaces());
}

void Reachability::SetBackend(std::function<NetworkReachability()> backend) {
  Backend() = std::move(backend);
}

} // namespace platform::services
