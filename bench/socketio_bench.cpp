// Acknowledgement round trip and server events per second of our Socket.IO client, and of the
// official JavaScript client (socket.io-client) against the same loopback server in the same run.
// Prints the ratios at the end. Starts tests/server itself.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/net/PollWait.h"
#include "platform/net/SocketIoClient.h"
#include "support/TestServer.h"

namespace {

using Clock = std::chrono::steady_clock;
// The same count goes into the flood request, the loop that waits for it and the JavaScript
// client's arguments, so both clients are timed over equal work.
constexpr int kFloodEvents = 20000;
constexpr int kJsRoundTrips = 5000;

// A value stays empty when its benchmark was filtered out or gave up early. That is how main tells
// a missing measurement from a real figure.
struct Results {
  std::optional<double> ours_ack_us, ours_events_per_second, js_ack_us, js_events_per_second;
} results;

// One server, one engine on the real clock, and one connected client for the whole run.
struct Rig {
  // Turns engine frames until the connection opens, for ten seconds at most. On a timeout the rig
  // is still built, with a client that is not open, so its users have to ask IsOpen.
  Rig() : engine(std::make_shared<platform::SteadyClock>()) {
    server.Register("bench");
    platform::net::SocketOptions options;
    client = std::make_unique<platform::net::SocketIoClient>(server.SocketAddress("bench"), options);
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!client->IsOpen() && Clock::now() < deadline)
      engine.Frame();
  }
  // Members are destroyed in reverse order, so the client goes first, while the engine and the
  // server it talks to still exist.
  TestServer server;
  platform::Engine engine;
  std::unique_ptr<platform::net::SocketIoClient> client;
};

// Built on the first call and then shared, so the server starts and the connection is made once,
// before the caller begins its timing.
Rig &TheRig() {
  static Rig rig;
  return rig;
}

void BM_OurAckRoundTrip(benchmark::State &state) {
  Rig &rig = TheRig();
  if (!rig.client->IsOpen()) {
    state.SkipWithError("not connected");
    return;
  }
  // Sends one event and turns frames until its acknowledgement sets the flag. Looking at the
  // connection as well ends the wait if the link drops.
  auto round_trip = [&](int i) {
    bool answered = false;
    rig.client->Emit("bench", nlohmann::json::array({{{"i", i}}}),
                     [&](const nlohmann::json &) { answered = true; });
    while (!answered && rig.client->IsOpen())
      rig.engine.Frame();
  };
  // A hundred round trips before the clock starts keep first-use costs out of the mean.
  for (int i = 0; i < 100; ++i)
    round_trip(i);
  const auto start = Clock::now();
  int i = 0;
  for (auto _ : state)
    round_trip(i++);
  const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  // The library may call this function several times with growing iteration counts. Each call
  // overwrites the figure, so the last one stands.
  results.ours_ack_us = us / static_cast<double>(state.iterations());
}

void BM_OurServerEvents(benchmark::State &state) {
  Rig &rig = TheRig();
  int seen = 0;
  // The handler counts into a local variable, so it is taken off again below before the function
  // returns.
  rig.client->On("flood", [&](const nlohmann::json &, const platform::net::AckReply &) { ++seen; });
  double seconds = 0;
  for (auto _ : state) {
    seen = 0;
    // The clock starts before the control request, so the request's own time counts towards the
    // rate.
    const auto start = Clock::now();
    rig.server.Control("flood", {{"token", "bench"}, {"event", "flood"}, {"count", kFloodEvents}});
    while (seen < kFloodEvents && rig.client->IsOpen())
      rig.engine.Frame();
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
  }
  rig.client->Off("flood");
  state.SetItemsProcessed(state.iterations() * kFloodEvents);
  // With the 5 iterations registered below, 100,000 events in 2 seconds would give 50,000 a
  // second.
  results.ours_events_per_second = static_cast<double>(state.iterations()) * kFloodEvents / seconds;
}

void BM_JavaScriptClient(benchmark::State &state) {
  Rig &rig = TheRig();
  const std::string command = "node " + std::string(VELMORA_SOURCE_DIR) + "/tests/server/bench-client.js " +
                              rig.server.HttpBase() + " bench " + std::to_string(kJsRoundTrips) + " " +
                              std::to_string(kFloodEvents);
  for (auto _ : state) {
    std::string out;
    if (FILE *p = ::popen(command.c_str(), "r")) {
      char buffer[512];
      while (std::fgets(buffer, sizeof buffer, p) != nullptr)
        out += buffer;
      ::pclose(p);
    }
    // Exceptions are turned off here: empty or broken output, as when the process could not start,
    // parses to a discarded value and fails the object test.
    auto j = nlohmann::json::parse(out, nullptr, false);
    if (!j.is_object()) {
      state.SkipWithError("the JavaScript client gave no result");
      return;
    }
    results.js_ack_us = j["ack_rtt_us"].get<double>();
    results.js_events_per_second = j["events_per_second"].get<double>();
    state.counters["ack_rtt_us"] = *results.js_ack_us;
    state.counters["events_per_second"] = *results.js_events_per_second;
  }
}

} // namespace

// Real time, because much of a round trip may be spent waiting, which CPU time would not show.
BENCHMARK(BM_OurAckRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_OurServerEvents)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
// One iteration is enough, as each starts a process that does its own series of round trips and
// events.
BENCHMARK(BM_JavaScriptClient)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The ratio is ours divided by theirs: 80 us against 160 us prints 0.50, which is good for the
  // round trip, while for events a figure above 1 is good.
  auto line = [](const char *what, const std::optional<double> &ours, const std::optional<double> &js,
                 const char *unit) {
    if (!ours || !js) {
      std::printf("%s: not measured for both clients\n", what);
      return;
    }
    std::printf("%s: ours %.1f %s, socket.io-client %.1f %s, ours/socket.io-client = %.2f\n", what, *ours,
                unit, *js, unit, *ours / *js);
  };
  line("ack round trip (lower is better)", results.ours_ack_us, results.js_ack_us, "us");
  line("server events per second (higher is better)", results.ours_events_per_second,
       results.js_events_per_second, "/s");
  return 0;
}
