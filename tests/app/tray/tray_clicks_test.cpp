// What the tray's notifications ask of the panel, under version 4 and before it.

#include "app/tray/tray_clicks.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Windows' message numbers, as the tray sends them.
constexpr std::uint32_t ContextMenu = 0x007B;
constexpr std::uint32_t MouseMove = 0x0200;
constexpr std::uint32_t LeftDown = 0x0201;
constexpr std::uint32_t LeftUp = 0x0202;
constexpr std::uint32_t LeftDoubleClick = 0x0203;
constexpr std::uint32_t RightDown = 0x0204;
constexpr std::uint32_t RightUp = 0x0205;
constexpr std::uint32_t Select = 0x0400;
constexpr std::uint32_t KeySelect = 0x0401;

struct Notification {
    bool version4;
    std::uint32_t event;
    TrayRequest request;
};

void PrintTo(const Notification& value, std::ostream* out) {
    *out << (value.version4 ? "version 4, " : "classic, ") << std::hex << value.event;
}

class TrayRequestTest : public ::testing::TestWithParam<Notification> {};

TEST_P(TrayRequestTest, AsksWhatTheClickMeans) {
    EXPECT_EQ(TrayRequestOf(GetParam().version4, GetParam().event), GetParam().request);
}

INSTANTIATE_TEST_SUITE_P(
    Version4, TrayRequestTest,
    ::testing::Values(Notification{true, Select, TrayRequest::ShowPanel},
                      Notification{true, KeySelect, TrayRequest::ShowPanel},
                      Notification{true, ContextMenu, TrayRequest::OpenMenu},
                      // The raw buttons come too; their own notification follows them.
                      Notification{true, LeftUp, TrayRequest::None},
                      Notification{true, RightUp, TrayRequest::None},
                      Notification{true, MouseMove, TrayRequest::None},
                      Notification{true, LeftDoubleClick, TrayRequest::None}));

INSTANTIATE_TEST_SUITE_P(Classic, TrayRequestTest,
                         ::testing::Values(Notification{false, LeftUp, TrayRequest::ShowPanel},
                                           Notification{false, RightUp, TrayRequest::OpenMenu},
                                           Notification{false, LeftDown, TrayRequest::None},
                                           Notification{false, RightDown, TrayRequest::None},
                                           Notification{false, MouseMove, TrayRequest::None},
                                           Notification{false, ContextMenu, TrayRequest::None},
                                           Notification{false, Select, TrayRequest::None}));

struct Layout {
    std::uint32_t lParam;
    std::uint32_t iconId;
    bool version4;
};

class NotificationLayoutTest : public ::testing::TestWithParam<Layout> {};

TEST_P(NotificationLayoutTest, IsReadFromTheNotificationItself) {
    EXPECT_EQ(IsVersion4Notification(GetParam().lParam, GetParam().iconId), GetParam().version4)
        << std::hex << GetParam().lParam;
}

constexpr std::uint32_t IconId = 1;
constexpr std::uint32_t IdShift = 16;

INSTANTIATE_TEST_SUITE_P(
    Layouts, NotificationLayoutTest,
    ::testing::Values(Layout{RightUp, IconId, false}, Layout{LeftUp, IconId, false},
                      Layout{IconId << IdShift | ContextMenu, IconId, true},
                      Layout{IconId << IdShift | Select, IconId, true},
                      // Another icon's notification, and an id of 0, which would look old.
                      Layout{2 << IdShift | ContextMenu, IconId, false},
                      Layout{ContextMenu, 0, false}));

std::vector<TrayRequest> RequestsOf(bool version4, const std::vector<std::uint32_t>& events) {
    std::vector<TrayRequest> requests;
    for (const std::uint32_t event : events) {
        const TrayRequest request = TrayRequestOf(version4, event);
        if (request != TrayRequest::None) requests.push_back(request);
    }
    return requests;
}

// The sequences Wine 8's tray sends under version 4 for one click (measured).
TEST(TrayRequestTest, OneClickUnderVersion4AsksOnce) {
    EXPECT_EQ(RequestsOf(true, {LeftDown, LeftUp, Select}),
              std::vector<TrayRequest>{TrayRequest::ShowPanel});
    EXPECT_EQ(RequestsOf(true, {RightDown, RightUp, ContextMenu}),
              std::vector<TrayRequest>{TrayRequest::OpenMenu});
}

}  // namespace
