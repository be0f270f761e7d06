// The helper's icon in Wine's notification area: added with the panel and added again when
// the task bar is created anew; clicked through Wine's own tray window, it
// brings the panel back, and its menu starts and stops play and ends the helper.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string_view>
#include <thread>
#include <vector>

#include "e2e/play_fixture.h"
#include "e2e/screen_dc.h"

// The shell's header needs windows.h before it.
#include <shellapi.h>

namespace e2e {
namespace {

// The helper's one icon, with its panel's window.
constexpr UINT TrayIconId = 1;
// Wine 8 without a system tray on the X screen shows the icons in a window of its own,
// at the screen's top-left corner, with a child window for each icon (measured); the
// helper's is the only icon in a test's prefix.
constexpr wchar_t WineTrayClass[] = L"__winex11_standalone_tray";
constexpr wchar_t WineTrayIconClass[] = L"__winex11_tray_icon";
// A point inside an icon's window, which is 20 x 20.
constexpr LPARAM InsideIcon = MAKELPARAM(5, 6);
constexpr wchar_t PopupMenuClass[] = L"#32768";
constexpr wchar_t HotkeyDialogTitle[] = L"启停热键";
// The id of the panel's menu item that opens the hotkey dialog, as its WM_COMMAND gives it.
constexpr WORD ChangeHotkeyItemId = 1;
constexpr DWORD QuietSpell = 1000;

// The menu's items by their place. Wine's menus move past separators but stop at greyed
// items (measured), so the n-th item is n presses of Down away.
enum class TrayItem : int { Start = 1, Stop, ChangeHotkey, MouseClicks, BoardView, Exit };

// Whether the tray holds the panel's icon: a change of nothing succeeds only for an icon
// the tray holds, asked from another process too (measured under Wine 8).
bool TrayHoldsIcon(HWND panel) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = panel;
    data.uID = TrayIconId;
    return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

// Takes the icon away, as a task bar that restarts forgets it.
bool ForgetIcon(HWND panel) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = panel;
    data.uID = TrayIconId;
    return Shell_NotifyIconW(NIM_DELETE, &data) != FALSE;
}

HWND TrayIconWindow() {
    HWND tray = FindWindowW(WineTrayClass, nullptr);
    return tray == nullptr ? nullptr : FindWindowExW(tray, nullptr, WineTrayIconClass, nullptr);
}

// A click as the mouse gives it to the icon's window: Wine's tray passes it on to the
// helper, as it does a real one.
void Click(HWND icon, UINT down, WPARAM downButtons, UINT up) {
    PostMessageW(icon, down, downButtons, InsideIcon);
    PostMessageW(icon, up, 0, InsideIcon);
}

void PressKey(HWND window, UINT key) {
    constexpr LPARAM KeyDownOnce = 1;
    constexpr LPARAM KeyUpOnce = static_cast<LPARAM>(0xC0000001u);
    PostMessageW(window, WM_KEYDOWN, key, KeyDownOnce);
    PostMessageW(window, WM_KEYUP, key, KeyUpOnce);
}

// The screen's pixels under a window, top row first.
std::vector<COLORREF> PixelsUnder(HWND window) {
    const ScreenDc screen;
    RECT place{};
    GetWindowRect(window, &place);
    std::vector<COLORREF> pixels;
    for (LONG y = place.top; y < place.bottom; ++y) {
        for (LONG x = place.left; x < place.right; ++x) {
            pixels.push_back(GetPixel(screen.Hdc(), x, y));
        }
    }
    return pixels;
}

// A blank icon leaves the tray's own colour alone under its window.
bool Drawn(const std::vector<COLORREF>& picture) {
    return std::ranges::any_of(picture, [&](COLORREF pixel) { return pixel != picture.front(); });
}

class TrayIconTest : public PlayTest {
  protected:
    // The helper's icon in Wine's tray, once the tray holds it.
    HWND WaitForTrayIcon() {
        if (!WaitUntil([&] { return TrayHoldsIcon(panel_.window); }, ProgramAnswerTimeout)) {
            return nullptr;
        }
        HWND icon = nullptr;
        WaitUntil([&] { return (icon = TrayIconWindow()) != nullptr; }, ProgramAnswerTimeout);
        return icon;
    }

    // A right click on the icon; the helper's menu once it shows.
    HWND OpenTrayMenu(HWND icon) {
        Click(icon, WM_RBUTTONDOWN, MK_RBUTTON, WM_RBUTTONUP);
        return WaitForProcessWindow(helper_->Id(), PopupMenuClass, nullptr, ProgramAnswerTimeout);
    }

