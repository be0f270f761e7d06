#include "linux_proc_win32.h"

#include <windows.h>

#include <cwctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace bench {

namespace {

constexpr wchar_t ProcFolder[] = L"Z:\\proc\\";
// Linux reports process times in USER_HZ ticks, 100 per second on every architecture
// Wine runs on; sysconf cannot be asked from a Windows program.
constexpr double LinuxTicksPerSecond = 100;
// Fields 14 and 15 of /proc/PID/stat are utime and stime; after the command name in
// parentheses (field 2) come fields 3 to 13 first.
constexpr int FieldsBeforeUserTime = 11;

std::optional<std::string> ReadProcFile(const std::wstring& path) {
    std::ifstream file{std::filesystem::path(path), std::ios::binary};
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool AllDigits(const std::wstring& name) {
    if (name.empty()) return false;
    for (wchar_t c : name) {
        if (!std::iswdigit(c)) return false;
    }
    return true;
}

class FolderSearch {
  public:
    FolderSearch(const std::wstring& pattern, WIN32_FIND_DATAW& found)
        : handle_(FindFirstFileW(pattern.c_str(), &found)) {}
    ~FolderSearch() {
        if (Valid()) FindClose(handle_);
    }
    FolderSearch(const FolderSearch&) = delete;
    FolderSearch& operator=(const FolderSearch&) = delete;
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    bool Next(WIN32_FIND_DATAW& found) { return FindNextFileW(handle_, &found) != FALSE; }

  private:
    HANDLE handle_;
};

}  // namespace

bool RunningUnderWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

std::optional<int> FindLinuxProcess(const ProcessMatch& match) {
    WIN32_FIND_DATAW found{};
    FolderSearch search(std::wstring(ProcFolder) + L"*", found);
    if (!search.Valid()) return std::nullopt;
    do {
        const std::wstring name = found.cFileName;
        if (!AllDigits(name)) continue;
        const std::wstring folder = ProcFolder + name + L"\\";
        const auto commandLine = ReadProcFile(folder + L"cmdline");
        const auto environment = ReadProcFile(folder + L"environ");
        if (commandLine && environment && match(*commandLine, *environment)) {
            return std::stoi(name);
        }
    } while (search.Next(found));
    return std::nullopt;
}

std::optional<double> LinuxCpuSeconds(int processId) {
    const auto stat = ReadProcFile(ProcFolder + std::to_wstring(processId) + L"\\stat");
    if (!stat) return std::nullopt;
    const std::size_t nameEnd = stat->rfind(')');
    if (nameEnd == std::string::npos) return std::nullopt;
    std::istringstream fields(stat->substr(nameEnd + 1));
    std::string skipped;
    for (int i = 0; i < FieldsBeforeUserTime; ++i) fields >> skipped;
    unsigned long long userTicks = 0;
    unsigned long long systemTicks = 0;
    if (!(fields >> userTicks >> systemTicks)) return std::nullopt;
    return static_cast<double>(userTicks + systemTicks) / LinuxTicksPerSecond;
}

}  // namespace bench
