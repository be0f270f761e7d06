#include "board/grouping.h"

#include <charconv>

namespace {

// Room for the widest cell number of any colour list we could be handed.
constexpr std::size_t CellDigitsCapacity = 12;

void AppendCellNumber(GroupText& text, std::size_t cell) {
    char digits[CellDigitsCapacity];
    const auto end = std::to_chars(digits, digits + sizeof digits, cell).ptr;
    text.append(digits, end);
}

}  // namespace

void BuildGroups(const ColourList& colours) {
    // Every cell rebuilds its colour's text and only the colour's first cell lists it;
    // scanning cells in order gives ascending texts in first-occurrence order.
    for (const ColourValue colour : colours) {
        const GroupText text = CellsOfColour(colour, colours);
        if (!IsGroupListed(TextToInt(text))) Bot.GroupList.push_back(text);
    }
    ProcessPendingEvents();
}

GroupText CellsOfColour(ColourValue colour, const ColourList& colours) {
    GroupText text;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        if (colours[i] != colour) continue;
        AppendCellNumber(text, i + 1);
        text += ',';
    }
    // A separator follows every number; the last one has nothing after it.
    if (!text.empty() && text.back() == ',') text.pop_back();
    ProcessPendingEvents();
    return text;
}

bool IsGroupListed(int n) {
    bool found = false;
    for (const GroupText& entry : Bot.GroupList) {
        if (TextToInt(entry) == n) {
            found = true;
            break;
        }
    }
    ProcessPendingEvents();
    return found;
}
