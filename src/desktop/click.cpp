#include "desktop/click.h"

#include <atomic>

#include "desktop/desktop.h"

namespace {

constexpr std::uint32_t MouseMoveMessage = 0x0200;
constexpr std::uint32_t LeftButtonDownMessage = 0x0201;
constexpr std::uint32_t LeftButtonUpMessage = 0x0202;
// Key-state flags the game has always been sent with the three messages.
constexpr std::uintptr_t MoveKeyFlags = 2;
constexpr std::uintptr_t DownKeyFlags = 0;
constexpr std::uintptr_t UpKeyFlags = 1;

constexpr int MovePauseMin = 1;
constexpr int MovePauseMax = 150;
constexpr int PressPauseMin = 1;
constexpr int PressPauseMax = 30;

constexpr double PointRowScale = 65536.0;

// The classic linear congruential generator, one per thread, never seeded: every cycle
// on a fresh thread waits the same pauses.
constexpr std::uint32_t PauseSeed = 1;
constexpr std::uint32_t PauseMultiplier = 214013;
constexpr std::uint32_t PauseIncrement = 2531011;
constexpr int PauseOutputShift = 16;
constexpr std::uint32_t PauseOutputMask = 0x7FFF;

thread_local std::uint32_t pauseState = PauseSeed;

// Set on the cycle's thread when the game refuses a message; reset at Start, while no
// cycle runs.
bool clicksRefused = false;

// What the game answered since the look began; on the cycle's thread.
struct AnswerCheckRecord {
    bool asked = false;
    bool answered = false;
};
AnswerCheckRecord AnswerCheck;

// The real mouse, when clicks go by it.
struct MouseRecord {
    std::atomic<bool> byMouse{false};  // set by the panel's thread
    // On the cycle's thread: where the helper last saw or put the pointer, and when the
    // user's hand was last seen on the mouse.
    std::optional<PointerPlace> leftAt;
    std::int64_t handSeenMs = NotSinceStart;
};
MouseRecord Mouse;

// After the user's hand leaves the mouse, play waits this long before it takes the
// pointer again: a hand that paused for a moment is still on it.
constexpr std::int64_t HandRestMs = 2000;

int DrawPause(int lo, int hi) {
    pauseState = pauseState * PauseMultiplier + PauseIncrement;  // wraps mod 2^32
    const auto r = static_cast<int>((pauseState >> PauseOutputShift) & PauseOutputMask);
    return lo + r % (hi - lo + 1);
}

// x + y * 65536 as a number, not a bit join: a negative x borrows from y. The low 32
// bits travel zero-extended, as MAKELPARAM would give them.
std::intptr_t PackPoint(std::int32_t x, std::int32_t y) {
    const auto sum = static_cast<std::int64_t>(static_cast<double>(y) * PointRowScale + x);
    return static_cast<std::intptr_t>(static_cast<std::uint32_t>(sum));
}

// Posts one message; false, with the refusal noted, when the game rejects it. A message
// lost because the game has gone is not a refusal: the next look finds the game gone.
bool PostToGame(WindowHandle window, std::uint32_t message, std::uintptr_t keyFlags,
                std::intptr_t point) {
    if (PostWindowMessage(window, message, keyFlags, point) != PostOutcome::Refused) return true;
    clicksRefused = true;
    return false;
}

bool HandSeenLately() {
    return Mouse.handSeenMs != NotSinceStart &&
           SteadyMilliseconds() - Mouse.handSeenMs < HandRestMs;
}

// One button event by the real mouse; a refusal is noted as a posted message's is.
bool SendButton(bool down) {
    if (SendPrimaryButton(down)) return true;
    clicksRefused = true;
    return false;
}

// The click by the real pointer and button, at the screen point that shows the game's
// point (x, y) from its window's corner.
void ClickByMouse(WindowHandle window, std::int32_t x, std::int32_t y) {
    if (UserHandOnMouse()) return;
    // A game gone has no corner; the next look finds it gone.
    const std::optional<WindowRect> corner = ReadWindowRect(window);
    if (!corner) return;
    const PointerPlace place = PointerPlaceOf(corner->left + x, corner->top + y);
    if (!PutPointer(place)) {
        clicksRefused = true;
        return;
    }
    Mouse.leftAt = place;
    SleepMilliseconds(DrawPause(MovePauseMin, MovePauseMax));
    // The hand may have come meanwhile: the press would go wherever it took the pointer.
    if (UserHandOnMouse() || !SendButton(true)) return;
    SleepMilliseconds(DrawPause(PressPauseMin, PressPauseMax));
    // Released even if the hand came meanwhile: a button left down would drag.
    SendButton(false);
    ProcessPendingEvents();
}

}  // namespace

void ClickAt(WindowHandle window, std::int32_t x, std::int32_t y) {
    if (clicksRefused || GameFoundNotAnswering()) return;
    if (ClicksByMouse()) {
        ClickByMouse(window, x, y);
        return;
    }
    const std::intptr_t point = PackPoint(x, y);
    if (!PostToGame(window, MouseMoveMessage, MoveKeyFlags, point)) return;
    SleepMilliseconds(DrawPause(MovePauseMin, MovePauseMax));
    if (!PostToGame(window, LeftButtonDownMessage, DownKeyFlags, point)) return;
    SleepMilliseconds(DrawPause(PressPauseMin, PressPauseMax));
    PostToGame(window, LeftButtonUpMessage, UpKeyFlags, point);
    ProcessPendingEvents();
}

bool ClicksRefused() { return clicksRefused; }

void ResetClicks() {
    clicksRefused = false;
    Mouse.leftAt.reset();
    Mouse.handSeenMs = NotSinceStart;
}

void SetClicksByMouse(bool byMouse) { Mouse.byMouse.store(byMouse); }

bool ClicksByMouse() { return Mouse.byMouse.load(); }

bool UserHandOnMouse() {
    if (!ClicksByMouse()) return false;
    const std::optional<PointerPlace> now = ReadPointer();
    if (MouseButtonHeld() || (now && Mouse.leftAt && *now != *Mouse.leftAt)) {
        Mouse.handSeenMs = SteadyMilliseconds();
    }
    if (now) Mouse.leftAt = now;
    return HandSeenLately();
}

PointerGivenBack::PointerGivenBack() {
    if (ClicksByMouse()) usersPlace_ = ReadPointer();
}

PointerGivenBack::~PointerGivenBack() {
    // Where the hand has been since, the pointer is the user's again.
    if (!usersPlace_ || UserHandOnMouse()) return;
    if (PutPointer(*usersPlace_)) Mouse.leftAt = usersPlace_;
}

bool GameAnswersClicks(WindowHandle window) {
    // Once answered, a look's further clicks follow without asking again.
    if (AnswerCheck.asked) return AnswerCheck.answered;
    AnswerCheck = {true, WindowAnswers(window, GameAnswerLimitMs)};
    return AnswerCheck.answered;
}

bool GameFoundNotAnswering() { return AnswerCheck.asked && !AnswerCheck.answered; }

void ResetAnswerCheck() { AnswerCheck = {}; }
