#include "click_tick.h"

#include <algorithm>
#include <utility>

namespace practice {

ClickTicker::ClickTicker(std::uint64_t periodMs, std::uint64_t startMs)
    : periodMs_(std::max<std::uint64_t>(periodMs, 1)), startMs_(startMs), lastTickMs_(startMs) {}

std::optional<WaitingClick> ClickTicker::Put(const WaitingClick& click) {
    return std::exchange(slot_, click);
}

std::optional<WaitingClick> ClickTicker::Take() { return std::exchange(slot_, std::nullopt); }

std::optional<std::uint64_t> ClickTicker::PassDueTick(std::uint64_t nowMs) {
    if (nowMs < NextTickMs()) return std::nullopt;
    lastTickMs_ = startMs_ + (nowMs - startMs_) / periodMs_ * periodMs_;
    return lastTickMs_;
}

}  // namespace practice
