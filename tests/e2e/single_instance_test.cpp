// One helper at a time: a second copy started while one runs shows the first one's panel
// instead of its own, and ends.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/harness.h"

namespace {

using namespace e2e;

constexpr wchar_t PanelClass[] = L"QuelmarControlWindow";
constexpr wchar_t PanelTitle[] = L"Quelmar";
// The name of the mutex a running helper holds.
constexpr wchar_t InstanceMutexName[] = L"Local\\QuelmarAutoplaySingleInstance";
// A second copy only looks for the first and hands over; it ends well within this.
constexpr auto SecondExitTimeout = 5s;
constexpr auto FrontTimeout = 5s;
// A copy that finds no panel to show waits 3 s for one before it ends.
constexpr auto NoPanelExitTimeout = 10s;

std::wstring HelperCommand() { return L"\"" + BuiltProgram(L"quelmar-autoplay.exe") + L"\""; }

BOOL CALLBACK CollectPanel(HWND window, LPARAM parameter) {
    if (!IsWindowVisible(window) || WindowText(window) != PanelTitle) return TRUE;
    wchar_t className[256];
    GetClassNameW(window, className, 256);
    if (lstrcmpiW(className, PanelClass) == 0) {
        reinterpret_cast<std::vector<HWND>*>(parameter)->push_back(window);
    }
    return TRUE;
}

// Every visible helper panel on the screen, of any process.
std::vector<HWND> AllPanels() {
    std::vector<HWND> panels;
    EnumWindows(CollectPanel, reinterpret_cast<LPARAM>(&panels));
    return panels;
}

// How the first helper's panel stands when the second copy starts, and whether it is in
// front again afterwards.
struct PanelPlace {
    const char* name;
    // May start a program whose window covers the panel.
    void (*hide)(HWND panel, std::unique_ptr<ChildProcess>& other);
    // Whether the panel stands so yet.
    bool (*placed)(HWND panel, HWND other);
    bool (*inFront)(HWND panel, HWND other);
};

// GoogleTest names a failed case's parameter by this.
void PrintTo(const PanelPlace& value, std::ostream* out) { *out << value.name; }

std::unique_ptr<ChildProcess> StartCoveringWindow(HWND panel) {
    // The plain test window, 800 x 600, with its corner above and left of the panel's.
    const RECT rect = OuterRect(panel);
    return std::make_unique<ChildProcess>(L"\"" + BuiltProgram(L"e2e-test-window.exe") +
                                          L"\" --at " + std::to_wstring(rect.left - 100) + L" " +
                                          std::to_wstring(rect.top - 100));
}

bool ShownWhole(HWND panel, HWND) { return IsWindowVisible(panel) != FALSE && !IsIconic(panel); }

constexpr PanelPlace Places[] = {
    {"InFront", [](HWND, std::unique_ptr<ChildProcess>&) {}, ShownWhole, ShownWhole},
    {"BehindAnotherWindow",
     [](HWND panel, std::unique_ptr<ChildProcess>& other) { other = StartCoveringWindow(panel); },
     [](HWND panel, HWND other) { return InFrontOf(other, panel); },
     [](HWND panel, HWND other) { return InFrontOf(panel, other); }},
    {"Minimised",
     [](HWND panel, std::unique_ptr<ChildProcess>&) { ShowWindow(panel, SW_MINIMIZE); },
     [](HWND panel, HWND) { return IsIconic(panel) != FALSE; }, ShownWhole},
};

// Whether a helper, of this test or one before, still holds the mutex.
bool HelperHoldsTheMutex() {
    HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, InstanceMutexName);
    if (mutex == nullptr) return GetLastError() != ERROR_FILE_NOT_FOUND;
    CloseHandle(mutex);
    return true;
}

// Each case starts with no helper running. Once in CI the first helper of a case showed no
// panel: a copy started while the helper killed by the case before still held the mutex
// looks for that helper's panel, finds none and ends. The case waits for the mutex first.
class NoHelperRunning : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(WaitUntil([] { return !HelperHoldsTheMutex(); }, NoPanelExitTimeout))
            << "a helper from before still holds the mutex";
    }
};

class SingleInstanceTest : public NoHelperRunning,
                           public ::testing::WithParamInterface<PanelPlace> {};