    // Chooses the item from the keyboard, as a user may, and waits for the menu to close.
    void Choose(TrayItem item) {
        HWND icon = WaitForTrayIcon();
        ASSERT_NE(icon, nullptr) << "no tray icon";
        HWND menu = OpenTrayMenu(icon);
        ASSERT_NE(menu, nullptr) << "a right click on the tray icon opened no menu";
        for (int step = 0; step < static_cast<int>(item); ++step) PressKey(menu, VK_DOWN);
        PressKey(menu, VK_RETURN);
        ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(menu); }, ProgramAnswerTimeout))
            << "the menu stayed open";
    }

    // What the icon shows, with Wine's tray raised over any game in front of it, once two
    // looks in a row agree: the screen shows a repaint a little after it was made.
    std::vector<COLORREF> IconPicture(HWND icon) {
        SetWindowPos(GetAncestor(icon, GA_ROOT), HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        std::vector<COLORREF> picture = PixelsUnder(icon);
        WaitUntil(
            [&] {
                std::vector<COLORREF> again = PixelsUnder(icon);
                std::swap(again, picture);
                return again == picture;
            },
            ProgramAnswerTimeout, 100ms);
        return picture;
    }
};

TEST_F(TrayIconTest, IsAddedWithThePanelAndItsMenuEndsTheHelper) {
    ASSERT_NO_FATAL_FAILURE(StartHelper());
    HWND icon = WaitForTrayIcon();
    ASSERT_NE(icon, nullptr) << "the tray holds no icon of the helper";
    EXPECT_EQ(FindWindowExW(GetParent(icon), icon, WineTrayIconClass, nullptr), nullptr)
        << "more than one icon";

    ASSERT_NO_FATAL_FAILURE(Choose(TrayItem::Exit));
    EXPECT_EQ(helper_->WaitForExit(ProgramAnswerTimeout), std::optional<DWORD>(0));
    // Whether the icon is taken away at exit is not checked here: Wine's tray drops an icon
    // whose window has gone by itself (measured), so no look from outside could tell.
}

// 用鼠标点击 turns on clicks by the real mouse, and off again; the file keeps each choice.
TEST_F(TrayIconTest, ItsMouseClicksItemIsKeptInTheSettingsFile) {
    ASSERT_NO_FATAL_FAILURE(StartHelper());
    const auto fileSays = [](const char* line) {
        return WaitUntil(
            [line] {
                const std::vector<std::string> lines = ReadLines(HelperSettingsFile());
                return std::find(lines.begin(), lines.end(), line) != lines.end();
            },
            ProgramAnswerTimeout);
    };
    ASSERT_NO_FATAL_FAILURE(Choose(TrayItem::MouseClicks));
    EXPECT_TRUE(fileSays("MouseClicks=1"));
    ASSERT_NO_FATAL_FAILURE(Choose(TrayItem::MouseClicks));
    EXPECT_TRUE(fileSays("MouseClicks=0"));
}

TEST_F(TrayIconTest, ItsMenuStartsAndStopsPlay) {
    ASSERT_NO_FATAL_FAILURE(StartGame(L"--ready none"));
    ASSERT_NO_FATAL_FAILURE(StartHelper());

    ASSERT_NO_FATAL_FAILURE(Choose(TrayItem::Start));
    ASSERT_TRUE(WaitUntil([&] { return Enabled(panel_.stop) && !Enabled(panel_.start); },
                          ProgramAnswerTimeout))
        << "启动 in the tray's menu did not start play";
    ASSERT_TRUE(WaitForMoves(3));

    ASSERT_NO_FATAL_FAILURE(Choose(TrayItem::Stop));
    ASSERT_TRUE(WaitUntil([&] { return helper_->Stopped(); }, ProgramAnswerTimeout))
        << "停止 in the tray's menu did not stop play";
    ASSERT_NO_FATAL_FAILURE(WaitForQuietLog());
    const std::size_t moves = Events("move").size();
    Sleep(QuietSpell);
    EXPECT_EQ(Events("move").size(), moves) << "moves went on after 停止";
    ExpectEveryMoveValid();
}

TEST_F(TrayIconTest, ShowsPlayInItsPicture) {
    ASSERT_NO_FATAL_FAILURE(StartGame(L"--ready none"));
    ASSERT_NO_FATAL_FAILURE(StartHelper());
    HWND icon = WaitForTrayIcon();
    ASSERT_NE(icon, nullptr);
    const std::vector<COLORREF> idle = IconPicture(icon);
    EXPECT_TRUE(Drawn(idle)) << "the idle picture is blank";

    // Once moves come, the game stands where Start placed it, over Wine's tray, which is
    // then raised over it: a picture taken while the game still moves could differ for
    // that alone.
    ASSERT_NO_FATAL_FAILURE(PressStart());
    ASSERT_TRUE(WaitForMoves(1));
    std::vector<COLORREF> playing;
    EXPECT_TRUE(WaitUntil(
        [&] {
            playing = IconPicture(icon);
            return playing != idle;
        },
        ProgramAnswerTimeout))
        << "the icon looks idle while playing";
    EXPECT_TRUE(Drawn(playing)) << "the playing picture is blank";
    ASSERT_NO_FATAL_FAILURE(PressStopAndWait());
    EXPECT_TRUE(WaitUntil([&] { return IconPicture(icon) == idle; }, ProgramAnswerTimeout))
        << "the icon did not look idle again after Stop";
}

