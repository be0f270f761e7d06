#pragma once
// Under Wine the machine's Linux /proc shows through drive Z:. Wine's GetProcessTimes
// reports next to nothing for another process, while /proc counts every thread the
// process ever ran, also the short-lived ones the helper starts for each cycle.

#include <functional>
#include <optional>
#include <string>

namespace bench {

bool RunningUnderWine();

// Command line and environment as /proc gives them: entries separated by NUL.
using ProcessMatch =
    std::function<bool(const std::string& commandLine, const std::string& environment)>;

// The Linux process id of the first process that matches; nullopt when none does.
std::optional<int> FindLinuxProcess(const ProcessMatch& match);

// User plus system time of the Linux process so far, exited threads included.
std::optional<double> LinuxCpuSeconds(int processId);

}  // namespace bench
