#pragma once
// The running practice game apart from its window: the ready screen, timed rounds, the
// animation after a move or a refused swap, what each mouse message does, the idle
// decoration, the hint, the tile effects, the locks, the cells' sub-pixel looks and the
// floaters, and the log of all of it.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "animation.h"
#include "click_tick.h"
#include "floaters.h"
#include "game.h"
#include "json_line.h"
#include "layout.h"
#include "options.h"
#include "picture.h"
#include "subpixel.h"
#include "tile_colours.h"
#include "tile_look.h"

namespace practice {

// Mouse message numbers as Windows defines them.
constexpr unsigned kMouseMove = 0x0200;
constexpr unsigned kLeftButtonDown = 0x0201;
constexpr unsigned kLeftButtonUp = 0x0202;

// How a message reached the window: posted by a program, real input, or neither (sent).
enum class MessageSource { kPosted, kInput, kOther };

struct MouseMessage {
    unsigned message = 0;
    std::uint64_t wParam = 0;
    std::int64_t lParam = 0;
    std::uint32_t time = 0;  // the message's own time stamp
    MessageSource source = MessageSource::kOther;
};

// The client point packed in a mouse message's lParam (signed 16-bit halves).
Point PointFromLParam(std::int64_t lParam);

class Session {
  public:
    using LogSink = std::function<void(const std::string& line)>;

    // nowMs is any steady millisecond clock; the same clock must be passed later.
    Session(const Options& options, std::uint64_t seed, LogSink sink, std::uint64_t nowMs);

    // Logs the message; a left button press (with --click-on release, the release) plays,
    // at once or, with --click-tick, at the next tick. frame maps client points to cells.
    // Presses are ignored while the animation runs: until its end by the clock, or with
    // early input until OnTick has shown a move's settled board. A refused swap's shake
    // always runs to its end by the clock. Those options keep such presses for later.
    void OnMouse(const MouseMessage& message, Frame frame, std::uint64_t nowMs);
    // Moves round time on and the animation to the frame drawn next; at the animation's
    // end (with early input, at the first frame that shows the settled board) it logs
    // `rest` and takes presses again. Starts the hint when it is due.
    void OnTick(std::uint64_t nowMs);
    // When OnTick next has something to do (a new animation or decoration frame, the
    // round's end); none while nothing is pending.
    std::optional<std::uint64_t> NextWakeMs() const;
    // Writes a free-form event with the log's common fields.
    void Log(JsonLine line);

    bool ShowingReady() const { return phase_ == Phase::kReady; }
    bool Animating() const { return phase_ == Phase::kAnimating; }
    // The tiles to draw: the animation frame of the last OnTick, else the game's board.
    std::vector<TileSprite> Tiles(Frame frame) const;
    // Everything the board shows at nowMs: the tiles with the hint's glow, the hover effect
    // and the drift, the locks, the selection and the decoration. Only for drawing; nothing
    // in it feeds back into the game.
    BoardPicture Picture(Frame frame, std::uint64_t nowMs) const;
    // What floats over the board at nowMs (--floaters): the score texts of the lines cleared
    // in the last second, and on a board at rest the sparks born since it came to rest.
    // Only for drawing, like the picture.
    FloaterPicture FloatersAt(Frame frame, std::uint64_t nowMs) const;
    // The cell under the last mouse message's point; none off the board.
    std::optional<Cell> Hover() const { return hover_; }
    // The (first) tile the hint makes pulse; none while no hint shows.
    std::optional<Cell> Hint() const {
        return hint_.empty() ? std::nullopt : std::optional<Cell>(hint_.front());
    }
    // Every tile the hint makes pulse: one, or both tiles of the swap.
    const std::vector<Cell>& HintCells() const { return hint_; }
    std::optional<Cell> Selection() const { return game_.Selection(); }
    int Score() const { return game_.Score(); }
    int Round() const { return round_; }
    int Moves() const { return moves_; }
    // Milliseconds left in a timed round; none when rounds are not timed.
    std::optional<std::uint64_t> RoundTimeLeft(std::uint64_t nowMs) const;
    const Game& GetGame() const { return game_; }

