// A plain window titled like the game, for end-to-end tests that need the window but
// not the game's rules. Usage: e2e-test-window [--at X Y] [--minimised] [--hidden]

#include <windows.h>

#include <cwchar>
#include <string>

namespace {

constexpr wchar_t TestWindowClass[] = L"QuelmarE2eTestWindow";
constexpr wchar_t GameTitle[] = L"Quelmar角色版";
constexpr int DefaultLeft = 200;
constexpr int DefaultTop = 100;
constexpr int Width = 800;
constexpr int Height = 600;

LRESULT CALLBACK TestWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    int left = DefaultLeft;
    int top = DefaultTop;
    int show = SW_SHOWNORMAL;
    for (int i = 1; i < __argc; ++i) {
        const std::wstring argument = __wargv[i];
        if (argument == L"--at" && i + 2 < __argc) {
            left = _wtoi(__wargv[++i]);
            top = _wtoi(__wargv[++i]);
        } else if (argument == L"--minimised") {
            show = SW_SHOWMINIMIZED;
        } else if (argument == L"--hidden") {
            show = SW_HIDE;
        }
    }

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = TestWindowProc;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = TestWindowClass;
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, TestWindowClass, GameTitle, WS_OVERLAPPEDWINDOW, left, top,
                                  Width, Height, nullptr, nullptr, instance, nullptr);
    ShowWindow(window, show);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