TEST_P(SingleInstanceTest, SecondCopyShowsTheFirstPanelAndEnds) {
    ChildProcess first(HelperCommand());
    const ControlPanel panel = FindControlPanel(first.Id());
    ASSERT_NE(panel.window, nullptr) << "the first helper showed no panel";

    std::unique_ptr<ChildProcess> other;
    GetParam().hide(panel.window, other);
    HWND otherWindow = nullptr;
    if (other != nullptr) {
        otherWindow = WaitForProcessWindow(other->Id(), nullptr, nullptr);
        ASSERT_NE(otherWindow, nullptr) << "the covering window did not show";
    }
    ASSERT_TRUE(
        WaitUntil([&] { return GetParam().placed(panel.window, otherWindow); }, FrontTimeout))
        << "could not set the panel up: " << GetParam().name;

    ChildProcess second(HelperCommand());
    ASSERT_TRUE(second.Started());
    EXPECT_EQ(second.WaitForExit(SecondExitTimeout), std::optional<DWORD>(0))
        << "the second copy did not end with exit code 0";
    EXPECT_TRUE(first.Running());
    const std::vector<HWND> panels = AllPanels();
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0], panel.window) << "the panel left is not the first helper's";
    EXPECT_TRUE(
        WaitUntil([&] { return GetParam().inFront(panel.window, otherWindow); }, FrontTimeout))
        << "the first helper's panel was not brought to the front";
}

INSTANTIATE_TEST_SUITE_P(Places, SingleInstanceTest, ::testing::ValuesIn(Places),
                         [](const auto& info) { return std::string(info.param.name); });

// The first helper's end frees the place: the next copy runs with a panel of its own.
class SingleInstanceAfterExitTest : public NoHelperRunning {};

TEST_F(SingleInstanceAfterExitTest, NextCopyRunsOnceTheFirstHasEnded) {
    {
        ChildProcess first(HelperCommand());
        const ControlPanel panel = FindControlPanel(first.Id());
        ASSERT_NE(panel.window, nullptr);
        PostMessageW(panel.window, WM_CLOSE, 0, 0);
        ASSERT_EQ(first.WaitForExit(5s), std::optional<DWORD>(0));
    }
    ChildProcess next(HelperCommand());
    const ControlPanel panel = FindControlPanel(next.Id());
    ASSERT_NE(panel.window, nullptr) << "the next helper showed no panel";
    Sleep(1000);
    EXPECT_TRUE(next.Running());
    EXPECT_EQ(AllPanels().size(), 1u);
}

// A helper running elevated makes the mutex with a security that lets only elevated
// processes open it: a copy that is not elevated is denied it, and must take that as a
// copy running, not as a mutex that could not be made.
class SingleInstanceDeniedTest : public NoHelperRunning {};

TEST_F(SingleInstanceDeniedTest, CopyDeniedTheMutexEndsWithoutAPanel) {
    // An empty list of access rules: no one, this user included, may open the mutex.
    ACL noAccess;
    ASSERT_TRUE(InitializeAcl(&noAccess, sizeof noAccess, ACL_REVISION));
    SECURITY_DESCRIPTOR security;
    ASSERT_TRUE(InitializeSecurityDescriptor(&security, SECURITY_DESCRIPTOR_REVISION));
    ASSERT_TRUE(SetSecurityDescriptorDacl(&security, TRUE, &noAccess, FALSE));
    SECURITY_ATTRIBUTES attributes{sizeof attributes, &security, FALSE};
    const std::unique_ptr<void, decltype(&CloseHandle)> held(
        CreateMutexW(&attributes, FALSE, InstanceMutexName), CloseHandle);
    const DWORD madeError = GetLastError();
    ASSERT_NE(held.get(), nullptr) << "could not make the mutex, error " << madeError;
    ASSERT_NE(madeError, DWORD{ERROR_ALREADY_EXISTS}) << "a helper still holds the mutex";
    // The helper's own call, tried here first: it must be denied, as it is against an
    // elevated copy.
    const std::unique_ptr<void, decltype(&CloseHandle)> again(
        CreateMutexW(nullptr, FALSE, InstanceMutexName), CloseHandle);
    const DWORD againError = GetLastError();
    ASSERT_EQ(again.get(), nullptr) << "the mutex could be opened despite its empty DACL";
    ASSERT_EQ(againError, DWORD{ERROR_ACCESS_DENIED});

    ChildProcess copy(HelperCommand());
    ASSERT_TRUE(copy.Started());
    // Watched until the copy ends: a panel it shows at any moment fails the test.
    bool panelShown = false;
    WaitUntil(
        [&] {
            panelShown =
                panelShown || FindProcessWindow(copy.Id(), PanelClass, PanelTitle) != nullptr;
            return !copy.Running();
        },
        NoPanelExitTimeout);
    EXPECT_FALSE(panelShown) << "the copy denied the mutex showed a panel of its own";
    EXPECT_EQ(copy.WaitForExit(0ms), std::optional<DWORD>(0))
        << "the copy denied the mutex did not end with exit code 0";
    EXPECT_TRUE(AllPanels().empty());
}

}  // namespace
