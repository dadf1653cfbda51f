// A 10,000-row roll history decoded from the server's columnar form, next to the same rows parsed from a
// plain JSON array of objects; both end as roll records. The ratio benchmark reports columnar / plain.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "history/RollHistory.h"
#include "session/JsonParsing.h"
#include "session/WireJson.h"

namespace {

using velmora::wire::Json;

constexpr int kRows = 10'000;

// The same rows in two forms. The columnar one is already a Json value, while the plain one is
// text, so the two paths do not start from the same stage.
struct Fixture {
  Json columnar;
  std::string plain;
};

// Built once, on the first call. The benchmarks call it before their loops to keep that work out
// of the measured time.
const Fixture &Rows() {
  static const Fixture fixture = [] {
    Fixture f;
    std::string v;
    Json array = Json::array();
    const char *colors[] = {"W", "G", "RR", "R", "B"};
    for (int i = 0; i < kRows; ++i) {
      const int d1 = i % 6 + 1, d2 = i * 7 % 6 + 1, puck = i % 3 == 0 ? 0 : 6;
      const int shooter = i / 9 + 1, roll = i % 9 + 1;
      // Cycles through -25, -12.5, 0, 12.5 and 25, in step with the colour.
      const double change = (i % 5 - 2) * 12.5;
      const char *color = colors[i % 5];
      // Rows are separated by commas, with none before the first, so no empty row appears.
      if (i > 0)
        v += ',';
      // The cells must follow the order of the names in "m" below. Row i = 1 becomes
      // "2|2|6|1|2|-12.5|G". The change goes through Json, as std::to_string would write
      // -12.500000.
      v += std::to_string(d1) + "|" + std::to_string(d2) + "|" + std::to_string(puck) + "|" +
           std::to_string(shooter) + "|" + std::to_string(roll) + "|" + velmora::wire::Json(change).dump() +
           "|" + color;
      array.push_back({{"dice_one", d1},
                       {"dice_two", d2},
                       {"puck_number", puck},
                       {"shooter_number", shooter},
                       {"roll_number", roll},
                       {"bankroll_change", change},
                       {"color", color}});
    }
    f.columnar = {{"m", Json::array({"dice_one", "dice_two", "puck_number", "shooter_number", "roll_number",
                                     "bankroll_change", "color"})},
                  {"v", v}};
    // Dumped here, so writing the text is not part of the plain path's time.
    f.plain = Json{{"rolls", array}}.dump();
    return f;
  }();
  return fixture;
}

// Takes two steps: the columnar value is turned into text, which then goes through the same record
// parser as the plain form. The time covers both.
std::size_t DecodeColumnar() {
  const auto text = JsonParsing::Program::ParseJson("rolls", Rows().columnar);
  const auto history = velmora::wire::ParseRecord<RollHistory>(text.value());
  // Stops the run if parsing fails or rows are missing, so a decoder that drops work cannot pass
  // for a fast one.
  if (!history || history->rolls.size() != static_cast<std::size_t>(kRows))
    std::abort();
  return history->rolls.size();
}

std::size_t ParsePlain() {
  const auto history = velmora::wire::ParseRecord<RollHistory>(Rows().plain);
  if (!history || history->rolls.size() != static_cast<std::size_t>(kRows))
    std::abort();
  return history->rolls.size();
}

void BM_ColumnarRollHistory(benchmark::State &state) {
  Rows();
  for (auto _ : state)
    benchmark::DoNotOptimize(DecodeColumnar());
  // Counts rows, not calls, so the reported rate is rows per second.
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ColumnarRollHistory)->Unit(benchmark::kMillisecond);

void BM_PlainJsonRollHistory(benchmark::State &state) {
  Rows();
  for (auto _ : state)
    benchmark::DoNotOptimize(ParsePlain());
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_PlainJsonRollHistory)->Unit(benchmark::kMillisecond);

// Both in turn within each iteration, so the ratio compares them under the same conditions.
void BM_ColumnarToPlainRatio(benchmark::State &state) {
  using Clock = std::chrono::steady_clock;
  Rows();
  double columnar = 0, plain = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(DecodeColumnar());
    const auto t1 = Clock::now();
    // Starts at the moment the columnar part ends, as t1 serves both spans.
    benchmark::DoNotOptimize(ParsePlain());
    const auto t2 = Clock::now();
    columnar += std::chrono::duration<double, std::milli>(t1 - t0).count();
    plain += std::chrono::duration<double, std::milli>(t2 - t1).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["columnar_ms"] = columnar / n;
  state.counters["plain_json_ms"] = plain / n;
  // Divides the summed times, so it is not an average of single ratios. Below 1 the columnar form
  // is faster; 0 means no plain time was measured.
  state.counters["ratio"] = plain > 0 ? columnar / plain : 0;
}
BENCHMARK(BM_ColumnarToPlainRatio)->Unit(benchmark::kMillisecond);

} // namespace
