#pragma once
// The practice game and the helper started side by side, the helper driven through its
// control window and the game's log read back: shared by the play tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "e2e/harness.h"

namespace e2e {

inline constexpr wchar_t GameTitle[] = L"Quelmar角色版";

inline bool Has(const std::string& line, const char* text) {
    return line.find(text) != std::string::npos;
}

inline long long NumberField(const std::string& line, const std::string& key) {
    const std::string start = "\"" + key + "\":";
    const std::size_t at = line.find(start);
    return at == std::string::npos ? -1 : std::stoll(line.substr(at + start.size()));
}

class PlayTest : public ::testing::Test {
  protected:
    void StartGame(const std::wstring& arguments) {
        log_ = NewScratchFolder() + L"\\game.jsonl";
        game_ = std::make_unique<ChildProcess>(L"\"" + BuiltProgram(L"quelmar-practice.exe") +
                                               L"\" --seed 7 --log \"" + log_ + L"\" " + arguments);
        gameWindow_ = WaitForProcessWindow(game_->Id(), nullptr, GameTitle);
        ASSERT_NE(gameWindow_, nullptr);
    }

    void StartHelper() {
        helper_ =
            std::make_unique<ChildProcess>(L"\"" + BuiltProgram(L"quelmar-autoplay.exe") + L"\"");
        panel_ = FindControlPanel(helper_->Id());
        ASSERT_NE(panel_.start, nullptr);
    }

    // The game, the helper, and Start pressed.
    void StartPlaying(const std::wstring& gameArguments) {
        ASSERT_NO_FATAL_FAILURE(StartGame(gameArguments));
        ASSERT_NO_FATAL_FAILURE(StartHelper());
        ASSERT_NO_FATAL_FAILURE(PressStart());
    }

    bool WaitForMoves(std::size_t count) {
        return WaitUntil([&] { return Events("move").size() >= count; }, 10s);
    }

    void TickAutoReady() {
        PressButton(panel_.autoReady);
        ASSERT_TRUE(WaitUntil([&] { return IsChecked(panel_.autoReady); }, 5s));
    }

    void PressStart() {
        PressButton(panel_.start);
        ASSERT_TRUE(WaitUntil([&] { return Enabled(panel_.stop); }, 5s));
    }

    // Presses Stop and waits until the chain has ended and Start is back.
    void PressStopAndWait() {
        PressButton(panel_.stop);
        ASSERT_TRUE(WaitUntil([&] { return Enabled(panel_.start) && !Enabled(panel_.stop); }, 5s));
    }

    // Waits until the game has logged everything the helper posted.
    void WaitForQuietLog() {
        ASSERT_TRUE(WaitUntil(
            [&] {
                const std::size_t lines = ReadLines(log_).size();
                Sleep(300);
                return ReadLines(log_).size() == lines;
            },
            5s));
    }

    std::vector<std::string> Events(const char* event) const {
        const std::string tag = std::string("\"event\":\"") + event + "\"";
        std::vector<std::string> found;
        for (const std::string& line : ReadLines(log_)) {
            if (Has(line, tag.c_str())) found.push_back(line);
        }
        return found;
    }

    std::wstring log_;
    std::unique_ptr<ChildProcess> game_;
    HWND gameWindow_ = nullptr;
    std::unique_ptr<ChildProcess> helper_;
    ControlPanel panel_;
};

}  // namespace e2e
