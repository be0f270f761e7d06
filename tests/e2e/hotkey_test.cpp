// The start/stop hotkey pressed as a user would, while the game has the focus; a hotkey
// another program holds; a new one picked in the panel's dialog; the settings file
// written when the tick changes and read at the next start.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "e2e/play_fixture.h"

// The common controls header needs windows.h before it.
#include <commctrl.h>

namespace e2e {
namespace {

// Ctrl+F8, the helper's hotkey when no settings say otherwise.
constexpr UINT HotkeyModifiers = MOD_CONTROL;
constexpr UINT HotkeyKey = VK_F8;
constexpr wchar_t HotkeyLine[] = L"热键 Ctrl+F8";
constexpr wchar_t NoHotkeyLine[] = L"热键：无";
constexpr wchar_t HotkeyTaken[] = L"Ctrl+F8 已被占用";
constexpr wchar_t MovesMark[] = L" 步 · ";
constexpr wchar_t PaceMark[] = L"/分 · ";
constexpr auto LineTimeout = 5s;
constexpr DWORD QuietSpell = 1000;

struct KeyPair {
    WORD modifier;
    WORD key;
};

// A modifier and a key down and up through the system's input, as the keyboard would
// give them to whichever window has the focus.
bool PressHotkey(KeyPair pair = {VK_CONTROL, HotkeyKey}) {
    INPUT keys[4]{};
    const WORD sequence[] = {pair.modifier, pair.key, pair.key, pair.modifier};
    for (int i = 0; i < 4; ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = sequence[i];
        keys[i].ki.dwFlags = i < 2 ? 0 : KEYEVENTF_KEYUP;
    }
    return SendInput(4, keys, sizeof(INPUT)) == 4;
}

class HotkeyTest : public PlayTest {
  protected:
    ::testing::AssertionResult Reads(HWND line, const std::wstring& text) const {
        if (WaitUntil([&] { return WindowText(line) == text; }, LineTimeout)) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the line reads \"" << Utf8(WindowText(line))
                                             << "\", not \"" << Utf8(text) << "\"";
    }
};

TEST_F(HotkeyTest, StartsAndStopsPlayWhileTheGameHasTheFocus) {
    ASSERT_NO_FATAL_FAILURE(StartGame(L"--ready none"));
    ASSERT_NO_FATAL_FAILURE(StartHelper());
    EXPECT_TRUE(Reads(panel_.sessionLine, HotkeyLine)) << "the panel does not show the hotkey";

    SetForegroundWindow(gameWindow_);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == gameWindow_; }, 3s));
    ASSERT_TRUE(PressHotkey());
    ASSERT_TRUE(WaitUntil([&] { return Enabled(panel_.stop); }, ProgramAnswerTimeout))
        << "the hotkey did not start play";
    ASSERT_TRUE(WaitForMoves(3));
    EXPECT_EQ(GetForegroundWindow(), gameWindow_) << "the game lost the focus";

    // While playing, a second is long enough to see a move: the same second after the
    // hotkey shows whether play went on.
    const std::size_t playing = Events("move").size();
    Sleep(QuietSpell);
    ASSERT_GT(Events("move").size(), playing) << "no move in a second of play";

    ASSERT_TRUE(PressHotkey());
    ASSERT_TRUE(WaitUntil([&] { return helper_->Stopped(); }, ProgramAnswerTimeout))
        << "the hotkey did not stop play";
    ASSERT_NO_FATAL_FAILURE(WaitForQuietLog());
    const std::size_t moves = Events("move").size();
    Sleep(QuietSpell);
    EXPECT_EQ(Events("move").size(), moves) << "moves went on after the hotkey stopped play";

    // The run's summary stays on the panel after Stop: its moves, pace and time.
    const std::wstring summary = WindowText(panel_.sessionLine);
    EXPECT_EQ(summary.rfind(std::to_wstring(moves) + MovesMark, 0), 0u) << Utf8(summary);
    EXPECT_NE(summary.find(PaceMark), std::wstring::npos) << Utf8(summary);
    ExpectEveryMoveValid();
}

