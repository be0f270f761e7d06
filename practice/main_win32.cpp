// The practice game's entry: reads the command line, opens the log, runs the window.

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "desktop/utf8_win32.h"
#include "options.h"
#include "session.h"
#include "window_win32.h"

namespace {

constexpr int kBadCommandLine = 2;
constexpr int kNoWindow = 3;
constexpr int kNoLog = 4;

std::vector<std::string> Arguments() {
    int count = 0;
    LPWSTR* raw = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> args;
    for (int i = 1; raw && i < count; ++i) args.push_back(Utf8FromWide(raw[i]));
    LocalFree(raw);
    return args;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Runs the queue, telling the window whether each message was posted or came as input:
// posted messages are taken first, then input, then the rest (paint, sent, quit).
int RunMessageLoop(practice::PracticeWindow& window) {
    for (;;) {
        MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        MSG msg{};
        for (;;) {
            practice::MessageSource source = practice::MessageSource::kOther;
            if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE | PM_QS_POSTMESSAGE)) {
                source = practice::MessageSource::kPosted;
            } else if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE | PM_QS_INPUT)) {
                source = practice::MessageSource::kInput;
            } else if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                break;
            }
            if (msg.message == WM_QUIT) return static_cast<int>(msg.wParam);
            window.SetSource(source);
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
            window.SetSource(practice::MessageSource::kOther);
        }
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    const practice::ParsedOptions parsed = practice::ParseOptions(Arguments());
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s\nusage: %s\n", parsed.error.c_str(), practice::kUsage);
        return kBadCommandLine;
    }
    const practice::Options& options = parsed.options;
    // Like the real game, unaware by default: a display scale then stretches the window.
    // Declared before any window exists; should it fail, the game is simply stretched.
    if (options.dpiAware) static_cast<void>(SetProcessDPIAware());
    File log;
    if (!options.logPath.empty()) {
        log.reset(_wfopen(WideFromUtf8(options.logPath).c_str(), L"wb"));
        if (!log) {
            std::fprintf(stderr, "cannot write the log %s\n", options.logPath.c_str());
            return kNoLog;
        }
    }
    const std::uint64_t seed = options.seed.value_or(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    // Each line goes out whole and at once, so readers see every event as it happens.
    practice::Session session(
        options, seed,
        [file = log.get()](const std::string& line) {
            if (!file) return;
            std::fputs((line + "\n").c_str(), file);
            std::fflush(file);
        },
        GetTickCount64());
    practice::PracticeWindow window(session);
    if (!window.Create(instance, options)) return kNoWindow;
    return RunMessageLoop(window);
}
