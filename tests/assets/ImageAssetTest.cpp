// Tilesets and backgrounds: every tile id drawn, repeating terrain joining without a seam, and
// backgrounds that wrap sideways.
#include <gtest/gtest.h>

#include <cstdlib>

#include "AssetFiles.h"

using asset_test::LoadJson;
using asset_test::LoadRgba;
using asset_test::PixelAt;

namespace {

// Side of one tile in pixels. A sheet is 12 by 7 cells, so 672 by 392 pixels.
constexpr int kCell = 56;

// Filled by position in Load, so the order of the members matters. The surface is uniquely owned,
// which makes a Tileset movable but not copyable.
struct Tileset {
    std::string name;
    nlohmann::json doc;
    asset_test::Surface image;
};

// The document is read first because it names the image. A failed image load is recorded here but
// still returns, with a null image, so callers assert on it before touching pixels.
Tileset Load(const std::string& name) {
    Tileset t{name, LoadJson("assets/tilesets/" + name + ".json"), nullptr};
    std::string error;
    t.image = LoadRgba("assets/tilesets/" + t.doc["image"].get<std::string>(), error);
    EXPECT_TRUE(t.image) << error;
    return t;
}

// Finds the cell by tile name. Ids count from 1 along the rows: id 14 gives n = 13, column 1, row
// 1, origin (56, 56). An unknown name records a failure and yields the first cell, so the caller
// can go on.
SDL_Point CellOrigin(const Tileset& t, const std::string& tile) {
    for (const auto& [id, name] : t.doc["tiles"].items()) {
        if (name == tile) {
            const int n = std::stoi(id) - 1;
            return {(n % 12) * kCell, (n / 12) * kCell};
        }
    }
    ADD_FAILURE() << t.name << " has no tile " << tile;
    return {0, 0};
}

class TilesetTest : public ::testing::TestWithParam<const char*> {};

TEST_P(TilesetTest, DrawsEveryIdUnderItsSharedName) {
    const auto t = Load(GetParam());
    ASSERT_TRUE(t.image);
    EXPECT_EQ(t.image->w, 12 * kCell);
    EXPECT_EQ(t.image->h, 7 * kCell);
    const auto ids = LoadJson("assets/tilesets/tile_ids.json");
    for (int n = 1; n <= 84; ++n) {
        const auto key = std::to_string(n);
        // An id is looked up under terrain first, then under objects. These documents are const,
        // and operator[] on const json requires the key to exist.
        const auto expected =
            ids["terrain"].contains(key) ? ids["terrain"][key] : ids["objects"][key];
        EXPECT_EQ(t.doc["tiles"][key], expected) << "id " << n;
        int opaque = 0;
        // Id 84, the last, starts at x 616 and y 336.
        const int x0 = ((n - 1) % 12) * kCell, y0 = ((n - 1) / 12) * kCell;
        for (int y = y0; y < y0 + kCell; ++y)
            for (int x = x0; x < x0 + kCell; ++x)
                opaque += (PixelAt(t.image.get(), x, y) >> 24) > 0;
        // More than 40 of the cell's 3136 pixels must have some alpha, so a few stray pixels do
        // not count as a drawing.
        EXPECT_GT(opaque, 40) << "id " << n << " (" << expected << ") is not drawn";
    }
}

TEST_P(TilesetTest, RepeatingTerrainJoinsWithoutSeam) {
    const auto t = Load(GetParam());
    ASSERT_TRUE(t.image);
    const auto& seams = t.doc["seams"];
    ASSERT_GT(seams["horizontal"].size() + seams["vertical"].size(), 40u);
    // The right column of the first tile must equal the left column of the second in all four
    // channels. ASSERT stops at the first differing row instead of reporting up to 56.
    for (const auto& pair : seams["horizontal"]) {
        const auto a = CellOrigin(t, pair[0]), b = CellOrigin(t, pair[1]);
        for (int y = 0; y < kCell; ++y)
            ASSERT_EQ(PixelAt(t.image.get(), a.x + kCell - 1, a.y + y),
                      PixelAt(t.image.get(), b.x, b.y + y))
                << pair[0] << " | " << pair[1] << " at row " << y;
    }
    // The same for stacked tiles: bottom row of the first against top row of the second.
    for (const auto& pair : seams["vertical"]) {
        const auto a = CellOrigin(t, pair[0]), b = CellOrigin(t, pair[1]);
        for (int x = 0; x < kCell; ++x)
            ASSERT_EQ(PixelAt(t.image.get(), a.x + x, a.y + kCell - 1),
                      PixelAt(t.image.get(), b.x + x, b.y))
                << pair[0] << " / " << pair[1] << " at column " << x;
    }
}

// Sums the absolute differences of the four channels over the full height. At 720 rows the most it
// can reach is 734,400, well inside an int.
int ColumnDifference(const SDL_Surface* s, int a, int b) {
    int total = 0;
    for (int y = 0; y < s->h; ++y) {
        const Uint32 p = PixelAt(s, a, y), q = PixelAt(s, b, y);
        for (int shift = 0; shift < 32; shift += 8)
            total += std::abs(static_cast<int>((p >> shift) & 255) -
                              static_cast<int>((q >> shift) & 255));
    }
    return total;
}

// The wrap from the last column to the first must look like any other step between columns.
TEST_P(TilesetTest, BackgroundsWrapSideways) {
    const auto t = Load(GetParam());
    for (const auto& file : t.doc["backgrounds"]) {
        std::string error;
        const auto bg = LoadRgba("assets/tilesets/" + file.get<std::string>(), error);
        ASSERT_TRUE(bg) << error;
        EXPECT_GE(bg->w, 1024);
        EXPECT_EQ(bg->h, 720);
        int steepest = 0;
        // The steepest step inside the picture sets the limit: with steps of 900, 1200 and 700,
        // the wrap may differ by up to 1200.
        for (int x = 1; x < bg->w; ++x)
            steepest = std::max(steepest, ColumnDifference(bg.get(), x - 1, x));
        EXPECT_LE(ColumnDifference(bg.get(), bg->w - 1, 0), steepest) << file;
    }
    EXPECT_TRUE(std::filesystem::exists(asset_test::RepoPath(t.doc["musicFile"])));
}

// Runs each TilesetTest once per name; the name is also the file stem that Load uses.
INSTANTIATE_TEST_SUITE_P(Both, TilesetTest, ::testing::Values("overworld", "underground"));

}  // namespace
