#pragma once
// Looks at another process from outside, as a task manager would: its CPU time and how
// many threads it has.

#include <windows.h>

#include <optional>

namespace bench {

// A handle to another process opened for queries, closed when this goes away.
class ProcessQuery {
  public:
    explicit ProcessQuery(DWORD processId);
    ~ProcessQuery();
    ProcessQuery(const ProcessQuery&) = delete;
    ProcessQuery& operator=(const ProcessQuery&) = delete;

    // User plus kernel time the process has used so far.
    std::optional<double> CpuSeconds() const;

  private:
    HANDLE process_ = nullptr;
};

// Threads of the process in a fresh system snapshot; nullopt when no snapshot was had.
std::optional<int> ThreadCount(DWORD processId);

// Seconds on a steady clock, for the wall time beside the CPU time.
double WallSeconds();

}  // namespace bench
