#pragma once
// Ratios between the cases of one benchmark run. The machines these run on are shared and their
// speed changes from minute to minute, so the figures that count are ratios of cases measured side by
// side: every case is repeated with the repetitions of all cases interleaved in a random order, and
// after the usual table the ratios of their median CPU times are printed.
//
//   int main(int argc, char **argv) {
//     return bench::RunWithRatios(argc, argv, {{"BM_Waiting/10000", "BM_Waiting/100", "1 is flat"}});
//   }
//
// Flags given on the command line (--benchmark_repetitions=...) override the defaults.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct Ratio {
  std::string of; // a case's name: the function and its arguments, "BM_Frame/10000/10000/1"
  std::string to;
  std::string note; // what the ratio should be
};

namespace detail {

// The console table, keeping each case's median CPU time (or its only run's) as it goes by.
class MedianKeeper : public benchmark::ConsoleReporter {
public:
  // In colour on a terminal only, as the library's own table.
  MedianKeeper() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Color : OO_None) {}

  void ReportRuns(const std::vector<Run> &runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
      if (run.error_occurred)
        continue;
      std::string name = run.run_name.function_name;
      if (!run.run_name.args.empty())
        name += "/" + run.run_name.args;
      const double seconds = run.GetAdjustedCPUTime() * Scale(run.time_unit);
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        medians_[name] = seconds;
      else if (run.run_type == Run::RT_Iteration)
        singles_[name] = seconds;
    }
  }
  // The case's median, or its only run's time without repetitions.
  const double *Seconds(const std::string &name) const {
    if (auto it = medians_.find(name); it != medians_.end())
      return &it->second;
    if (auto it = singles_.find(name); it != singles_.end())
      return &it->second;
    return nullptr;
  }

private:
  static double Scale(benchmark::TimeUnit unit) {
    switch (unit) {
    case benchmark::kNanosecond:
      return 1e-9;
    case benchmark::kMicrosecond:
      return 1e-6;
    case benchmark::kMillisecond:
      return 1e-3;
    default:
      return 1.0;
    }
  }
  std::map<std::string, double> medians_;
  std::map<std::string, double> singles_;
};

} // namespace detail

inline int RunWithRatios(int argc, char **argv, const std::vector<Ratio> &ratios, int repetitions = 5) {
  std::vector<std::string> defaults = {"--benchmark_repetitions=" + std::to_string(repetitions),
                                       "--benchmark_enable_random_interleaving=true",
                                       "--benchmark_report_aggregates_only=true"};
  std::vector<char *> args;
  args.push_back(argv[0]);
  for (auto &d : defaults)
    args.push_back(d.data());
  for (int i = 1; i < argc; ++i)
    args.push_back(argv[i]);
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data()))
    return 1;
  detail::MedianKeeper reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  bool header = false;
  for (const Ratio &r : ratios) {
    const double *of = reporter.Seconds(r.of), *to = reporter.Seconds(r.to);
    if (!of || !to || *to <= 0)
      continue;
    if (!header) {
      std::printf("\nratios of median CPU times, same run:\n");
      header = true;
    }
    std::printf("  %-34s / %-30s = %8.3f  %s\n", r.of.c_str(), r.to.c_str(), *of / *to, r.note.c_str());
  }
  std::fflush(stdout);
  return 0;
}

} // namespace bench
