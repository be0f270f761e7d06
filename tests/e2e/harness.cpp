#include "e2e/harness.h"

#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

namespace e2e {

namespace {

std::wstring ExeFolder() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

struct WindowQuery {
    DWORD processId;
    const wchar_t* className;
    const wchar_t* title;
    HWND found;
};

BOOL CALLBACK MatchTopLevel(HWND window, LPARAM parameter) {
    auto& query = *reinterpret_cast<WindowQuery*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != query.processId || !IsWindowVisible(window)) return TRUE;
    if (query.title != nullptr && WindowText(window) != query.title) return TRUE;
    if (query.className != nullptr) {
        wchar_t className[256];
        GetClassNameW(window, className, 256);
        if (lstrcmpiW(className, query.className) != 0) return TRUE;
    }
    query.found = window;
    return FALSE;
}

constexpr wchar_t OverlayClass[] = L"QuelmarE2eColourKeyedOverlay";

LRESULT CALLBACK OverlayProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        HBRUSH key = CreateSolidBrush(ColourKeyedOverlay::Key);
        FillRect(dc, &paint.rcPaint, key);
        DeleteObject(key);
        const auto paintShown =
            reinterpret_cast<ColourKeyedOverlay::Painter>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (paintShown != nullptr) paintShown(dc);
        EndPaint(window, &paint);
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Makes and shows the overlay, hands its handle over once it has painted, and serves its
// messages until it is destroyed.
void RunOverlay(DWORD extraStyles, ColourKeyedOverlay::Painter paintShown,
                std::promise<HWND>& shown) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = OverlayProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = OverlayClass;
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(
        WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | extraStyles,
        OverlayClass, L"", WS_POPUP, GetSystemMetrics(SM_XVIRTUALSCREEN),
        GetSystemMetrics(SM_YVIRTUALSCREEN), GetSystemMetrics(SM_CXVIRTUALSCREEN),
        GetSystemMetrics(SM_CYVIRTUALSCREEN), nullptr, nullptr, windowClass.hInstance, nullptr);
    if (window != nullptr) {
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(paintShown));
        SetLayeredWindowAttributes(window, ColourKeyedOverlay::Key, 0, LWA_COLORKEY);
        ShowWindow(window, SW_SHOWNOACTIVATE);
        UpdateWindow(window);
    }
    shown.set_value(window);
    if (window == nullptr) return;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
}

}  // namespace

std::wstring BuiltProgram(const wchar_t* fileName) { return ExeFolder() + fileName; }

std::wstring NewScratchFolder() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    static int counter = 0;
    const std::wstring folder = std::wstring(temp) + L"quelmar-e2e-" +
                                std::to_wstring(GetCurrentProcessId()) + L"-" +
                                std::to_wstring(++counter);
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

std::wstring PathFromUnixVariable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return {};
    std::wstring path = L"Z:";
    for (const char* c = value; *c != '\0'; ++c) path += (*c == '/') ? L'\\' : wchar_t(*c);
    return path;
}

ChildProcess::ChildProcess(const std::wstring& commandLine) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    std::wstring line = commandLine;  // CreateProcessW may write into it
    if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                       &info)) {
        CloseHandle(info.hThread);
        process_ = info.hProcess;
        id_ = info.dwProcessId;
    } else {
        startError_ = GetLastError();
    }
}

ChildProcess::~ChildProcess() {
    if (process_ == nullptr) return;
    Kill();
    CloseHandle(process_);
}

void ChildProcess::Kill() {
    if (!Running()) return;
    TerminateProcess(process_, 1);
    WaitForSingleObject(process_, 5000);
}

std::optional<DWORD> ChildProcess::WaitForExit(Milliseconds timeout) {
    if (process_ == nullptr) return std::nullopt;
    if (WaitForSingleObject(process_, static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0) {
        return std::nullopt;
    }
    DWORD code = 0;
    GetExitCodeProcess(process_, &code);
    return code;
}

bool ChildProcess::Running() const {
    return process_ != nullptr && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

bool WaitUntil(const std::function<bool()>& condition, Milliseconds timeout, Milliseconds step) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(step);
    }
    return true;
}

HWND FindProcessWindow(DWORD processId, const wchar_t* className, const wchar_t* title) {
    WindowQuery query{processId, className, title, nullptr};
    EnumWindows(MatchTopLevel, reinterpret_cast<LPARAM>(&query));
    return query.found;
}

HWND WaitForProcessWindow(DWORD processId, const wchar_t* className, const wchar_t* title,
                          Milliseconds timeout) {
    HWND found = nullptr;
    WaitUntil([&] { return (found = FindProcessWindow(processId, className, title)) != nullptr; },
              timeout);
    return found;
}

