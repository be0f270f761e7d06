#pragma once
// CPU time per second of wall time of the helper, measured from outside while it runs,
// and under Wine beside it that of this session's wineserver, where much of the helper's
// screen reading and thread starting is done, of the X server and of the game.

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

// Shares of one core over the same stretch; none where a process could not be measured
// (the servers and the game only under Wine, the game only when asked for).
struct CpuShares {
    std::optional<double> helper;
    std::optional<double> wineServer;
    std::optional<double> xServer;
    std::optional<double> game;
    // What the helper's work costs the machine: its own time and the wineserver's, which
    // answers its screen reads and thread starts. The helper alone outside Wine.
    std::optional<double> HelperAndWineServer() const {
        if (!helper) return std::nullopt;
        return *helper + wineServer.value_or(0);
    }
};

// The share as a percentage with one decimal, or "n/a".
std::string Percent(const std::optional<double>& share);

// Starts counting at construction.
class SessionCpu {
  public:
    // gameId and gamePath: the game's process and program, to measure it too; 0 to leave
    // it out.
    SessionCpu(DWORD helperId, const std::wstring& helperPath, DWORD gameId = 0,
               const std::wstring& gamePath = {});
    CpuShares Shares() const;
    // Prints each share since construction, "helper CPU <when>: ..." first, then the
    // servers' and the helper's with the wineserver's.
    void Print(const std::string& when) const;

  private:
    CpuMeter helper_;
    CpuMeter xServer_;
    CpuMeter wineServer_;
    CpuMeter game_;
};

}  // namespace bench