TEST_F(TrayIconTest, ALeftClickBringsBackTheMinimisedPanelInFront) {
    ASSERT_NO_FATAL_FAILURE(StartGame(L"--ready none"));
    ASSERT_NO_FATAL_FAILURE(StartHelper());
    HWND icon = WaitForTrayIcon();
    ASSERT_NE(icon, nullptr);
    ShowWindow(panel_.window, SW_MINIMIZE);
    SetForegroundWindow(gameWindow_);
    ASSERT_TRUE(WaitUntil(
        [&] { return IsIconic(panel_.window) && GetForegroundWindow() == gameWindow_; }, 3s));

    Click(icon, WM_LBUTTONDOWN, MK_LBUTTON, WM_LBUTTONUP);
    EXPECT_TRUE(WaitUntil(
        [&] { return !IsIconic(panel_.window) && GetForegroundWindow() == panel_.window; },
        ProgramAnswerTimeout))
        << "minimised " << IsIconic(panel_.window) << ", in front "
        << (GetForegroundWindow() == panel_.window);
}

TEST_F(TrayIconTest, IsAddedAgainWhenTheTaskBarIsCreatedAnew) {
    ASSERT_NO_FATAL_FAILURE(StartHelper());
    ASSERT_NE(WaitForTrayIcon(), nullptr);
    ASSERT_TRUE(ForgetIcon(panel_.window));
    ASSERT_FALSE(TrayHoldsIcon(panel_.window));

    // What the shell sends every top-level window once its task bar is there.
    PostMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    HWND icon = WaitForTrayIcon();
    ASSERT_NE(icon, nullptr) << "the icon was not added again";
    // Added with its clicks too.
    HWND menu = OpenTrayMenu(icon);
    ASSERT_NE(menu, nullptr) << "the icon added again opens no menu";
    PressKey(menu, VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(menu); }, ProgramAnswerTimeout));
}

TEST_F(TrayIconTest, ItsMenuOpensTheHotkeyDialog) {
    ASSERT_NO_FATAL_FAILURE(StartHelper());
    ASSERT_NO_FATAL_FAILURE(Choose(TrayItem::ChangeHotkey));
    HWND dialog =
        WaitForProcessWindow(helper_->Id(), nullptr, HotkeyDialogTitle, ProgramAnswerTimeout);
    ASSERT_NE(dialog, nullptr) << "no hotkey dialog";
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, ProgramAnswerTimeout));
}

// The hotkey dialog is modal: the tray's clicks still reach the panel, and they neither
// open its menu nor a second dialog over the first, but bring the open one forward.
TEST_F(TrayIconTest, WhileTheHotkeyDialogIsOpenItsClicksOpenNothingMore) {
    constexpr auto NothingOpensWithin = 1500ms;
    ASSERT_NO_FATAL_FAILURE(StartHelper());
    ASSERT_NO_FATAL_FAILURE(Choose(TrayItem::ChangeHotkey));
    HWND dialog =
        WaitForProcessWindow(helper_->Id(), nullptr, HotkeyDialogTitle, ProgramAnswerTimeout);
    ASSERT_NE(dialog, nullptr) << "no hotkey dialog";
    HWND icon = WaitForTrayIcon();
    ASSERT_NE(icon, nullptr) << "no tray icon";
    Click(icon, WM_RBUTTONDOWN, MK_RBUTTON, WM_RBUTTONUP);
    Click(icon, WM_LBUTTONDOWN, MK_LBUTTON, WM_LBUTTONUP);
    EXPECT_EQ(WaitForProcessWindow(helper_->Id(), PopupMenuClass, nullptr, NothingOpensWithin),
              nullptr)
        << "the tray's menu opened over the dialog";
    // The panel's menu item posted straight to it, as a menu chosen a moment earlier would.
    PostMessageW(panel_.window, WM_COMMAND, MAKEWPARAM(ChangeHotkeyItemId, 0), 0);
    std::this_thread::sleep_for(NothingOpensWithin);
    int dialogs = 0;
    EnumWindows(
        [](HWND window, LPARAM count) {
            wchar_t title[32] = {};
            GetWindowTextW(window, title, 32);
            if (std::wstring_view(title) == HotkeyDialogTitle && IsWindowVisible(window)) {
                ++*reinterpret_cast<int*>(count);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&dialogs));
    EXPECT_EQ(dialogs, 1) << "a second hotkey dialog opened";
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, ProgramAnswerTimeout));
}

// The tray's second picture, for playing, beside the program's icon.
TEST(TrayIconResourcesTest, ThePlayingPictureIsEmbedded) {
    constexpr WORD PlayingIconId = 2;
    HMODULE image = LoadLibraryExW(BuiltProgram(HelperProgram).c_str(), nullptr,
                                   LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(image, nullptr);
    EXPECT_NE(FindResourceW(image, MAKEINTRESOURCEW(PlayingIconId), RT_GROUP_ICON), nullptr);
    FreeLibrary(image);
}

}  // namespace
}  // namespace e2e