HWND WaitForProgramWindow(const ChildProcess& program, const wchar_t* title, Milliseconds timeout) {
    HWND found = nullptr;
    WaitUntil(
        [&] {
            found = FindProcessWindow(program.Id(), nullptr, title);
            return found != nullptr || !program.Running();
        },
        timeout);
    return found;
}

HWND FindChild(HWND parent, const wchar_t* className, const wchar_t* text) {
    return FindWindowExW(parent, nullptr, className, text);
}

std::wstring WindowText(HWND window) {
    // WM_GETTEXT answers for windows of other processes too.
    wchar_t text[512];
    const LRESULT length = SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(std::size(text)),
                                        reinterpret_cast<LPARAM>(text));
    return std::wstring(text, static_cast<std::size_t>(length));
}

std::string Utf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

RECT OuterRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

RECT RealOuterRect(HWND window) {
    // Only this thread, and only for this read, sees real pixels.
    const DPI_AWARENESS_CONTEXT previous =
        SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    const RECT rect = OuterRect(window);
    if (previous != nullptr) SetThreadDpiAwarenessContext(previous);
    return rect;
}

RECT PlaceInParent(HWND child) {
    RECT rect = OuterRect(child);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

bool Enabled(HWND window) { return IsWindowEnabled(window) != FALSE; }

void PressButton(HWND button) { PostMessageW(button, BM_CLICK, 0, 0); }

bool IsChecked(HWND checkBox) { return SendMessageW(checkBox, BM_GETCHECK, 0, 0) == BST_CHECKED; }

ControlPanel FindControlPanel(DWORD processId, Milliseconds timeout) {
    ControlPanel panel;
    panel.window = WaitForProcessWindow(processId, nullptr, L"Quelmar", timeout);
    if (panel.window == nullptr) return panel;
    panel.group = FindChild(panel.window, L"Button", L"完工 09年1月28日");
    panel.autoReady = FindChild(panel.window, L"Button", L"自动准备");
    panel.start = FindChild(panel.window, L"Button", L"启动");
    panel.stop = FindChild(panel.window, L"Button", L"停止");
    panel.statusLine = FindChild(panel.window, L"Static", nullptr);
    if (panel.statusLine != nullptr) {
        panel.sessionLine = FindWindowExW(panel.window, panel.statusLine, L"Static", nullptr);
    }
    return panel;
}

PopupWindow::PopupWindow(const wchar_t* className, WNDPROC procedure, int left, int top, int width,
                         int height)
    : className_(className) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = className;
    RegisterClassW(&windowClass);
    window_ = CreateWindowExW(WS_EX_TOPMOST, className, className, WS_POPUP | WS_VISIBLE, left, top,
                              width, height, nullptr, nullptr, windowClass.hInstance, nullptr);
}

PopupWindow::~PopupWindow() {
    if (window_ != nullptr) DestroyWindow(window_);
    UnregisterClassW(className_.c_str(), GetModuleHandleW(nullptr));
}

ColourKeyedOverlay::ColourKeyedOverlay(DWORD extraStyles, Painter paintShown) {
    std::promise<HWND> shown;
    std::future<HWND> window = shown.get_future();
    thread_ = std::thread(
        [extraStyles, paintShown, &shown] { RunOverlay(extraStyles, paintShown, shown); });
    window_ = window.get();
}

ColourKeyedOverlay::~ColourKeyedOverlay() {
    // Closing destroys the window on its own thread, which then ends its message loop.
    if (window_ != nullptr) PostMessageW(window_, WM_CLOSE, 0, 0);
    thread_.join();
    UnregisterClassW(OverlayClass, GetModuleHandleW(nullptr));
}

bool InFrontOf(HWND front, HWND behind) {
    for (HWND window = GetWindow(behind, GW_HWNDPREV); window != nullptr;
         window = GetWindow(window, GW_HWNDPREV)) {
        if (window == front) return true;
    }
    return false;
}

std::vector<std::string> ReadLines(const std::wstring& path) {
    std::vector<std::string> lines;
    std::ifstream file{std::filesystem::path(path)};
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string ReadBytes(const std::wstring& path) {
    std::ifstream file{std::filesystem::path(path), std::ios::binary};
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool WriteBytes(const std::wstring& path, const std::string& bytes) {
    std::ofstream file{std::filesystem::path(path), std::ios::binary | std::ios::trunc};
    file << bytes;
    return static_cast<bool>(file.flush());
}

bool Answers(HWND window, Milliseconds limit) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, static_cast<UINT>(limit.count()),
                               &result) != 0;
}

}  // namespace e2e
