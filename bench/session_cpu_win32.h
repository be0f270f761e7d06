#pragma once
// CPU time per second of wall time of the helper, measured from outside while it runs,
// and under Wine beside it that of this session's X server and wineserver, where much
// of the helper's screen reading and thread starting is done.

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "process_probe_win32.h"

namespace bench {

using CpuClock = std::function<std::optional<double>()>;

// Another process's CPU time against wall time, from construction or Restart on.
struct CpuMeter {
    explicit CpuMeter(CpuClock source) : clock(std::move(source)) { Restart(); }
    void Restart() {
        cpuStart = clock ? clock().value_or(0) : 0;
        wallStart = WallSeconds();
    }
    // CPU seconds per wall second since the last restart; a whole core is 1.
    std::optional<double> Share() const {
        const auto cpu = clock ? clock() : std::nullopt;
        const double wall = WallSeconds() - wallStart;
        if (!cpu || wall <= 0) return std::nullopt;
        return (*cpu - cpuStart) / wall;
    }
    CpuClock clock;
    double cpuStart = 0;
    double wallStart = 0;
};

// Starts counting at construction.
class SessionCpu {
  public:
    SessionCpu(DWORD helperId, const std::wstring& helperPath);
    // Prints each share since construction, "helper CPU <when>: ..." first.
    void Print(const std::string& when) const;

  private:
    CpuMeter helper_;
    CpuMeter xServer_;
    CpuMeter wineServer_;
};

}  // namespace bench
