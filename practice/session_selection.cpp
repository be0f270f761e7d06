// How the session shows the selected tile with --selection frame-pulse or marker; the ring
// is drawn with the decoration as ever.

#include <algorithm>

#include "selection_look.h"
#include "session.h"
#include "tile_effects.h"

namespace practice {

void Session::AddSelectionLook(BoardPicture& picture, Frame frame, std::uint64_t nowMs) const {
    const std::optional<Cell> selection = Selection();
    if (!selection) return;
    switch (options_.selection) {
        case SelectionStyle::kRing:
            return;
        case SelectionStyle::kFramePulse: {
            const std::vector<ColourRect> sides = SelectionFrame(*selection, frame, look_);
            picture.over.insert(picture.over.end(), sides.begin(), sides.end());
            const Rect at = TileRect(*selection, frame, look_);
            const auto tile =
                std::find_if(picture.tiles.begin(), picture.tiles.end(),
                             [&](const TileSprite& sprite) { return sprite.rect == at; });
            const std::uint64_t since = nowMs > selectedSinceMs_ ? nowMs - selectedSinceMs_ : 0;
            const Tint pulse = SelectionPulseTint(since);
            if (tile != picture.tiles.end() && pulse.Any()) ApplyTint(*tile, pulse);
            return;
        }
        case SelectionStyle::kMarker: {
            // Last under the tiles, so specks drifting by never cover it.
            const std::vector<ColourRect> marker = SelectionMarker(*selection, frame, look_);
            picture.under.insert(picture.under.end(), marker.begin(), marker.end());
            return;
        }
    }
}

}  // namespace practice
