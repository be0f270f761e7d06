#include "session_cpu_win32.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "desktop/utf8_win32.h"
#include "linux_proc_win32.h"
#include "process_probe_win32.h"

namespace bench {

namespace {

constexpr double PercentPerShare = 100;
constexpr double MsPerSecond = 1000;

// A program's Linux process in this Wine session: its name in the command line, and in
// the environment this session's Wine prefix (or, for the X server, display in the
// command line), so that programs of other sessions on the machine are never taken.
CpuClock LinuxProcessClock(const std::string& name, const char* variable, bool inCommandLine) {
    const char* value = std::getenv(variable);
    if (value == nullptr) return {};
    const std::string wanted = inCommandLine ? std::string(1, '\0') + value + '\0'
                                             : std::string(variable) + "=" + value + '\0';
    const auto linuxId =
        FindLinuxProcess([&](const std::string& commandLine, const std::string& environment) {
            const std::string program = commandLine.substr(0, commandLine.find('\0'));
            return program.find(name) != std::string::npos &&
                   (inCommandLine ? commandLine : environment).find(wanted) != std::string::npos;
        });
    if (!linuxId) return {};
    return [id = *linuxId] { return LinuxCpuSeconds(id); };
}

// This session's X server: the Xvfb tests/e2e/with-wine started, whose command line
// does not name the display it picked; else an X server with the display on its command
// line.
CpuClock XServerClock() {
    if (const char* xvfb = std::getenv("QUELMAR_XVFB_PID"); xvfb != nullptr && *xvfb != '\0') {
        const int linuxId = std::atoi(xvfb);
        if (linuxId > 0 && LinuxCpuSeconds(linuxId)) {
            return [linuxId] { return LinuxCpuSeconds(linuxId); };
        }
    }
    return LinuxProcessClock("Xvfb", "DISPLAY", true);
}

// The CPU time a Windows program has used. Under Wine, GetProcessTimes on another
// process leaves out nearly all of it, so the Linux process's counters are read instead.
CpuClock ProgramCpuClock(DWORD processId, const std::wstring& programPath) {
    if (!RunningUnderWine()) {
        auto query = std::make_shared<ProcessQuery>(processId);
        return [query] { return query->CpuSeconds(); };
    }
    // Linux shows a Wine program's command line in UTF-8.
    return LinuxProcessClock(Utf8FromWide(programPath), "WINEPREFIX", false);
}

void PrintCpu(const std::string& what, const std::optional<double>& share) {
    if (share) {
        std::printf("%s: %.0f ms CPU per s wall (%.1f%% of a core)\n", what.c_str(),
                    *share * MsPerSecond, *share * PercentPerShare);
    } else {
        std::printf("%s: CPU time not available\n", what.c_str());
    }
}

}  // namespace

std::string Percent(const std::optional<double>& share) {
    if (!share) return "n/a";
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", *share * PercentPerShare);
    return text;
}

SessionCpu::SessionCpu(DWORD helperId, const std::wstring& helperPath, DWORD gameId,
                       const std::wstring& gamePath)
    : helper_(ProgramCpuClock(helperId, helperPath)),
      xServer_(RunningUnderWine() ? XServerClock() : CpuClock{}),
      wineServer_(RunningUnderWine() ? LinuxProcessClock("wineserver", "WINEPREFIX", false)
                                     : CpuClock{}),
      game_(gameId == 0 ? CpuClock{} : ProgramCpuClock(gameId, gamePath)) {}

CpuShares SessionCpu::Shares() const {
    return {helper_.Share(), wineServer_.Share(), xServer_.Share(), game_.Share()};
}

void SessionCpu::Print(const std::string& when) const {
    const CpuShares shares = Shares();
    PrintCpu("helper CPU " + when, shares.helper);
    if (wineServer_.clock) PrintCpu("  wineserver CPU meanwhile", shares.wineServer);
    if (wineServer_.clock)
        PrintCpu("  helper and wineserver together", shares.HelperAndWineServer());
    if (xServer_.clock) PrintCpu("  X server CPU meanwhile", shares.xServer);
    if (game_.clock) PrintCpu("  game CPU meanwhile", shares.game);
}

}  // namespace bench
