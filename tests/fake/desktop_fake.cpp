#include "fake/desktop_fake.h"

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

// The panel's controls too, which the control window provides in the program.
#include "app/panel/panel.h"

namespace {

constexpr std::int32_t DefaultScreenWidth = 1024;
constexpr std::int32_t DefaultScreenHeight = 768;
constexpr ColourValue DefaultScreenColour = 0x000000;

// Everything the fake knows, guarded by one mutex so tests may use real threads.
struct FakeDesktop {
    std::vector<fake::Window> windows;  // a handle is its index + 1
    std::int32_t screenWidth = DefaultScreenWidth;
    std::int32_t screenHeight = DefaultScreenHeight;
    // Monitors beside the main one, which stands at the origin.
    std::vector<WindowRect> otherMonitors;
    std::map<std::pair<std::int32_t, std::int32_t>, ColourValue> pixels;
    // What each layered window shows, by handle: the pixels that are not clear.
    std::map<WindowHandle, std::map<std::pair<std::int32_t, std::int32_t>, ColourValue>>
        layeredPixels;
    bool layeredAlwaysCopied = false;
    std::vector<WindowHandle> blackPictures;
    bool screenDcFails = false;
    bool screenReadsFail = false;
    bool postsRefused = false;
    int statusChangedPosts = 0;
    int boardReadingPosts = 0;
    int boardViewOpens = 0;
    std::string statusText;
    std::string sessionText;
    std::string panelHint;
    bool autoReadyTicked = false;
    std::vector<KeyCombination> hotkeysTakenElsewhere;
    std::optional<KeyCombination> hotkeyHeld;
    std::optional<std::string> settingsFile;
    bool settingsUnreadable = false;
    bool settingsFolderReadOnly = false;
    int settingsWrites = 0;
    bool otherInstance = false;
    int otherInstanceShown = 0;
    int pixelReads = 0;
    int answerWaitMs = 0;
    int windowAsks = 0;
    WindowHandle askedWindow = nullptr;
    std::vector<fake::PostedMessage> posted;
    // The real pointer: where it stands, the button presses sent, whether the user holds a
    // button, whether input is refused, and the window in the foreground.
    PointerPlace pointer{fake::PointerRestingPlace};
    std::vector<fake::ButtonPress> buttonPresses;
    bool userHoldsButton = false;
    bool inputRefused = false;
    WindowHandle foreground = nullptr;
    std::vector<int> sleeps;
    std::int64_t clockMs = 0;
    int frontZOrder = 0;
    // Centred on the screen, as the real one is created.
    WindowRect controlWindowRect{451, 298, 573, 469};
    bool controlWindowFails = false;
    bool controlWindowShown = false;
    int startupFailuresShown = 0;
    int messageLoopsRun = 0;
    bool startEnabled = true;
    bool stopEnabled = false;
    int chainEndedPosts = 0;
    std::function<void()> pendingEventsHook;
    std::function<void()> repaintHook;
    int pendingEventsCalls = 0;
    fake::ThreadMode threadMode = fake::ThreadMode::Queued;
    int threadsStarted = 0;
    int threadsRunning = 0;
    std::deque<void (*)()> queuedThreads;
    std::vector<std::string> openedAddresses;
    std::uintptr_t nextDc = 1;
    int dcsAcquired = 0;
    int dcsReleased = 0;
    void (*exitCleanup)() = nullptr;
    std::optional<int> exitCode;
};

std::mutex desktopMutex;
std::condition_variable threadsDone;
FakeDesktop desktop;

using Lock = std::unique_lock<std::mutex>;

fake::Window* Find(WindowHandle handle) {
    const auto index = reinterpret_cast<std::uintptr_t>(handle);
    if (index == 0 || index > desktop.windows.size()) return nullptr;
    fake::Window& window = desktop.windows[index - 1];
    return window.closed ? nullptr : &window;
}

bool SameTitleIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

bool Shown(const fake::Window& window) {
    return !window.closed && window.visible && !window.minimised;
}

bool Within(const WindowRect& r, std::int32_t x, std::int32_t y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Whether a monitor shows the point; between monitors lies no screen.
bool OnAnyMonitor(std::int32_t x, std::int32_t y) {
    if (Within({0, 0, desktop.screenWidth, desktop.screenHeight}, x, y)) return true;
    return std::ranges::any_of(desktop.otherMonitors,
                               [x, y](const WindowRect& r) { return Within(r, x, y); });
}

// What the screen shows beneath the layered windows: the painted pixels.
ColourValue PixelBeneathLayered(std::int32_t x, std::int32_t y) {
    if (!OnAnyMonitor(x, y)) return OffScreenColour;
    const auto it = desktop.pixels.find({x, y});
    return it == desktop.pixels.end() ? DefaultScreenColour : it->second;
}

// What the screen shows: the frontmost layered window's pixel there, if one shows one.
ColourValue PixelAt(std::int32_t x, std::int32_t y) {
    ++desktop.pixelReads;
    const ColourValue beneath = PixelBeneathLayered(x, y);
    if (beneath == OffScreenColour) return beneath;
    const fake::Window* front = nullptr;
    ColourValue shown = beneath;
    for (const auto& [handle, pixels] : desktop.layeredPixels) {
        const fake::Window& window = desktop.windows[reinterpret_cast<std::uintptr_t>(handle) - 1];
        if (!Shown(window) || window.layering == fake::Layering::ClearByAlpha) continue;
        const auto it = pixels.find({x, y});
        if (it == pixels.end() || (front != nullptr && front->zOrder > window.zOrder)) continue;
        front = &window;
        shown = it->second;
    }
    return shown;
}

}  // namespace

// --- The desktop layer's functions ------------------------------------------------------

DeviceContext GetScreenDc() {
    Lock lock(desktopMutex);
    if (desktop.screenDcFails) return nullptr;
    ++desktop.dcsAcquired;
    return reinterpret_cast<DeviceContext>(desktop.nextDc++);
}

void ReleaseScreenDc(DeviceContext) {
    Lock lock(desktopMutex);
    ++desktop.dcsReleased;
}

WindowHandle FindWindowByTitle(const char* utf8Title) {
    Lock lock(desktopMutex);
    for (std::size_t i = 0; i < desktop.windows.size(); ++i) {
        const fake::Window& window = desktop.windows[i];
        if (!window.closed && SameTitleIgnoringCase(window.title, utf8Title)) {
            return reinterpret_cast<WindowHandle>(i + 1);
        }
    }
    return nullptr;
}

bool WindowExists(WindowHandle handle) {
    Lock lock(desktopMutex);
    return Find(handle) != nullptr;
}

bool IsWindowMinimised(WindowHandle handle) {
    Lock lock(desktopMutex);
    const fake::Window* window = Find(handle);
    return window != nullptr && window->minimised;
}

bool IsWindowVisible(WindowHandle handle) {
    Lock lock(desktopMutex);
    const fake::Window* window = Find(handle);
    return window != nullptr && window->visible;
}

bool WindowAnswers(WindowHandle handle, int limitMs) {
    Lock lock(desktopMutex);
    const fake::Window* window = Find(handle);
    if (window == nullptr || window->answers) return true;
    desktop.answerWaitMs += limitMs;
    return false;
}

void AskWindow(WindowHandle handle) {
    Lock lock(desktopMutex);
    desktop.askedWindow = handle;
    ++desktop.windowAsks;
}

// The fake's window takes its messages at once while it answers.
bool AskedWindowAnswered() {
    Lock lock(desktopMutex);
    const fake::Window* window = Find(desktop.askedWindow);
    return window == nullptr || window->answers;
}

void RestoreWindow(WindowHandle handle) {
    Lock lock(desktopMutex);
    if (fake::Window* window = Find(handle)) {
        ++window->restored;
        window->minimised = false;
    }
}

void RaiseWindow(WindowHandle handle) {
    Lock lock(desktopMutex);
    if (fake::Window* window = Find(handle)) {
        ++window->raised;
        window->zOrder = ++desktop.frontZOrder;
    }
}

std::optional<WindowRect> ReadWindowRect(WindowHandle handle) {
    Lock lock(desktopMutex);
    const fake::Window* window = Find(handle);
    if (window == nullptr) return std::nullopt;
    return window->rect;
}

std::optional<WindowRect> ReadWindowRectInHelperUnits(WindowHandle handle) {
    Lock lock(desktopMutex);
    const fake::Window* window = Find(handle);
    if (window == nullptr) return std::nullopt;
    const auto units = [window](std::int32_t value) { return value * 100 / window->unitsPercent; };
    const WindowRect& r = window->rect;
    return WindowRect{units(r.left), units(r.top), units(r.right), units(r.bottom)};
}

void MoveWindowTo(WindowHandle handle, std::int32_t left, std::int32_t top, std::int32_t width,
                  std::int32_t height) {
    Lock lock(desktopMutex);
    if (fake::Window* window = Find(handle)) {
        if (!window->keepsPlace) window->rect = {left, top, left + width, top + height};
        ++window->moved;
        if (window->hangsWhenMoved) window->answers = false;
    }
}

void RepaintWindow(WindowHandle handle) {
    std::function<void()> hook;
    {
        Lock lock(desktopMutex);
        fake::Window* window = Find(handle);
        if (window == nullptr) return;
        ++window->repainted;
        hook = desktop.repaintHook;
    }
    if (hook) hook();
}

AreaCover CoverOverArea(WindowHandle handle, const WindowRect& area) {
    Lock lock(desktopMutex);
    const fake::Window* window = Find(handle);
    if (window == nullptr) return AreaCover::None;
    AreaCover cover = AreaCover::None;
    for (const fake::Window& other : desktop.windows) {
        const WindowRect& r = other.rect;
        const bool overlaps = r.left < area.right && area.left < r.right && r.top < area.bottom &&
                              area.top < r.bottom;
        if (!Shown(other) || other.zOrder <= window->zOrder || !overlaps) continue;
        switch (other.layering) {
            case fake::Layering::None:
                return AreaCover::Shown;
            case fake::Layering::ClearByAlpha:
            case fake::Layering::ColourKey:
            case fake::Layering::PerPixelAlpha:
                cover = AreaCover::Layered;
                break;
        }
    }
    return cover;
}

// The fake screen is never scaled: a window's units are screen pixels.
void MeasureWindowScale(WindowHandle) {}

ColourValue ReadScreenPixel(DeviceContext, std::int32_t x, std::int32_t y) {
    Lock lock(desktopMutex);
    return PixelAt(x, y);
}

bool ReadScreenPixels(DeviceContext, std::span<const std::int32_t> xs,
                      std::span<const std::int32_t> ys, std::span<ColourValue> colours) {
    Lock lock(desktopMutex);
    if (desktop.screenReadsFail) {
        std::fill(colours.begin(), colours.end(), OffScreenColour);
        return false;
    }
    for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = PixelAt(xs[i], ys[i]);
    return true;
}

bool LayeredWindowsLeaveUnchanged(DeviceContext, std::span<const std::int32_t> xs,
                                  std::span<const std::int32_t> ys) {
    Lock lock(desktopMutex);
    if (desktop.layeredAlwaysCopied) return true;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (PixelAt(xs[i], ys[i]) != PixelBeneathLayered(xs[i], ys[i])) return false;
    }
    return true;
}

