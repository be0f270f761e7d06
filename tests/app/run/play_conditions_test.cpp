// What a cycle does with the board it sees: it plays only a board at rest that the
// screen shows where Start measured the game, and the chain ends only with the game.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "app/cycle_fixture.h"

namespace {

using cycle_test::CellX;
using cycle_test::CellY;
using cycle_test::CycleDriverTest;
using cycle_test::PaintBoardWithOneMove;

constexpr std::int64_t UnansweredMoveMs = 500;
constexpr WindowRect WholeScreen{0, 0, 1024, 768};
// Where the control window stands when created: centred on the screen, over the board.
constexpr WindowRect CentredPanel{451, 298, 573, 469};
constexpr std::size_t MessagesPerMove = 6;

void Nothing(WindowHandle) {}

// A point in the gap beside cell 28's tile that a capture reads for the tile's reach; a
// picture there changes nothing the rest check sees, only what the screen shows.
constexpr std::int32_t GapOffset = 10;

// An overlay over the whole screen, as graphics drivers and recorders keep one up.
template <fake::Layering layering, bool clickThrough>
void ClearOverlay(WindowHandle) {
    fake::AddLayeredWindow("Overlay", WholeScreen, layering, clickThrough);
}

// The same overlay, showing one pixel at the point.
template <fake::Layering layering>
void OverlayShowing(std::int32_t x, std::int32_t y, ColourValue colour) {
    const WindowHandle overlay = fake::AddLayeredWindow("Overlay", WholeScreen, layering);
    fake::PaintOnLayeredWindow(overlay, x, y, colour);
}

struct ConditionCase {
    const char* name;
    void (*paint)();                  // the board before the first cycle
    void (*meanwhile)(WindowHandle);  // what happens once it has come to rest
    bool played;
};

class PlayConditionsTest : public CycleDriverTest,
                           public ::testing::WithParamInterface<ConditionCase> {
  protected:
    // Start on a board without a move: the first cycle learns its kinds of tile and
    // plays nothing.
    void StartOnABoardWithoutAMove() {
        cycle_test::PaintBoardWithoutMove();
        OnStart();
        ASSERT_TRUE(fake::PostedMessages().empty());
    }
};

TEST_P(PlayConditionsTest, PlaysOnlyABoardAtRestInViewAndTheChainGoesOn) {
    ASSERT_NO_FATAL_FAILURE(StartOnABoardWithoutAMove());
    GetParam().paint();
    GetParam().meanwhile(game_);
    ASSERT_TRUE(fake::RunQueuedThread());
    EXPECT_EQ(fake::PostedMessages().size(), GetParam().played ? MessagesPerMove : 0u);
    EXPECT_EQ(fake::QueuedThreads(), 1) << "the chain must go on";
    EXPECT_EQ(Bot.running.load(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cycle, PlayConditionsTest,
    ::testing::Values(
        ConditionCase{"AtRest", PaintBoardWithOneMove, Nothing, true},
        ConditionCase{"BoardWithALine",
                      [] {
                          PaintBoardWithOneMove();
                          for (int cell : {62, 63, 64}) fake::SetPixel(CellX(cell), CellY(cell), 7);
                      },
                      Nothing, false},
        ConditionCase{"Minimised", PaintBoardWithOneMove,
                      [](WindowHandle game) { fake::SetMinimised(game, true); }, false},
        ConditionCase{"Moved", PaintBoardWithOneMove,
                      [](WindowHandle game) {
                          fake::SetWindowRect(game, {10, 0, 810, 600});
                      },
                      false},
        ConditionCase{"Covered", PaintBoardWithOneMove,
                      [](WindowHandle) { fake::AddWindow("Other", WholeScreen); }, false},
        ConditionCase{"OneCellCovered", PaintBoardWithOneMove,
                      [](WindowHandle) {
                          fake::AddWindow("Pop-up", {CellX(28) - 5, CellY(28) - 5, CellX(28) + 5,
                                                     CellY(28) + 5});
                      },
                      false},
        ConditionCase{"ControlWindowRaised", PaintBoardWithOneMove,
                      [](WindowHandle) { fake::AddWindow("Quelmar", CentredPanel); }, false},
        ConditionCase{"WindowBehindTheGame", PaintBoardWithOneMove,
                      [](WindowHandle game) {
                          fake::AddWindow("Other", WholeScreen);
                          RaiseWindow(game);
                      },
                      true},
        // Layered windows in front that show nothing over the board, by their attributes
        // or by their pixels, click-through or not.
        ConditionCase{"ClearByAlpha", PaintBoardWithOneMove,
                      ClearOverlay<fake::Layering::ClearByAlpha, false>, true},
        ConditionCase{"ClearByAlphaClickThrough", PaintBoardWithOneMove,
                      ClearOverlay<fake::Layering::ClearByAlpha, true>, true},
        ConditionCase{"ClearByColourKey", PaintBoardWithOneMove,
                      ClearOverlay<fake::Layering::ColourKey, false>, true},
        ConditionCase{"ClearByColourKeyClickThrough", PaintBoardWithOneMove,
                      ClearOverlay<fake::Layering::ColourKey, true>, true},
        ConditionCase{"ClearByPerPixelAlpha", PaintBoardWithOneMove,
                      ClearOverlay<fake::Layering::PerPixelAlpha, false>, true},
        ConditionCase{"ClearByPerPixelAlphaClickThrough", PaintBoardWithOneMove,
                      ClearOverlay<fake::Layering::PerPixelAlpha, true>, true},
        ConditionCase{"PaintedButClearByAlpha", PaintBoardWithOneMove,
                      [](WindowHandle) {
                          const WindowHandle overlay = fake::AddLayeredWindow(
                              "Overlay", WholeScreen, fake::Layering::ClearByAlpha);
                          fake::PaintOnLayeredWindow(overlay, CellX(28), CellY(28), 7);
                      },
                      true},
        ConditionCase{"ColourKeyedShowingBesideTheBoard", PaintBoardWithOneMove,
                      [](WindowHandle) { OverlayShowing<fake::Layering::ColourKey>(900, 700, 7); },
                      true},
        // Layered windows that do show over the board: no press while they show.
        ConditionCase{"ColourKeyedShowingInAGap", PaintBoardWithOneMove,
                      [](WindowHandle) {
                          OverlayShowing<fake::Layering::ColourKey>(CellX(28) + GapOffset,
                                                                    CellY(28), 7);
                      },
                      false},
        ConditionCase{"PerPixelAlphaShowingInAGap", PaintBoardWithOneMove,
                      [](WindowHandle) {
                          OverlayShowing<fake::Layering::PerPixelAlpha>(CellX(28),
                                                                        CellY(28) + GapOffset, 7);
                      },
                      false}),

    [](const auto& info) { return std::string(info.param.name); });

// Systems that tell less: one whose every copy of the screen holds the layered windows
// (Wine), and a game whose own picture cannot be read (Direct3D). The helper must still
// press only where nothing shows over the board, and still play under a clear overlay.
struct TellingCase {
    const char* name;
    void (*system)(WindowHandle game);  // before Start
    bool overlayShowsABoard;            // of its own, over the sample points
    bool played;
};

class TellingOverlaysTest : public CycleDriverTest,
                            public ::testing::WithParamInterface<TellingCase> {};

// The game's board with a move of a new colour in it, painted by paint: a helper that
// believed the screen would learn the colour once it held still and play the move.
void PaintBoardOfItsOwn(const std::function<void(std::int32_t, std::int32_t, ColourValue)>& paint) {
    for (int cell = 1; cell <= 64; ++cell) {
        const bool moveTile = cell == 1 || cell == 2 || cell == 11;
        paint(CellX(cell), CellY(cell),
              moveTile ? 0x0000FF : ReadScreenPixel(nullptr, CellX(cell), CellY(cell)));
    }
}

TEST_P(TellingOverlaysTest, PlaysUnderAnOverlayOnlyWhileItShowsNothing) {
    GetParam().system(game_);
    cycle_test::PaintBoardWithoutMove();
    OnStart();
    const WindowHandle overlay =
        fake::AddLayeredWindow("Overlay", WholeScreen, fake::Layering::ColourKey);
    if (GetParam().overlayShowsABoard) {
        PaintBoardOfItsOwn([overlay](std::int32_t x, std::int32_t y, ColourValue colour) {
            fake::PaintOnLayeredWindow(overlay, x, y, colour);
        });
    } else {
        PaintBoardWithOneMove();
    }
    for (int cycle = 0; cycle < 8 && fake::PostedMessages().empty(); ++cycle) {
        ASSERT_TRUE(fake::RunQueuedThread());
    }
    EXPECT_EQ(fake::PostedMessages().size(), GetParam().played ? MessagesPerMove : 0u);
    EXPECT_EQ(Bot.running.load(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Systems, TellingOverlaysTest,
    ::testing::Values(TellingCase{"CopiesHoldingLayeredWindowsClearOverlay",
                                  [](WindowHandle) { fake::CopyLayeredAlways(); }, false, true},
                      TellingCase{"CopiesHoldingLayeredWindowsOverlayShowingABoard",
                                  [](WindowHandle) { fake::CopyLayeredAlways(); }, true, false},
                      TellingCase{"BlackGamePictureClearOverlay",
                                  [](WindowHandle game) { fake::MakeWindowPictureBlack(game); },
                                  false, true},
                      TellingCase{"BlackGamePictureOverlayShowingABoard",
                                  [](WindowHandle game) { fake::MakeWindowPictureBlack(game); },
                                  true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a compositor the screen keeps a window's last picture where it was until the
// game below has repainted: the board the overlay showed lingers for a moment.
TEST_F(PlayConditionsTest, BoardAnOverlayShowedIsNotPlayedWhileItLingers) {
    fake::CopyLayeredAlways();
    cycle_test::PaintBoardWithoutMove();
    OnStart();
    const WindowHandle overlay =
        fake::AddLayeredWindow("Overlay", WholeScreen, fake::Layering::ColourKey);
    PaintBoardOfItsOwn([overlay](std::int32_t x, std::int32_t y, ColourValue colour) {
        fake::PaintOnLayeredWindow(overlay, x, y, colour);
    });
    for (int cycle = 0; cycle < 4; ++cycle) ASSERT_TRUE(fake::RunQueuedThread());
    ASSERT_TRUE(fake::PostedMessages().empty());
    const auto learnt = [](ColourValue colour) {
        return std::ranges::any_of(
            KnownKinds(), [colour](const TileKind& kind) { return kind.colour == colour; });
    };
    EXPECT_FALSE(learnt(0x0000FF)) << "a colour only the overlay showed counts as the game's";

    PaintBoardOfItsOwn(fake::SetPixel);
    fake::CloseWindow(overlay);
    const std::int64_t gone = SteadyMilliseconds();
    while (fake::PostedMessages().empty()) ASSERT_TRUE(fake::RunQueuedThread());
    EXPECT_GE(SteadyMilliseconds() - gone, cycle_test::FirstRestMs)
        << "played the lingering picture at once, as if its colours were the game's";
}

// Asked to repaint at every look while a window shows over its board, the game would
// redraw as often as the helper looks. It is asked once, when the window shows nothing
// any more, so that nothing the window showed lingers; then play goes on.
class OverlayWaitedOutTest : public PlayConditionsTest {
  protected:
    static constexpr int MaxCyclesToPlay = 20;

    // Shows a layered window over the board for two seconds of cycles.
    void ShowOverlayOverTheBoard() {
        constexpr std::int64_t ShownMs = 2000;
        overlay_ = fake::AddLayeredWindow("Overlay", WholeScreen, fake::Layering::ColourKey);
        fake::PaintOnLayeredWindow(overlay_, CellX(28) + GapOffset, CellY(28), 7);
        repaintsBefore_ = fake::WindowState(game_).repainted;
        const std::int64_t shownUntil = SteadyMilliseconds() + ShownMs;
        while (SteadyMilliseconds() < shownUntil) ASSERT_TRUE(fake::RunQueuedThread());
    }

    void ExpectOneMoveAfterOneRepaint() {
        for (int cycle = 0; cycle < MaxCyclesToPlay && fake::PostedMessages().empty(); ++cycle) {
            ASSERT_TRUE(fake::RunQueuedThread());
        }
        EXPECT_EQ(fake::PostedMessages().size(), MessagesPerMove) << "play did not go on";
        EXPECT_EQ(fake::WindowState(game_).repainted, repaintsBefore_ + 1);
    }

    WindowHandle overlay_ = nullptr;
    int repaintsBefore_ = 0;  // before the overlay showed
};

TEST_F(OverlayWaitedOutTest, NoPressNorRepaintWhileItShowsOneRepaintAfterwards) {
    ASSERT_NO_FATAL_FAILURE(StartOnABoardWithoutAMove());
    PaintBoardWithOneMove();
    ASSERT_NO_FATAL_FAILURE(ShowOverlayOverTheBoard());
    EXPECT_TRUE(fake::PostedMessages().empty()) << "played while the overlay showed";
    EXPECT_EQ(fake::WindowState(game_).repainted, repaintsBefore_);
    OnStatusChanged();
    EXPECT_EQ(fake::StatusText(), "看不到游戏画面");

    fake::CloseWindow(overlay_);
    ExpectOneMoveAfterOneRepaint();
}

// The repaint on coming back into view already clears what the overlay showed.
TEST_F(OverlayWaitedOutTest, GoneWhileTheGameWasMinimisedOneRepaintOnReturn) {
    ASSERT_NO_FATAL_FAILURE(StartOnABoardWithoutAMove());
    PaintBoardWithOneMove();
    ASSERT_NO_FATAL_FAILURE(ShowOverlayOverTheBoard());
    fake::SetMinimised(game_, true);
    ASSERT_TRUE(fake::RunQueuedThread());
    fake::CloseWindow(overlay_);
    fake::SetMinimised(game_, false);
    ExpectOneMoveAfterOneRepaint();
}

TEST_F(PlayConditionsTest, GameClosedEndsTheChainAndLeavesThePanelIdle) {
    ASSERT_NO_FATAL_FAILURE(StartOnABoardWithoutAMove());
    PaintBoardWithOneMove();
    fake::CloseWindow(game_);
    ASSERT_TRUE(fake::RunQueuedThread());
    EXPECT_TRUE(fake::PostedMessages().empty());
    EXPECT_EQ(fake::QueuedThreads(), 0);
    EXPECT_EQ(Bot.running.load(), 0);
    EXPECT_FALSE(Chain.chainActive.load());
    EXPECT_EQ(fake::ChainEndedPosts(), 1);
    OnChainEnded();
    EXPECT_TRUE(fake::StartButtonEnabled());
    EXPECT_FALSE(fake::StopButtonEnabled());
    EXPECT_FALSE(fake::ExitCode()) << "the program stays open";
}

TEST_F(PlayConditionsTest, BoardBackInViewIsRepaintedAndPlayedOnlyOnceItHasRested) {
    ASSERT_NO_FATAL_FAILURE(StartOnABoardWithoutAMove());
    const WindowHandle cover = fake::AddWindow("Other", WholeScreen);
    PaintBoardWithOneMove();  // a new colour on three cells, unknown until it holds still
    ASSERT_TRUE(fake::RunQueuedThread());
    EXPECT_TRUE(fake::PostedMessages().empty()) << "played while covered";
    const int repaintsBefore = fake::WindowState(game_).repainted;

    fake::CloseWindow(cover);
    const std::int64_t back = SteadyMilliseconds();
    ASSERT_TRUE(fake::RunQueuedThread());
    EXPECT_EQ(fake::WindowState(game_).repainted, repaintsBefore + 1);
    ASSERT_EQ(fake::PostedMessages().size(), MessagesPerMove);
    EXPECT_GE(SteadyMilliseconds() - back, cycle_test::FirstRestMs)
        << "the board had not rested since it came back";
}

TEST_F(PlayConditionsTest, MoveIsPlayedAgainOnItsOwnPictureOnlyOnceRefused) {
    PaintBoardWithOneMove();
    OnStart();
    ASSERT_EQ(fake::PostedMessages().size(), MessagesPerMove);
    const std::int64_t played = SteadyMilliseconds();

    // The fake game never repaints: the screen still shows the board the move was made
    // on. The cycles watch it until the game has left the move unanswered long enough.
    while (fake::PostedMessages().size() == MessagesPerMove) ASSERT_TRUE(fake::RunQueuedThread());
    EXPECT_EQ(fake::PostedMessages().size(), 2 * MessagesPerMove);
    EXPECT_GE(SteadyMilliseconds() - played, UnansweredMoveMs);
}

}  // namespace
