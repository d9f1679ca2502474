#pragma once

// Every benchmark prints its figures in the same table: what was measured, the
// game's figure, the baseline measured in the same run (where there is one),
// their ratio, and the figure the game aims for. Printed, never judged by a
// test: the verdict column only says where a figure stands today.

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace bench {

// The reading of one of the system's clocks (wall, process or thread time),
// in seconds.
inline double ClockSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// A benchmark that needs no display runs offscreen unless the platform is
// chosen for it. Called before the application is made.
inline void OffscreenUnlessSet()
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

// The value below which the given share (0 to 1) of the values lie: 0.5
// the median, 1 the largest; 0 for none.
inline double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5)];
}

inline void PrintTitle(const std::string& title)
{
    std::printf("\n%s\n", title.c_str());
    std::printf("  %-48s %14s %14s %6s  %-20s %s\n", "figure", "quorvel", "baseline", "ratio", "target", "");
}

inline void PrintRow(const std::string& figure, const std::string& measured, const std::string& baseline = "",
                     const std::string& ratio = "", const std::string& target = "", const std::string& verdict = "")
{
    std::printf("  %-48s %14s %14s %6s  %-20s %s\n", figure.c_str(), measured.c_str(), baseline.c_str(),
                ratio.c_str(), target.c_str(), verdict.c_str());
    std::fflush(stdout);
}

inline std::string Format(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

inline std::string Ratio(double measured, double baseline)
{
    return baseline > 0 ? Format("%.2f", measured / baseline) : "";
}

inline std::string Verdict(bool met) { return met ? "met" : "MISSED"; }

inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

inline double Minimum(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

} // namespace bench