// The fake keeps each window's picture apart, as desktop composition does: what the
// screen shows beneath the layered windows is the game's own picture.
// The fake screen is never scaled: both units are the same.
bool ReadWindowPixels(WindowHandle handle, PictureUnits, std::span<const std::int32_t> xs,
                      std::span<const std::int32_t> ys, std::span<ColourValue> colours) {
    Lock lock(desktopMutex);
    if (Find(handle) == nullptr) return false;
    const bool black =
        std::ranges::find(desktop.blackPictures, handle) != desktop.blackPictures.end();
    for (std::size_t i = 0; i < colours.size(); ++i) {
        colours[i] = black ? DefaultScreenColour : PixelBeneathLayered(xs[i], ys[i]);
    }
    return true;
}

PostOutcome PostWindowMessage(WindowHandle handle, std::uint32_t message, std::uintptr_t wParam,
                              std::intptr_t lParam) {
    Lock lock(desktopMutex);
    if (Find(handle) == nullptr) return PostOutcome::Lost;
    if (desktop.postsRefused) return PostOutcome::Refused;
    desktop.posted.push_back({handle, message, wParam, lParam});
    return PostOutcome::Queued;
}

std::optional<PointerPlace> ReadPointer() {
    Lock lock(desktopMutex);
    return desktop.pointer;
}