// Another program holds the helper's combination before the helper starts.
class HeldHotkey {
  public:
    HeldHotkey() : held_(RegisterHotKey(nullptr, HeldId, HotkeyModifiers, HotkeyKey) != FALSE) {}
    ~HeldHotkey() {
        if (held_) UnregisterHotKey(nullptr, HeldId);
    }
    HeldHotkey(const HeldHotkey&) = delete;
    HeldHotkey& operator=(const HeldHotkey&) = delete;
    bool Held() const { return held_; }

  private:
    static constexpr int HeldId = 1;
    bool held_;
};

TEST_F(HotkeyTest, ACombinationHeldElsewhereIsSaidAndTheButtonsStillWork) {
    const HeldHotkey other;
    ASSERT_TRUE(other.Held());
    ASSERT_NO_FATAL_FAILURE(StartGame(L"--ready none"));
    ASSERT_NO_FATAL_FAILURE(StartHelper());
    EXPECT_TRUE(Reads(panel_.statusLine, HotkeyTaken));
    EXPECT_TRUE(Reads(panel_.sessionLine, NoHotkeyLine));

    ASSERT_NO_FATAL_FAILURE(PressStart());
    EXPECT_TRUE(WaitForMoves(3));
    ASSERT_NO_FATAL_FAILURE(PressStopAndWait());
    EXPECT_TRUE(helper_->Running());
}

TEST_F(HotkeyTest, TheTickIsWrittenWhenChangedAndReadAtTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(StartHelper());
    const std::wstring settings = HelperSettingsFile();
    EXPECT_EQ(GetFileAttributesW(settings.c_str()), INVALID_FILE_ATTRIBUTES)
        << "settings were written with nothing changed";
    ASSERT_NO_FATAL_FAILURE(TickAutoReady());
    ASSERT_TRUE(WaitUntil([&] { return !ReadLines(settings).empty(); }, LineTimeout));
    const std::vector<std::string> lines = ReadLines(settings);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "AutoReady=1"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Hotkey=Ctrl+F8"), lines.end());
    ASSERT_EQ(helper_->Close(), 0u);

    // The first helper, Fresh, removes the file when the test ends, after this one.
    const Helper next(Helper::Settings::Kept);
    ASSERT_TRUE(next.Found());
    EXPECT_TRUE(IsChecked(next.Panel().autoReady)) << "the tick was not read back";
}

TEST_F(HotkeyTest, ATickChangesOnlyItsOwnLineOfTheUsersFile) {
    const std::wstring settings = HelperSettingsFile();
    // A file as Notepad saves it, with the user's own lines in it.
    const std::string mine =
        "\xEF\xBB\xBF; my settings\r\n[Quelmar]\r\nTheme=dark\r\nAutoReady=0\r\n"
        "Hotkey=Ctrl+F8\r\n\r\n[Other]\r\nAutoReady=0\r\n";
    ASSERT_TRUE(WriteBytes(settings, mine));
    Helper helper(Helper::Settings::Kept);
    ASSERT_TRUE(helper.Found());
    ASSERT_TRUE(helper.TickAutoReady());
    std::string expected = mine;
    expected.replace(expected.find("AutoReady=0"), 11, "AutoReady=1");
    EXPECT_TRUE(WaitUntil([&] { return ReadBytes(settings) == expected; }, LineTimeout))
        << ReadBytes(settings);
    DeleteFileW(settings.c_str());
}

// The panel's menu command that opens the hotkey dialog, as a right-click's menu posts it.
constexpr WPARAM ChangeHotkeyCommand = 1;
constexpr wchar_t DialogTitle[] = L"启停热键";
constexpr wchar_t NoModifierMessage[] = L"请加上 Ctrl、Alt 或 Win 键";

