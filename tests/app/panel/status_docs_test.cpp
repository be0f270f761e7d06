// The README and the user guides list every text of the status line, as the helper
// writes it, show the line under it, and name the game's title it looks for; the
// README's table lists nothing else.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/hotkey/hotkey_names.h"
#include "app/hotkey/start_stop_hotkey.h"
#include "app/panel/session_line.h"
#include "app/panel/status_line.h"
#include "app/run/run_control.h"

namespace {

std::string ReadSourceFile(const std::string& path) {
    std::ifstream file(std::string(QUELMAR_SOURCE_DIR) + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Every text the line can show; a count of moves is written N, as the documents do.
std::vector<std::string> AllStatusTexts() {
    std::vector<std::string> texts;
    for (int status = 0; status <= static_cast<int>(HelperStatus::ScreenUnreadable); ++status) {
        for (const bool gameNotPlaced : {false, true}) {
            std::string text = StatusText(static_cast<HelperStatus>(status), 7, gameNotPlaced);
            if (const std::size_t count = text.find('7'); count != std::string::npos) {
                text.replace(count, 1, "N");
            }
            texts.push_back(text);
        }
    }
    for (int notice = 1; notice <= static_cast<int>(PanelNotice::SettingsKeptForSession);
         ++notice) {
        texts.push_back(NoticeText(static_cast<PanelNotice>(notice), DefaultHotkey));
    }
    return texts;
}

// The line under it: the hotkey, or none, and an example of a run's figures.
std::vector<std::string> SessionLineTexts() {
    return {HotkeyLineText(DefaultHotkey, true), HotkeyLineText(DefaultHotkey, false),
            SessionText(12, 20'000)};
}

class StatusDocsTest : public ::testing::TestWithParam<const char*> {};

TEST_P(StatusDocsTest, ListsEveryTextOfTheStatusLineAndTheGamesTitle) {
    const std::string document = ReadSourceFile(GetParam());
    ASSERT_FALSE(document.empty()) << GetParam() << " could not be read";
    for (const std::string& text : AllStatusTexts()) {
        EXPECT_NE(document.find(text), std::string::npos) << GetParam() << " lacks " << text;
    }
    for (const std::string& text : SessionLineTexts()) {
        EXPECT_NE(document.find(text), std::string::npos) << GetParam() << " lacks " << text;
    }
    EXPECT_NE(document.find(GameWindowTitle), std::string::npos) << "the game's title";
}

INSTANTIATE_TEST_SUITE_P(Documents, StatusDocsTest,
                         ::testing::Values("README.md", "docs/guide.en.txt", "docs/guide.zh.txt"));

// The rows of the README's status table, up to the next heading.
std::vector<std::string> StatusTableTexts(const std::string& readme) {
    std::vector<std::string> texts;
    std::istringstream lines(readme.substr(readme.find("## The status line")));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line) && line.rfind("#", 0) != 0) {
        if (line.rfind("| ", 0) != 0) continue;
        const std::string text = line.substr(2, line.find(" |", 2) - 2);
        if (text != "text") texts.push_back(text);
    }
    return texts;
}

TEST(StatusDocs, TheReadmesTableListsOnlyTextsTheLineShows) {
    const std::vector<std::string> all = AllStatusTexts();
    const std::set<std::string> shown(all.begin(), all.end());
    const std::vector<std::string> rows = StatusTableTexts(ReadSourceFile("README.md"));
    EXPECT_EQ(rows.size(), shown.size());
    for (const std::string& row : rows) EXPECT_TRUE(shown.count(row) == 1) << "stale row " << row;
}

}  // namespace
