// How the session takes left-button clicks on the board: played as they come, kept in one
// slot for the next click tick (--click-tick), or, acting on releases (--click-on release),
// held in order through an animation.

#include "session.h"

namespace practice {
namespace {

JsonLine IgnoredLine(const char* reason, Point point) {
    JsonLine line;
    line.Add("event", "ignored").Add("reason", reason).Add("x", point.x).Add("y", point.y);
    return line;
}

}  // namespace

unsigned Session::ClickMessage() const {
    return options_.clickOn == ClickOn::kRelease ? kLeftButtonUp : kLeftButtonDown;
}

void Session::TakeClick(const WaitingClick& click, std::uint64_t nowMs) {
    if (!clickTicker_) {
        PlayClick(click, nowMs);
        return;
    }
    if (const std::optional<WaitingClick> replaced = clickTicker_->Put(click)) {
        Log(IgnoredLine("replaced", replaced->point));
    }
}

void Session::ClickWhileAnimating(const WaitingClick& click) {
    // Logged as every press into an animation is, so that counts of those stay true.
    if (clickTicker_) {
        Log(IgnoredLine("animating", click.point).Add("kept", true));
        if (const std::optional<WaitingClick> replaced = clickTicker_->Put(click)) {
            Log(IgnoredLine("replaced", replaced->point));
        }
        return;
    }
    if (options_.clickOn == ClickOn::kRelease) {
        Log(IgnoredLine("animating", click.point).Add("queued", true));
        releases_.push_back(click);
        return;
    }
    Ignore("animating", click.point);
}

void Session::PlayClick(const WaitingClick& click, std::uint64_t nowMs) {
    hint_.clear();
    idleSinceMs_ = nowMs;
    const std::optional<Cell> before = game_.Selection();
    Play(click.cell, nowMs, click.time);
    const std::optional<Cell> after = game_.Selection();
    if (after && after != before) selectedSinceMs_ = nowMs;
}

void Session::PlayDueClick(std::uint64_t nowMs) {
    const std::optional<std::uint64_t> tick = clickTicker_->PassDueTick(nowMs);
    // A tick that came while the board still animated leaves the click for the next one.
    if (!tick || phase_ != Phase::kPlaying || *tick < restMs_) return;
    if (const std::optional<WaitingClick> click = clickTicker_->Take()) PlayClick(*click, nowMs);
}

void Session::PlayQueuedReleases() {
    // A release that starts another animation holds the rest back until that one ends.
    while (phase_ == Phase::kPlaying && !releases_.empty()) {
        const WaitingClick click = releases_.front();
        releases_.pop_front();
        PlayClick(click, nowMs_);
    }
}

void Session::DropWaitingClicks() {
    if (clickTicker_) {
        if (const std::optional<WaitingClick> click = clickTicker_->Take()) {
            Ignore("ready", click->point);
        }
    }
    for (const WaitingClick& click : releases_) Ignore("ready", click.point);
    releases_.clear();
}

std::optional<std::uint64_t> Session::ClickWakeMs() const {
    if (!clickTicker_ || !clickTicker_->Waiting() || phase_ == Phase::kReady) return std::nullopt;
    return clickTicker_->NextTickMs();
}

}  // namespace practice
