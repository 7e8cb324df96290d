#pragma once

// Shared by the benchmarks: each measurement is repeated and compared with a floor measured in
// the same run. On a machine shared with other work single timings are noisy, so every
// benchmark runs several repetitions and the reporter keeps their minimum (the run least
// disturbed) and their median; ratios are printed from both.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace benchfloor {

constexpr int repetitions = 5;

// The fastest of the repetitions, added to the statistics the library computes.
inline double fastest(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

// Files a bench has just written are flushed to the disk before anything is measured: the system's
// writing them back later would slow whichever measurement ran then.
inline void settleWrittenFiles()
{
    ::sync();
}

// Repeats a benchmark and reports its minimum beside the usual aggregates.
inline benchmark::internal::Benchmark *repeated(benchmark::internal::Benchmark *b)
{
    return b->Repetitions(repetitions)->ComputeStatistics("min", fastest)->ReportAggregatesOnly(true);
}

// Prints as the console does and remembers each benchmark's real time per iteration: the minimum
// and the median of its repetitions.
class Reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Aggregate)
                continue;
            if (run.aggregate_name == "min")
                m_min[run.run_name.function_name] = run.GetAdjustedRealTime();
            else if (run.aggregate_name == "median")
                m_median[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    // One line: the measurement and its floor (minimum, then median) and both ratios; nothing
    // when either was not run. Returns the ratio of the minima, or 0.
    double printRatio(const std::string &label, const std::string &name, const std::string &floor,
                      const char *unit) const
    {
        if (!m_min.count(name) || !m_min.count(floor) || m_min.at(floor) <= 0 || m_median.at(floor) <= 0)
            return 0;
        const double ratio = m_min.at(name) / m_min.at(floor);
        std::printf("%-44s min %9.2f %s  floor %9.2f %s  ratio %.2f | median ratio %.2f\n", label.c_str(),
                    m_min.at(name), unit, m_min.at(floor), unit, ratio, m_median.at(name) / m_median.at(floor));
        return ratio;
    }

    // The minimum time of a benchmark, or 0 when it was not run.
    double minimum(const std::string &name) const { return m_min.count(name) ? m_min.at(name) : 0; }

private:
    std::map<std::string, double> m_min, m_median;
};

} // namespace benchfloor
