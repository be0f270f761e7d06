#pragma once
// Drives a practice session the way its window does, for tests of what presses do: presses
// carry their own time stamps apart from the session's clock, and the log is kept to search.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "session.h"

namespace practice {

class SessionDriver {
  public:
    static constexpr Frame kFrame{4, 23};
    static constexpr std::uint64_t kStartMs = 1000;

    void Start(const Options& options) {
        log_.clear();
        session_.emplace(
            options, options.seed.value_or(0),
            [this](const std::string& line) { log_.push_back(line); }, kStartMs);
    }

    // A press on the cell and its release, handled at nowMs, stamped with time.
    void Press(Cell cell, std::uint64_t nowMs, std::uint32_t time = 0) {
        Send(kLeftButtonDown, ClickPoint(cell), nowMs, time);
        Send(kLeftButtonUp, ClickPoint(cell), nowMs, time);
    }
    // The left button going down at a client point, handled at nowMs.
    void Down(Point p, std::uint64_t nowMs) { Send(kLeftButtonDown, p, nowMs, 0); }

    Session& Get() { return *session_; }
    const std::vector<std::string>& Log() const { return log_; }
    void ClearLog() { log_.clear(); }

    // The log's lines holding the fragment, in order.
    std::vector<std::string> Lines(const std::string& fragment) const {
        std::vector<std::string> lines;
        std::copy_if(
            log_.begin(), log_.end(), std::back_inserter(lines),
            [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
        return lines;
    }
    int Count(const std::string& fragment) const {
        return static_cast<int>(Lines(fragment).size());
    }

  private:
    void Send(unsigned message, Point p, std::uint64_t nowMs, std::uint32_t time) {
        constexpr int kHighWordShift = 16;
        constexpr std::int64_t kWordMask = 0xFFFF;
        const std::int64_t lParam = ((p.y & kWordMask) << kHighWordShift) | (p.x & kWordMask);
        session_->OnMouse({message, 0, lParam, time, MessageSource::kPosted}, kFrame, nowMs);
    }

    std::optional<Session> session_;
    std::vector<std::string> log_;
};

// The text the log gives a cell.
inline std::string CellText(Cell cell) {
    return "[" + std::to_string(cell.row) + "," + std::to_string(cell.column) + "]";
}

// The start line of a session with these options: every choice the game made.
inline std::string StartLine(const Options& options) {
    SessionDriver driver;
    driver.Start(options);
    return driver.Log().front();
}

}  // namespace practice