// The fake screen shows every window at its own units.
PointerPlace PointerPlaceOf(std::int32_t x, std::int32_t y) { return {x, y}; }

bool PutPointer(PointerPlace place) {
    Lock lock(desktopMutex);
    desktop.pointer = place;
    return true;
}

bool SendPrimaryButton(bool down) {
    Lock lock(desktopMutex);
    if (desktop.inputRefused) return false;
    desktop.buttonPresses.push_back({desktop.pointer, down});
    return true;
}

bool MouseButtonHeld() {
    Lock lock(desktopMutex);
    return desktop.userHoldsButton;
}

void BringToForeground(WindowHandle window) {
    Lock lock(desktopMutex);
    if (Find(window) != nullptr) desktop.foreground = window;
}

void ProcessPendingEvents() {
    std::function<void()> hook;
    {
        Lock lock(desktopMutex);
        ++desktop.pendingEventsCalls;
        hook = desktop.pendingEventsHook;
    }
    if (hook) hook();
}

WindowRect ReadControlWindowRect() {
    Lock lock(desktopMutex);
    return desktop.controlWindowRect;
}

void MoveControlWindow(std::int32_t left, std::int32_t top) {
    Lock lock(desktopMutex);
    WindowRect& r = desktop.controlWindowRect;
    r = {left, top, left + (r.right - r.left), top + (r.bottom - r.top)};
}

