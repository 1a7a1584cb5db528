#include "engine/display/render/damage.h"

#include <gtest/gtest.h>

#include <random>

namespace engine {
namespace {

constexpr int CELL = Surface::CELL_SIZE;

/// A piece of a list at a place, as the placer leaves it.
Item piece(std::uint64_t look, const PixelRect& bounds) {
    Item item = boxItem({0, 0, 1, 1});
    item.look = look;
    item.extent = item.bounds = bounds;
    return item;
}

bool covers(const std::vector<PixelRect>& areas, int x, int y) {
    return std::any_of(areas.begin(), areas.end(), [&](const PixelRect& area) {
        return area.intersection({x, y, 1, 1}) == PixelRect{x, y, 1, 1};
    });
}

// Many things move, appear and go at once, close together and far apart. The areas must hold every pixel that they
// left or reached, in whole cells, and be so few that no two of them would be cheaper as one.
TEST(Damage, GivesFewAreasThatHoldAllThatChanged) {
    std::mt19937 dice(3);
    const auto somewhere = [&] {
        const int x = int(dice() % 1300), y = int(dice() % 1000);
        return PixelRect{x, y, int(dice() % 120) + 1, int(dice() % 120) + 1};
    };
    std::vector<std::pair<std::uint64_t, PixelRect>> pieces;
    for (std::uint64_t look = 1; look <= 150; ++look) pieces.emplace_back(look, somewhere());
    DamageTracker tracker;
    for (int frame = 0; frame < 40; ++frame) {
        const auto before = pieces;
        for (auto& [look, bounds] : pieces) {
            const int chance = int(dice() % 10);
            if (chance == 0) bounds = somewhere();                                             // a jump
            if (chance == 1) bounds = bounds.moved(int(dice() % 7) - 3, int(dice() % 7) - 3);  // a step
            if (chance == 2) look += 1000;                                                     // a new pose
        }
        Item root;
        for (const auto& [look, bounds] : pieces) root.children.push_back(piece(look, bounds));
        const std::vector<PixelRect> areas = tracker.compare(root);
        if (frame == 0) continue;

        for (std::size_t i = 0; i < areas.size(); ++i) {
            const PixelRect& area = areas[i];
            ASSERT_TRUE(area.x % CELL == 0 && area.y % CELL == 0 && area.width % CELL == 0 && area.height % CELL == 0);
            for (std::size_t j = 0; j < i; ++j)
                ASSERT_GT(area.united(areas[j]).area(), area.area() + areas[j].area() + 32 * 32)
                    << "areas " << j << " and " << i << " of frame " << frame;
        }
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i] == before[i]) continue;
            // The areas are of whole cells, so a pixel in each cell that the piece touches will do.
            for (const PixelRect& moved : {before[i].second, pieces[i].second})
                for (int y = moved.y; y < moved.bottom(); y = (y / CELL + 1) * CELL)
                    for (int x = moved.x; x < moved.right(); x = (x / CELL + 1) * CELL)
                        ASSERT_TRUE(covers(areas, x, y)) << x << ", " << y << " in frame " << frame;
        }
    }
}

}  // namespace
}  // namespace engine
