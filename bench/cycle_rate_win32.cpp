// Cycles per second of the cycle driver with the real Win32 layer under Wine, on a board
// without a move: screen copies through the display and a new thread per cycle, as in
// the helper. The helper cannot be asked from outside how many cycles it ran, so the
// driver runs here, in a process whose thread starts can be counted.
// Duration in seconds from QUELMAR_BENCH_IDLE_SECONDS (10). Figures only.

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "app/run/cycle_driver.h"
#include "e2e/harness.h"
#include "state/bot_state.h"

namespace {

using namespace e2e;

constexpr wchar_t GameTitle[] = L"Quelmar角色版";
constexpr int DefaultSeconds = 10;
constexpr WindowRect PlayRect{0, 0, 800, 600};
constexpr DWORD SettleMs = 1000;

// Every cycle after the first runs on a thread of its own, so thread starts count cycles.
std::atomic<long> threadStarts{0};

void NTAPI CountThreadStart(PVOID, DWORD reason, PVOID) {
    if (reason == DLL_THREAD_ATTACH) threadStarts.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

// The loader calls every callback in this section for each thread the process starts.
extern "C" __attribute__((section(".CRT$XLF"), used))
const PIMAGE_TLS_CALLBACK countThreadStartCallback = CountThreadStart;

namespace {

int Fail(const char* what) {
    std::fprintf(stderr, "cycle rate: %s\n", what);
    return 1;
}

int Seconds() {
    const char* value = std::getenv("QUELMAR_BENCH_IDLE_SECONDS");
    const int seconds = value != nullptr ? std::atoi(value) : 0;
    return seconds > 0 ? seconds : DefaultSeconds;
}

// The driver's chain, stopped and waited for on the way out.
class RunningChain {
  public:
    explicit RunningChain(HWND game) {
        InitState();
        Bot.gameWindow = reinterpret_cast<WindowHandle>(game);
        Bot.WindowRect = PlayRect;
        Bot.screenDc = GetScreenDc();
        BeginRun(false);
        Bot.running.store(1);
        Chain.chainActive.store(true);
        started_ = StartDetachedThread(RunCycle);
    }
    ~RunningChain() {
        Bot.running.store(0);
        if (started_) WaitUntil([] { return !Chain.chainActive.load(); }, 5s);
        ReleaseScreenDc(Bot.screenDc);
    }
    RunningChain(const RunningChain&) = delete;
    RunningChain& operator=(const RunningChain&) = delete;
    bool Started() const { return started_; }

  private:
    bool started_ = false;
};

}  // namespace

int wmain() {
    const int seconds = Seconds();
    ChildProcess board(L"\"" + BuiltProgram(L"e2e-test-window.exe") +
                       L"\" --at 0 0 --board distinct");
    const HWND game = WaitForProcessWindow(board.Id(), nullptr, GameTitle);
    if (game == nullptr) return Fail("the test window did not show");
    Sleep(SettleMs);  // lets the window paint before the first capture

    const RunningChain chain(game);
    if (!chain.Started()) return Fail("no thread could be started");
    Sleep(SettleMs);
    const long before = threadStarts.load();
    const DWORD start = GetTickCount();
    Sleep(static_cast<DWORD>(seconds) * 1000);
    const long cycles = threadStarts.load() - before;
    const double elapsed = (GetTickCount() - start) / 1000.0;
    std::printf(
        "cycles per second on a board without a move, driver in-process under Wine: "
        "%.0f (%ld cycles in %.1f s)\n",
        cycles / elapsed, cycles, elapsed);
    PostMessageW(game, WM_CLOSE, 0, 0);
    return cycles > 0 ? 0 : Fail("no cycle ran");
}
