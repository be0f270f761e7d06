#include "desktop/screen_read_plan.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

bool OnScreen(const WindowRect& screen, std::int32_t x, std::int32_t y) {
    return x >= screen.left && x < screen.right && y >= screen.top && y < screen.bottom;
}

// The span [from, to) of the points' other coordinate along each line that has enough
// points; lines keyed by their own coordinate.
struct Span {
    std::int32_t from;
    std::int32_t to;
};
using Lines = std::map<std::int32_t, Span>;

Lines LinesWithManyPoints(std::span<const std::int32_t> along, std::span<const std::int32_t> across,
                          const std::vector<bool>& eligible) {
    // Points read twice count once.
    std::map<std::int32_t, std::set<std::int32_t>> pointsOnLine;
    for (std::size_t i = 0; i < along.size(); ++i) {
        if (eligible[i]) pointsOnLine[across[i]].insert(along[i]);
    }
    Lines lines;
    for (std::size_t i = 0; i < along.size(); ++i) {
        if (!eligible[i] || pointsOnLine[across[i]].size() < MinPointsPerStrip) continue;
        auto [it, added] = lines.try_emplace(across[i], Span{along[i], along[i] + 1});
        if (!added) {
            it->second.from = std::min(it->second.from, along[i]);
            it->second.to = std::max(it->second.to, along[i] + 1);
        }
    }
    return lines;
}

bool InLine(const Lines& lines, std::int32_t line, std::int32_t at) {
    const auto it = lines.find(line);
    return it != lines.end() && at >= it->second.from && at < it->second.to;
}

}  // namespace

ScreenReadPlan PlanScreenRead(std::span<const std::int32_t> xs, std::span<const std::int32_t> ys,
                              const WindowRect& screen) {
    const std::size_t count = xs.size();
    std::vector<bool> left(count);
    for (std::size_t i = 0; i < count; ++i) left[i] = OnScreen(screen, xs[i], ys[i]);

    const Lines rows = LinesWithManyPoints(xs, ys, left);
    for (std::size_t i = 0; i < count; ++i) left[i] = left[i] && !InLine(rows, ys[i], xs[i]);
    const Lines columns = LinesWithManyPoints(ys, xs, left);
    for (std::size_t i = 0; i < count; ++i) {
        left[i] = left[i] && !InLine(columns, xs[i], ys[i]);
    }
    WindowRect box{screen.right, screen.bottom, screen.left, screen.top};
    bool anyLeft = false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!left[i]) continue;
        anyLeft = true;
        box = {std::min(box.left, xs[i]), std::min(box.top, ys[i]), std::max(box.right, xs[i] + 1),
               std::max(box.bottom, ys[i] + 1)};
    }

    // Rows stacked from the top of the buffer, columns side by side below them, and the
    // rectangle of the other points below those.
    ScreenReadPlan plan;
    std::int32_t y = 0;
    std::map<std::int32_t, std::int32_t> rowAt;
    for (const auto& [row, span] : rows) {
        plan.pieces.push_back({{span.from, row, span.to, row + 1}, 0, y});
        rowAt[row] = y++;
        plan.bufferWidth = std::max(plan.bufferWidth, span.to - span.from);
    }
    std::int32_t x = 0;
    std::int32_t columnsHeight = 0;
    std::map<std::int32_t, std::int32_t> columnAt;
    for (const auto& [column, span] : columns) {
        plan.pieces.push_back({{column, span.from, column + 1, span.to}, x, y});
        columnAt[column] = x++;
        columnsHeight = std::max(columnsHeight, span.to - span.from);
    }
    plan.bufferWidth = std::max(plan.bufferWidth, x);
    const std::int32_t boxY = y + columnsHeight;
    plan.bufferHeight = boxY;
    if (anyLeft) {
        plan.pieces.push_back({box, 0, boxY});
        plan.bufferWidth = std::max(plan.bufferWidth, box.right - box.left);
        plan.bufferHeight += box.bottom - box.top;
    }
    plan.rowPieces = rows.size();
    plan.recheckY = plan.bufferHeight;
    plan.bufferHeight += static_cast<std::int32_t>(rows.size());

    const auto index = [&plan](std::int32_t bufferX, std::int32_t bufferY) {
        return static_cast<std::int64_t>(bufferY) * plan.bufferWidth + bufferX;
    };
    plan.pointIndex.assign(count, -1);
    for (std::size_t i = 0; i < count; ++i) {
        if (!OnScreen(screen, xs[i], ys[i])) continue;
        if (InLine(rows, ys[i], xs[i])) {
            plan.pointIndex[i] = index(xs[i] - rows.at(ys[i]).from, rowAt[ys[i]]);
        } else if (InLine(columns, xs[i], ys[i])) {
            plan.pointIndex[i] = index(columnAt[xs[i]], y + ys[i] - columns.at(xs[i]).from);
        } else {
            plan.pointIndex[i] = index(xs[i] - box.left, boxY + ys[i] - box.top);
        }
    }
    return plan;
}