WindowRect ReadWorkAreaAround(const WindowRect& rect) {
    Lock lock(desktopMutex);
    // The monitor that shows most of the rectangle; the main one when none shows any.
    const auto shared = [&rect](const WindowRect& monitor) -> std::int64_t {
        const std::int64_t width =
            std::min(rect.right, monitor.right) - std::max(rect.left, monitor.left);
        const std::int64_t height =
            std::min(rect.bottom, monitor.bottom) - std::max(rect.top, monitor.top);
        return width > 0 && height > 0 ? width * height : 0;
    };
    WindowRect best{0, 0, desktop.screenWidth, desktop.screenHeight};
    std::int64_t bestShared = shared(best);
    for (const WindowRect& monitor : desktop.otherMonitors) {
        if (shared(monitor) > bestShared) {
            best = monitor;
            bestShared = shared(monitor);
        }
    }
    return best;
}

bool ClaimSingleInstance() {
    Lock lock(desktopMutex);
    return !desktop.otherInstance;
}

void ShowOtherInstance() {
    Lock lock(desktopMutex);
    ++desktop.otherInstanceShown;
}

void InitWindowing() {}

bool CreateControlWindow() {
    Lock lock(desktopMutex);
    desktop.controlWindowShown = !desktop.controlWindowFails;
    return desktop.controlWindowShown;
}

void ShowStartupFailure() {
    Lock lock(desktopMutex);
    ++desktop.startupFailuresShown;
}

void RunMessageLoop() {
    Lock lock(desktopMutex);
    ++desktop.messageLoopsRun;
}

void SetStartButtonEnabled(bool enabled) {
    Lock lock(desktopMutex);
    desktop.startEnabled = enabled;
}

void SetStopButtonEnabled(bool enabled) {
    Lock lock(desktopMutex);
    desktop.stopEnabled = enabled;
}

void SetStatusText(const char* utf8Text) {
    Lock lock(desktopMutex);
    desktop.statusText = utf8Text;
}

void SetSessionText(const char* utf8Text) {
    Lock lock(desktopMutex);
    desktop.sessionText = utf8Text;
}

void SetPanelHint(const char* utf8Text) {
    Lock lock(desktopMutex);
    desktop.panelHint = utf8Text;
}

void SetAutoReadyTicked(bool ticked) {
    Lock lock(desktopMutex);
    desktop.autoReadyTicked = ticked;
}

bool RegisterStartStopHotkey(KeyCombination combination) {
    Lock lock(desktopMutex);
    desktop.hotkeyHeld.reset();
    if (std::ranges::find(desktop.hotkeysTakenElsewhere, combination) !=
        desktop.hotkeysTakenElsewhere.end()) {
        return false;
    }
    desktop.hotkeyHeld = combination;
    return true;
}

