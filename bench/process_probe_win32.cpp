#include "process_probe_win32.h"

#include <tlhelp32.h>

namespace bench {

namespace {

constexpr double FileTimeUnitsPerSecond = 1e7;  // FILETIME counts 100 ns steps

double Seconds(const FILETIME& time) {
    ULARGE_INTEGER value;
    value.LowPart = time.dwLowDateTime;
    value.HighPart = time.dwHighDateTime;
    return static_cast<double>(value.QuadPart) / FileTimeUnitsPerSecond;
}

class Snapshot {
  public:
    explicit Snapshot(DWORD flags) : handle_(CreateToolhelp32Snapshot(flags, 0)) {}
    ~Snapshot() {
        if (Valid()) CloseHandle(handle_);
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }

  private:
    HANDLE handle_;
};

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
    const Snapshot snapshot(TH32CS_SNAPTHREAD);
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