  private:
    enum class Phase { kReady, kPlaying, kAnimating };
    // What the running animation shows.
    enum class Motion { kMove, kShake };

    void StartRound(std::uint64_t nowMs);
    void EndRound();
    void ShowReady();
    // pressTime is the press's own time stamp, which the second click's wait counts by: a
    // press on a neighbour of the selection sooner than that after the selecting press
    // selects instead.
    void Play(Cell cell, std::uint64_t nowMs, std::uint32_t pressTime);
    void Animate(const Board& before, const ClickOutcome& outcome, std::uint64_t nowMs);
    void Refuse(const ClickOutcome& outcome, std::uint64_t nowMs);
    void StartAnimation(MoveAnimation animation, Motion motion, std::uint64_t nowMs);
    void EndAnimation();
    void LogLocks();
    void Rest(const char* after);
    // Whether the animation's frame at this time looks exactly like the settled board.
    bool ShowsSettledBoard(std::uint64_t elapsedMs) const;
    void EndRoundIfOver(std::uint64_t nowMs);
    void StartHintIfDue(std::uint64_t nowMs);
    void Ignore(const char* reason, Point point);
    void LogStart();
    void LogSubpixel();
    // The hint's pulse, the hover effect and the drift, on a board at rest.
    void AddTileEffects(BoardPicture& picture, Frame frame, std::uint64_t nowMs) const;

    // Taking clicks (session_clicks.cpp): with --click-tick they wait for the tick, with
    // --click-on release those that come during an animation wait for its end.
    // The left-button message that plays: the press, or with --click-on release the release.
    unsigned ClickMessage() const;
    // A click on a cell of the board at rest: played now, or put in the tick's slot.
    void TakeClick(const WaitingClick& click, std::uint64_t nowMs);
    // A click on a cell while the board animates: kept for later, or ignored as ever.
    void ClickWhileAnimating(const WaitingClick& click);
    // Plays the click as a press always played: selects, swaps, refuses...
    void PlayClick(const WaitingClick& click, std::uint64_t nowMs);
    // At a tick the board met at rest, plays the click waiting in the slot.
    void PlayDueClick(std::uint64_t nowMs);
    // Right after the rest that ends an animation, the releases it held, in order, for as
    // long as the board stays at rest.
    void PlayQueuedReleases();
    // Clicks still waiting when the round ends go with it.
    void DropWaitingClicks();
    // When the tick must come to play a waiting click; none while none waits.
    std::optional<std::uint64_t> ClickWakeMs() const;

    // The selection's frame, pulse or marker with --selection (session_selection.cpp).
    void AddSelectionLook(BoardPicture& picture, Frame frame, std::uint64_t nowMs) const;

    Options options_;
    std::uint64_t seed_;
    KindColours colours_;
    TileLook look_;
    LogSink sink_;
    std::uint64_t startMs_;
    std::uint64_t nowMs_;
    Game game_;
    Phase phase_ = Phase::kPlaying;
    int round_ = 0;
    int moves_ = 0;
    std::uint64_t roundEndMs_ = 0;
    std::optional<MoveAnimation> animation_;
    Motion motion_ = Motion::kMove;
    std::uint64_t animationStartMs_ = 0;
    std::uint64_t frameMs_ = 0;  // the moment the animation frame on screen stands for
    std::optional<Cell> hover_;
    std::uint64_t hoverSinceMs_ = 0;  // when the pointer came to the hovered cell
    std::uint64_t restMs_ = 0;        // the board's last rest
    // The hint counts from the board's last rest or press; it shows until the next press.
    std::uint64_t idleSinceMs_ = 0;
    std::vector<Cell> hint_;
    std::uint64_t hintStartMs_ = 0;
    int hints_ = 0;
    std::uint32_t selectedAtTime_ = 0;  // the time stamp of the last press played
    std::optional<SubpixelLook> subpixel_;
    std::vector<ScoreText> texts_;  // started or about to, until their life is over
    // With --click-tick: the tick and its slot.
    std::optional<ClickTicker> clickTicker_;
    // With --click-on release: the releases an animation holds, in order.
    std::deque<WaitingClick> releases_;
    // When the tile selected now was selected.
    std::uint64_t selectedSinceMs_ = 0;
};

}  // namespace practice