void UnregisterStartStopHotkey() {
    Lock lock(desktopMutex);
    desktop.hotkeyHeld.reset();
}

FileRead ReadSettingsFile(std::string& text) {
    Lock lock(desktopMutex);
    if (desktop.settingsUnreadable) return FileRead::Unreadable;
    if (!desktop.settingsFile) return FileRead::Missing;
    text = *desktop.settingsFile;
    return FileRead::Read;
}

bool WriteSettingsFile(std::string_view text) {
    Lock lock(desktopMutex);
    ++desktop.settingsWrites;
    if (desktop.settingsFolderReadOnly) return false;
    desktop.settingsFile = std::string(text);
    return true;
}

void PostChainEnded() {
    Lock lock(desktopMutex);
    ++desktop.chainEndedPosts;
}

void PostStatusChanged() {
    Lock lock(desktopMutex);
    ++desktop.statusChangedPosts;
}

void OpenBoardView() {
    Lock lock(desktopMutex);
    ++desktop.boardViewOpens;
}

void PostBoardReadingChanged() {
    Lock lock(desktopMutex);
    ++desktop.boardReadingPosts;
}

void OpenWebAddress(const char* address) {
    Lock lock(desktopMutex);
    desktop.openedAddresses.emplace_back(address);
}

bool StartDetachedThread(void (*work)()) {
    Lock lock(desktopMutex);
    switch (desktop.threadMode) {
        case fake::ThreadMode::Failing:
            return false;
        case fake::ThreadMode::Queued:
            desktop.queuedThreads.push_back(work);
            ++desktop.threadsStarted;
            return true;
        case fake::ThreadMode::Real:
            break;
    }
    ++desktop.threadsStarted;
    ++desktop.threadsRunning;
    std::thread([work] {
        work();
        Lock done(desktopMutex);
        --desktop.threadsRunning;
        threadsDone.notify_all();
    }).detach();
    return true;
}

void SleepMilliseconds(int milliseconds) {
    Lock lock(desktopMutex);
    desktop.sleeps.push_back(milliseconds);
    desktop.clockMs += milliseconds;
}

std::int64_t SteadyMilliseconds() {
    Lock lock(desktopMutex);
    return desktop.clockMs;
}

void RegisterExitCleanup(void (*cleanup)()) {
    Lock lock(desktopMutex);
    desktop.exitCleanup = cleanup;
}

void EndProcess(int exitCode) {
    void (*cleanup)() = nullptr;
    {
        Lock lock(desktopMutex);
        if (desktop.exitCode) return;  // the process would already have ended
        desktop.exitCode = exitCode;
        cleanup = desktop.exitCleanup;
    }
    if (cleanup != nullptr) cleanup();
}

// --- Test controls ------------------------------------------------------------------------

