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

// The CPU time the helper has used. Under Wine, GetProcessTimes on another process
// leaves out nearly all of it, so the Linux process's counters are read instead.
CpuClock HelperCpuClock(DWORD processId, const std::wstring& programPath) {
    if (!RunningUnderWine()) {
        auto query = std::make_shared<ProcessQuery>(processId);
        return [query] { return query->CpuSeconds(); };
    }
    // Linux shows a Wine program's command line in UTF-8.
    return LinuxProcessClock(Utf8FromWide(programPath), "WINEPREFIX", false);
}

void PrintCpu(const std::string& what, const CpuMeter& meter) {
    if (const auto share = meter.Share()) {
        std::printf("%s: %.0f ms CPU per s wall (%.1f%% of a core)\n", what.c_str(), *share * 1000,
                    *share * 100);
    } else {
        std::printf("%s: CPU time not available\n", what.c_str());
    }
}

}  // namespace

SessionCpu::SessionCpu(DWORD helperId, const std::wstring& helperPath)
    : helper_(HelperCpuClock(helperId, helperPath)),
      xServer_(RunningUnderWine() ? LinuxProcessClock("Xvfb", "DISPLAY", true) : CpuClock{}),
      wineServer_(RunningUnderWine() ? LinuxProcessClock("wineserver", "WINEPREFIX", false)
                                     : CpuClock{}) {}

void SessionCpu::Print(const std::string& when) const {
    PrintCpu("helper CPU " + when, helper_);
    if (xServer_.clock) PrintCpu("  X server CPU meanwhile", xServer_);
    if (wineServer_.clock) PrintCpu("  wineserver CPU meanwhile", wineServer_);
}

}  // namespace bench
