// The control window seen from outside: its look, Start, Stop and the end of the program.

#include <gtest/gtest.h>

#include "e2e/harness.h"

namespace {

using namespace e2e;

constexpr wchar_t GameTitle[] = L"Quelmar角色版";

class ControlWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        helper_ =
            std::make_unique<ChildProcess>(L"\"" + BuiltProgram(L"quelmar-autoplay.exe") + L"\"");
        ASSERT_TRUE(helper_->Started());
        panel_ = FindControlPanel(helper_->Id());
        ASSERT_NE(panel_.window, nullptr) << "no control window";
        ASSERT_NE(panel_.start, nullptr);
        ASSERT_NE(panel_.stop, nullptr);
    }

    std::unique_ptr<ChildProcess> StartTestWindow(const std::wstring& arguments) {
        auto window = std::make_unique<ChildProcess>(L"\"" + BuiltProgram(L"e2e-test-window.exe") +
                                                     L"\" " + arguments);
        EXPECT_NE(WaitForProcessWindow(window->Id(), nullptr, GameTitle), nullptr);
        return window;
    }

    // Presses a button and waits until the two buttons show the expected states.
    bool PressAndWait(HWND button, bool startEnabled, bool stopEnabled) {
        PressButton(button);
        return WaitUntil(
            [&] {
                return Enabled(panel_.start) == startEnabled && Enabled(panel_.stop) == stopEnabled;
            },
            5s);
    }

    std::unique_ptr<ChildProcess> helper_;
    ControlPanel panel_;
};

struct ControlPlace {
    const char* name;
    HWND ControlPanel::*control;
    RECT place;
};

TEST_F(ControlWindowTest, ShowsCaptionControlsAndFirstStates) {
    EXPECT_EQ(WindowText(panel_.window), L"Quelmar");
    const RECT outer = OuterRect(panel_.window);
    EXPECT_EQ(outer.right - outer.left, 122);
    EXPECT_EQ(outer.bottom - outer.top, 186);
    // Centred on the 1024 x 768 screen.
    EXPECT_EQ(outer.left, (1024 - 122) / 2);
    EXPECT_EQ(outer.top, (768 - 186) / 2);

    const LONG style = GetWindowLongW(panel_.window, GWL_STYLE);
    EXPECT_TRUE(style & WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_FALSE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(GetWindowLongW(panel_.window, GWL_EXSTYLE) & WS_EX_TOPMOST);

    const ControlPlace places[] = {
        {"group", &ControlPanel::group, {0, 0, 115, 120}},
        {"auto-ready", &ControlPanel::autoReady, {16, 24, 99, 40}},
        {"start", &ControlPanel::start, {16, 48, 96, 72}},
        {"stop", &ControlPanel::stop, {16, 80, 96, 104}},
    };
    for (const ControlPlace& expected : places) {
        HWND control = panel_.*expected.control;
        ASSERT_NE(control, nullptr) << expected.name;
        const RECT place = PlaceInParent(control);
        EXPECT_EQ(place.left, expected.place.left) << expected.name;
        EXPECT_EQ(place.top, expected.place.top) << expected.name;
        EXPECT_EQ(place.right, expected.place.right) << expected.name;
        EXPECT_EQ(place.bottom, expected.place.bottom) << expected.name;
    }

    EXPECT_TRUE(Enabled(panel_.autoReady));
    EXPECT_FALSE(IsChecked(panel_.autoReady));
    EXPECT_TRUE(Enabled(panel_.start));
    EXPECT_FALSE(Enabled(panel_.stop));
    EXPECT_FALSE(GetWindowLongW(panel_.group, GWL_STYLE) & WS_TABSTOP);
    for (HWND control : {panel_.autoReady, panel_.start, panel_.stop}) {
        EXPECT_TRUE(GetWindowLongW(control, GWL_STYLE) & WS_TABSTOP);
    }
}

TEST_F(ControlWindowTest, OpensTheProfilePageOnceWithoutABrowser) {
    const std::wstring log = PathFromUnixVariable("QUELMAR_OPENED_LOG");
    ASSERT_FALSE(log.empty()) << "run under tests/e2e/with-wine";
    // Every helper started in this run opens the page; wait until the openings of the
    // earlier ones have landed, then count what one more helper adds.
    auto quiet = [&] {
        const std::size_t count = ReadLines(log).size();
        Sleep(1500);
        return ReadLines(log).size() == count;
    };
    ASSERT_TRUE(WaitUntil(quiet, 20s));
    const std::size_t before = ReadLines(log).size();
    // One helper runs at a time: this one starts once the fixture's has ended.
    helper_.reset();
    ChildProcess another(L"\"" + BuiltProgram(L"quelmar-autoplay.exe") + L"\"");
    ASSERT_NE(FindControlPanel(another.Id()).window, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return ReadLines(log).size() >= before + 1; }, 10s));
    Sleep(1500);  // a second opening would show by now
    const std::vector<std::string> lines = ReadLines(log);
    ASSERT_EQ(lines.size(), before + 1);
    EXPECT_EQ(lines.back().rfind("https://", 0), 0u) << lines.back();
}

