#include "process_probe_win32.h"

#include <tlhelp32.h>

#include "desktop/handle_owner_win32.h"

namespace bench {

namespace {

constexpr double FileTimeUnitsPerSecond = 1e7;  // FILETIME counts 100 ns steps

double Seconds(const FILETIME& time) {
    ULARGE_INTEGER value;
    value.LowPart = time.dwLowDateTime;
    value.HighPart = time.dwHighDateTime;
    return static_cast<double>(value.QuadPart) / FileTimeUnitsPerSecond;
}

}  // namespace

ProcessQuery::ProcessQuery(DWORD processId)
    : process_(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId)) {}

ProcessQuery::~ProcessQuery() {
    if (process_ != nullptr) CloseHandle(process_);
}

std::optional<double> ProcessQuery::CpuSeconds() const {
    FILETIME created;
    FILETIME exited;
    FILETIME kernel;
    FILETIME user;
    if (process_ == nullptr || !GetProcessTimes(process_, &created, &exited, &kernel, &user)) {
        return std::nullopt;
    }
    return Seconds(kernel) + Seconds(user);
}

std::optional<int> ThreadCount(DWORD processId) {
    const HandleOwner snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    if (!snapshot.Valid()) return std::nullopt;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    int count = 0;
    for (BOOL more = Thread32First(snapshot.Get(), &entry); more;
         more = Thread32Next(snapshot.Get(), &entry)) {
        if (entry.th32OwnerProcessID == processId) ++count;
    }
    return count;
}

double WallSeconds() {
    LARGE_INTEGER frequency;
    LARGE_INTEGER now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace bench