namespace fake {

void Reset() {
    WaitForThreads();
    Lock lock(desktopMutex);
    desktop = FakeDesktop{};
}

WindowHandle AddWindow(const std::string& title, WindowRect rect, bool visible, bool minimised) {
    Lock lock(desktopMutex);
    Window window;
    window.title = title;
    window.rect = rect;
    window.visible = visible;
    window.minimised = minimised;
    window.zOrder = ++desktop.frontZOrder;
    desktop.windows.push_back(window);
    return reinterpret_cast<WindowHandle>(desktop.windows.size());
}

Window WindowState(WindowHandle handle) {
    Lock lock(desktopMutex);
    const auto index = reinterpret_cast<std::uintptr_t>(handle);
    return index == 0 || index > desktop.windows.size() ? Window{} : desktop.windows[index - 1];
}

void CloseWindow(WindowHandle handle) {
    Lock lock(desktopMutex);
    if (Window* window = Find(handle)) window->closed = true;
}

void SetWindowRect(WindowHandle handle, WindowRect rect) {
    Lock lock(desktopMutex);
    if (Window* window = Find(handle)) window->rect = rect;
}

void SetMinimised(WindowHandle handle, bool minimised) {
    Lock lock(desktopMutex);
    if (Window* window = Find(handle)) window->minimised = minimised;
}

void SetAnswering(WindowHandle handle, bool answers) {
    Lock lock(desktopMutex);
    if (Window* window = Find(handle)) window->answers = answers;
}

void HangWhenMoved(WindowHandle handle) {
    Lock lock(desktopMutex);
    if (Window* window = Find(handle)) window->hangsWhenMoved = true;
}

int AnswerWaitMs() {
    Lock lock(desktopMutex);
    return desktop.answerWaitMs;
}

int WindowAsks() {
    Lock lock(desktopMutex);
    return desktop.windowAsks;
}

void SetWindowUnits(WindowHandle handle, int percent) {
    Lock lock(desktopMutex);
    if (Window* window = Find(handle)) window->unitsPercent = percent;
}

void KeepPlace(WindowHandle handle) {
    Lock lock(desktopMutex);
    if (Window* window = Find(handle)) window->keepsPlace = true;
}

WindowHandle AddLayeredWindow(const std::string& title, WindowRect rect, Layering layering,
                              bool clickThrough) {
    const WindowHandle handle = AddWindow(title, rect);
    Lock lock(desktopMutex);
    Window& window = *Find(handle);
    window.layering = layering;
    window.clickThrough = clickThrough;
    desktop.layeredPixels[handle];
    return handle;
}

void PaintOnLayeredWindow(WindowHandle handle, std::int32_t x, std::int32_t y, ColourValue colour) {
    Lock lock(desktopMutex);
    desktop.layeredPixels[handle][{x, y}] = colour;
}

void CopyLayeredAlways() {
    Lock lock(desktopMutex);
    desktop.layeredAlwaysCopied = true;
}

void MakeWindowPictureBlack(WindowHandle handle) {
    Lock lock(desktopMutex);
    desktop.blackPictures.push_back(handle);
}

void SetScreenSize(std::int32_t width, std::int32_t height) {
    Lock lock(desktopMutex);
    desktop.screenWidth = width;
    desktop.screenHeight = height;
}

void AddMonitor(WindowRect bounds) {
    Lock lock(desktopMutex);
    desktop.otherMonitors.push_back(bounds);
}

void SetPixel(std::int32_t x, std::int32_t y, ColourValue colour) {
    Lock lock(desktopMutex);
    desktop.pixels[{x, y}] = colour;
}

int PixelReads() {
    Lock lock(desktopMutex);
    return desktop.pixelReads;
}

void AdvanceClock(std::int64_t milliseconds) {
    Lock lock(desktopMutex);
    desktop.clockMs += milliseconds;
}

std::vector<PostedMessage> PostedMessages() {
    Lock lock(desktopMutex);
    return desktop.posted;
}

void RefusePosts() {
    Lock lock(desktopMutex);
    desktop.postsRefused = true;
}

void MovePointerByHand(PointerPlace place) {
    Lock lock(desktopMutex);
    desktop.pointer = place;
}

void HoldButtonByHand(bool held) {
    Lock lock(desktopMutex);
    desktop.userHoldsButton = held;
}

void RefuseInput() {
    Lock lock(desktopMutex);
    desktop.inputRefused = true;
}

std::vector<ButtonPress> ButtonPresses() {
    Lock lock(desktopMutex);
    return desktop.buttonPresses;
}

WindowHandle ForegroundWindow() {
    Lock lock(desktopMutex);
    return desktop.foreground;
}

std::vector<int> Sleeps() {
    Lock lock(desktopMutex);
    return desktop.sleeps;
}

WindowRect ControlWindowRect() {
    Lock lock(desktopMutex);
    return desktop.controlWindowRect;
}

void SetControlWindowRect(WindowRect rect) {
    Lock lock(desktopMutex);
    desktop.controlWindowRect = rect;
}

void FailControlWindow() {
    Lock lock(desktopMutex);
    desktop.controlWindowFails = true;
}

bool ControlWindowShown() {
    Lock lock(desktopMutex);
    return desktop.controlWindowShown;
}

int StartupFailuresShown() {
    Lock lock(desktopMutex);
    return desktop.startupFailuresShown;
}

int MessageLoopsRun() {
    Lock lock(desktopMutex);
    return desktop.messageLoopsRun;
}

bool StartButtonEnabled() {
    Lock lock(desktopMutex);
    return desktop.startEnabled;
}

bool StopButtonEnabled() {
    Lock lock(desktopMutex);
    return desktop.stopEnabled;
}

int ChainEndedPosts() {
    Lock lock(desktopMutex);
    return desktop.chainEndedPosts;
}

int BoardViewOpens() {
    Lock lock(desktopMutex);
    return desktop.boardViewOpens;
}

int BoardReadingPosts() {
    Lock lock(desktopMutex);
    return desktop.boardReadingPosts;
}

int StatusChangedPosts() {
    Lock lock(desktopMutex);
    return desktop.statusChangedPosts;
}

std::string StatusText() {
    Lock lock(desktopMutex);
    return desktop.statusText;
}

std::string SessionText() {
    Lock lock(desktopMutex);
    return desktop.sessionText;
}

std::string PanelHint() {
    Lock lock(desktopMutex);
    return desktop.panelHint;
}

bool AutoReadyTicked() {
    Lock lock(desktopMutex);
    return desktop.autoReadyTicked;
}

void TakeHotkeyElsewhere(KeyCombination combination) {
    Lock lock(desktopMutex);
    desktop.hotkeysTakenElsewhere.push_back(combination);
}

std::optional<KeyCombination> HotkeyHeld() {
    Lock lock(desktopMutex);
    return desktop.hotkeyHeld;
}

void SetSettingsFile(std::optional<std::string> text) {
    Lock lock(desktopMutex);
    desktop.settingsFile = std::move(text);
}

std::optional<std::string> SettingsFile() {
    Lock lock(desktopMutex);
    return desktop.settingsFile;
}

void MakeSettingsUnreadable() {
    Lock lock(desktopMutex);
    desktop.settingsUnreadable = true;
}

void MakeSettingsFolderReadOnly() {
    Lock lock(desktopMutex);
    desktop.settingsFolderReadOnly = true;
}

int SettingsWrites() {
    Lock lock(desktopMutex);
    return desktop.settingsWrites;
}

void RunOtherInstance() {
    Lock lock(desktopMutex);
    desktop.otherInstance = true;
}

int OtherInstanceShown() {
    Lock lock(desktopMutex);
    return desktop.otherInstanceShown;
}

void SetPendingEventsHook(std::function<void()> hook) {
    Lock lock(desktopMutex);
    desktop.pendingEventsHook = std::move(hook);
}

void SetRepaintHook(std::function<void()> hook) {
    Lock lock(desktopMutex);
    desktop.repaintHook = std::move(hook);
}

int PendingEventsCalls() {
    Lock lock(desktopMutex);
    return desktop.pendingEventsCalls;
}

void SetThreadMode(ThreadMode mode) {
    Lock lock(desktopMutex);
    desktop.threadMode = mode;
}

int ThreadsStarted() {
    Lock lock(desktopMutex);
    return desktop.threadsStarted;
}

bool RunQueuedThread() {
    void (*work)() = nullptr;
    {
        Lock lock(desktopMutex);
        if (desktop.queuedThreads.empty()) return false;
        work = desktop.queuedThreads.front();
        desktop.queuedThreads.pop_front();
    }
    work();
    return true;
}

int QueuedThreads() {
    Lock lock(desktopMutex);
    return static_cast<int>(desktop.queuedThreads.size());
}

void WaitForThreads() {
    Lock lock(desktopMutex);
    threadsDone.wait(lock, [] { return desktop.threadsRunning == 0; });
}

std::vector<std::string> OpenedAddresses() {
    Lock lock(desktopMutex);
    return desktop.openedAddresses;
}

void FailScreenDc() {
    Lock lock(desktopMutex);
    desktop.screenDcFails = true;
}

void FailScreenReads(bool failing) {
    Lock lock(desktopMutex);
    desktop.screenReadsFail = failing;
}

int ScreenDcsAcquired() {
    Lock lock(desktopMutex);
    return desktop.dcsAcquired;
}

int ScreenDcsReleased() {
    Lock lock(desktopMutex);
    return desktop.dcsReleased;
}

std::optional<int> ExitCode() {
    Lock lock(desktopMutex);
    return desktop.exitCode;
}

}  // namespace fake