TEST_F(ControlWindowTest, StartWithoutGameWindowChangesNothing) {
    PressButton(panel_.start);
    Sleep(500);
    EXPECT_TRUE(Enabled(panel_.start));
    EXPECT_FALSE(Enabled(panel_.stop));
    EXPECT_TRUE(helper_->Running());
}

TEST_F(ControlWindowTest, StartMovesTheGameAndStopSwapsTheButtonsBack) {
    auto game = StartTestWindow(L"--at 200 100");
    HWND gameWindow = FindProcessWindow(game->Id(), nullptr, GameTitle);
    ASSERT_TRUE(PressAndWait(panel_.start, false, true));
    EXPECT_TRUE(WaitUntil(
        [&] {
            const RECT rect = OuterRect(gameWindow);
            return rect.left == 0 && rect.top == 0 && rect.right == 800 && rect.bottom == 600;
        },
        5s));
    EXPECT_TRUE(PressAndWait(panel_.stop, true, false));
}

TEST_F(ControlWindowTest, StartPutsThePanelBesideTheGameWithStopWithinReach) {
    // The panel is created centred on the screen, where the placed game would cover it.
    auto game = StartTestWindow(L"--at 200 100");
    HWND gameWindow = FindProcessWindow(game->Id(), nullptr, GameTitle);
    ASSERT_TRUE(PressAndWait(panel_.start, false, true));
    // Start places the game and then the panel, after it has swapped the buttons.
    EXPECT_TRUE(WaitUntil(
        [&] {
            const RECT gameRect = OuterRect(gameWindow);
            const RECT panel = OuterRect(panel_.window);
            RECT overlap{};
            return gameRect.left == 0 && !IntersectRect(&overlap, &gameRect, &panel);
        },
        5s))
        << "the panel overlaps the game";
    const RECT panel = OuterRect(panel_.window);
    EXPECT_GE(panel.left, 0);
    EXPECT_GE(panel.top, 0);
    EXPECT_LE(panel.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_LE(panel.bottom, GetSystemMetrics(SM_CYSCREEN));
    const RECT stop = OuterRect(panel_.stop);
    const POINT stopCentre{(stop.left + stop.right) / 2, (stop.top + stop.bottom) / 2};
    // The group box around the buttons may be found in front of them: it lets clicks
    // through to the button it frames.
    const HWND shown = WindowFromPoint(stopCentre);
    EXPECT_TRUE(shown == panel_.stop || shown == panel_.group) << "\"停止\" cannot be clicked";
}

TEST_F(ControlWindowTest, StartRestoresAMinimisedGame) {
    auto game = StartTestWindow(L"--at 200 100 --minimised");
    HWND gameWindow = FindProcessWindow(game->Id(), nullptr, GameTitle);
    ASSERT_TRUE(WaitUntil([&] { return IsIconic(gameWindow) != FALSE; }, 5s));
    ASSERT_TRUE(PressAndWait(panel_.start, false, true));
    EXPECT_TRUE(WaitUntil(
        [&] {
            const RECT rect = OuterRect(gameWindow);
            return !IsIconic(gameWindow) && rect.left == 0 && rect.top == 0 && rect.right == 800 &&
                   rect.bottom == 600;
        },
        5s));
}

TEST_F(ControlWindowTest, ClosingEndsWithExitCodeZero) {
    PostMessageW(panel_.window, WM_CLOSE, 0, 0);
    EXPECT_EQ(helper_->WaitForExit(5s), std::optional<DWORD>(0));
}

TEST_F(ControlWindowTest, ClosingWhileStartedEndsWithExitCodeZero) {
    auto game = StartTestWindow(L"");
    ASSERT_TRUE(PressAndWait(panel_.start, false, true));
    PostMessageW(panel_.window, WM_CLOSE, 0, 0);
    EXPECT_EQ(helper_->WaitForExit(5s), std::optional<DWORD>(0));
}

}  // namespace

namespace {

// The executable carries its icon, the manifest that asks for current common
// controls, and version information.
TEST(HelperResourcesTest, IconManifestAndVersionAreEmbedded) {
    HMODULE image = LoadLibraryExW(e2e::BuiltProgram(L"quelmar-autoplay.exe").c_str(), nullptr,
                                   LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(image, nullptr);
    EXPECT_NE(FindResourceW(image, MAKEINTRESOURCEW(1), RT_GROUP_ICON), nullptr);
    EXPECT_NE(FindResourceW(image, MAKEINTRESOURCEW(1), RT_VERSION), nullptr);
    HRSRC manifest = FindResourceW(image, MAKEINTRESOURCEW(1), RT_MANIFEST);
    ASSERT_NE(manifest, nullptr);
    const auto* text = static_cast<const char*>(LockResource(LoadResource(image, manifest)));
    const std::string manifestText(text, SizeofResource(image, manifest));
    EXPECT_NE(manifestText.find("Microsoft.Windows.Common-Controls"), std::string::npos);
    EXPECT_EQ(manifestText.find("dpiAware"), std::string::npos);
    FreeLibrary(image);
}

}  // namespace
