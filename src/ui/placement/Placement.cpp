#include "ui/placement/Placement.h"

#include <algorithm>

namespace {

// One axis: the frame's start and the client's length, given the frame's margins before and after.
std::pair<int, int> PlaceAxis(int start, int client, int before, int after, int availableStart, int availableLength)
{
    const int frame = before + client + after;
    if (frame > availableLength) // too long even at the start: shrink the client to fill the length
        return {availableStart, std::max(0, availableLength - before - after)};
    const int end = availableStart + availableLength;
    return {std::max(availableStart, std::min(start, end - frame)), client};
}

} // namespace

TFramePlacement PlaceFrame(QPoint designedTopLeft, QSize designedClient, const QMargins& margins, const QRect& available)
{
    const auto [x, width] = PlaceAxis(designedTopLeft.x(), designedClient.width(), margins.left(), margins.right(),
                                      available.x(), available.width());
    const auto [y, height] = PlaceAxis(designedTopLeft.y(), designedClient.height(), margins.top(), margins.bottom(),
                                       available.y(), available.height());
    return {QPoint(x, y), QSize(width, height)};
}
