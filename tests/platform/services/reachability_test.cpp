/*
 * Checks how the kind of network connection is worked out from a list of interfaces. The first
 * test feeds FromInterfaces made-up lists, so its results do not depend on the machine. The second
 * compares Current with the machine's own interfaces, then replaces the answer through SetBackend
 * and finally removes the replacement.
 */
#include <gtest/gtest.h>

#include "platform/services/Reachability.h"

namespace {

using platform::services::InterfaceAddress;
using platform::services::NetworkReachability;
using platform::services::Reachability;

// An interface that is up, running and not loopback; the caller decides whether its address is
// routable.
InterfaceAddress Up(std::string name, bool routable = true) {
  return {std::move(name), true, true, false, routable};
}

TEST(Reachability, DecidesFromTheInterfaces) {
  struct Case {
    const char *name;
    std::vector<InterfaceAddress> interfaces;
    NetworkReachability expected;
  };
  // Has every flag set, so nothing but the loopback flag can rule it out.
  const InterfaceAddress loopback{"lo", true, true, true, true};
  const InterfaceAddress down{"eth0", false, false, false, true};
  // Differs from the one above in being up, yet without a carrier it must count for as little.
  const InterfaceAddress no_carrier{"eth0", true, false, false, true};
  // Carrier data is recognised by the interface name, since Up gives wlan0 and wwan0 the same
  // flags. With a modem and wifi together the local network wins, even though the modem is listed
  // first.
  const Case cases[] = {
      {"nothing", {}, NetworkReachability::NotReachable},
      {"loopback only", {loopback}, NetworkReachability::NotReachable},
      {"interface down", {loopback, down}, NetworkReachability::NotReachable},
      {"cable unplugged", {loopback, no_carrier}, NetworkReachability::NotReachable},
      {"link-local address only", {loopback, Up("eth0", false)}, NetworkReachability::NotReachable},
      {"ethernet", {loopback, Up("eth0")}, NetworkReachability::ReachableViaLocalAreaNetwork},
      {"wifi", {Up("wlp2s0")}, NetworkReachability::ReachableViaLocalAreaNetwork},
      {"mobile modem", {loopback, Up("wwan0")}, NetworkReachability::ReachableViaCarrierDataNetwork},
      {"dial-up", {Up("ppp0")}, NetworkReachability::ReachableViaCarrierDataNetwork},
      {"phone data", {Up("rmnet_data0")}, NetworkReachability::ReachableViaCarrierDataNetwork},
      {"modem and wifi", {Up("wwp0s20u4"), Up("wlan0")}, NetworkReachability::ReachableViaLocalAreaNetwork},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Reachability::FromInterfaces(c.interfaces), c.expected) << c.name;
}

TEST(Reachability, ReadsTheMachineAndYieldsToATestBackend) {
  bool has_loopback = false;
  for (const auto &i : Reachability::MachineInterfaces())
    has_loopback = has_loopback || i.loopback;
  EXPECT_TRUE(has_loopback);
  // What the machine is connected to is unknown here, so the expected value is computed from its
  // interfaces.
  EXPECT_EQ(Reachability::Current(), Reachability::FromInterfaces(Reachability::MachineInterfaces()));

  // Two different answers in turn show that the backend is asked and not the machine.
  Reachability::SetBackend([] { return NetworkReachability::ReachableViaCarrierDataNetwork; });
  EXPECT_EQ(Reachability::Current(), NetworkReachability::ReachableViaCarrierDataNetwork);
  Reachability::SetBackend([] { return NetworkReachability::NotReachable; });
  EXPECT_EQ(Reachability::Current(), NetworkReachability::NotReachable);
  // The backend is shared by the whole process, so it is removed before the test ends; null brings
  // back the machine's own answer.
  Reachability::SetBackend(nullptr);
  EXPECT_EQ(Reachability::Current(), Reachability::FromInterfaces(Reachability::MachineInterfaces()));
}

} // namespace