// The dialog's field takes a combination as the hotkey control's own word: the key, and
// its modifier flags in the high byte.
void PickInDialog(HWND dialog, WORD key, BYTE flags) {
    HWND field = FindChild(dialog, HOTKEY_CLASSW, nullptr);
    ASSERT_NE(field, nullptr);
    SendMessageW(field, HKM_SETHOTKEY, MAKEWORD(key, flags), 0);
    PressButton(FindChild(dialog, L"Button", L"确定"));
}

TEST_F(HotkeyTest, ANewHotkeyPickedInTheDialogIsRefusedBareThenTakenAndSaved) {
    ASSERT_NO_FATAL_FAILURE(StartGame(L"--ready none"));
    ASSERT_NO_FATAL_FAILURE(StartHelper());
    PostMessageW(panel_.window, WM_COMMAND, ChangeHotkeyCommand, 0);
    HWND dialog = WaitForProcessWindow(helper_->Id(), nullptr, DialogTitle, ProgramAnswerTimeout);
    ASSERT_NE(dialog, nullptr) << "no dialog";

    ASSERT_NO_FATAL_FAILURE(PickInDialog(dialog, VK_F9, 0));
    EXPECT_TRUE(WaitUntil(
        [&] { return FindChild(dialog, L"Static", NoModifierMessage) != nullptr; }, LineTimeout))
        << "a bare F9 was not refused with its message";
    EXPECT_TRUE(IsWindow(dialog));

    ASSERT_NO_FATAL_FAILURE(PickInDialog(dialog, VK_F9, HOTKEYF_ALT));
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, LineTimeout));
    EXPECT_TRUE(Reads(panel_.sessionLine, L"热键 Alt+F9"));
    const std::vector<std::string> lines = ReadLines(HelperSettingsFile());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Hotkey=Alt+F9"), lines.end());

    // The new combination plays; the old one no longer does. Pressed in this order, a
    // working old combination would start play and the new one stop it again.
    SetForegroundWindow(gameWindow_);
    ASSERT_TRUE(PressHotkey({VK_CONTROL, HotkeyKey}));
    ASSERT_TRUE(PressHotkey({VK_MENU, VK_F9}));
    EXPECT_TRUE(WaitUntil([&] { return Enabled(panel_.stop); }, ProgramAnswerTimeout))
        << "the old hotkey still works, or the new one does not";
    EXPECT_TRUE(WaitForMoves(1));
}

TEST_F(HotkeyTest, ACombinationWithTheWindowsKeyIsShownAndKeptByTheDialog) {
    const std::wstring settings = HelperSettingsFile();
    const std::string mine = "[Quelmar]\r\nHotkey=Alt+Win+F9\r\n";
    ASSERT_TRUE(WriteBytes(settings, mine));
    const Helper helper(Helper::Settings::Kept);
    ASSERT_TRUE(helper.Found());
    EXPECT_TRUE(Reads(helper.Panel().sessionLine, L"热键 Alt+Win+F9"));

    PostMessageW(helper.Panel().window, WM_COMMAND, ChangeHotkeyCommand, 0);
    HWND dialog = WaitForProcessWindow(helper.Id(), nullptr, DialogTitle, ProgramAnswerTimeout);
    ASSERT_NE(dialog, nullptr) << "no dialog";
    HWND winBox = FindChild(dialog, L"Button", L"Win");
    ASSERT_NE(winBox, nullptr);
    EXPECT_TRUE(IsChecked(winBox));
    PressButton(FindChild(dialog, L"Button", L"确定"));
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, LineTimeout))
        << "refused: " << Utf8(WindowText(FindChild(dialog, L"Static", nullptr)));
    EXPECT_TRUE(Reads(helper.Panel().sessionLine, L"热键 Alt+Win+F9"));
    EXPECT_EQ(ReadBytes(settings), mine);
    DeleteFileW(settings.c_str());
}

}  // namespace
}  // namespace e2e
