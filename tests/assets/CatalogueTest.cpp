// The catalogue is the contract between the art and the code: everything it names must exist,
// load, and be laid out the way the renderer expects.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "AssetFiles.h"

using asset_test::LoadJson;
using asset_test::LoadRgba;
using nlohmann::json;

namespace {

// Holds the parsed catalogue and the atlas documents it lists as static members, so they are read
// from disk once for the suite and shared by its tests.
class CatalogueTest : public ::testing::Test {
protected:
    // An atlas is stored under its catalogue key, the same word that stands before the slash in
    // references such as "player/...".
    static void SetUpTestSuite() {
        catalogue = LoadJson("assets/catalogue.json");
        for (const auto& [name, path] : catalogue["atlases"].items())
            atlases[name] = LoadJson(path);
    }
    // True when the atlas has a frame or an animation of that name. An unknown atlas gives false,
    // and so does a missing section: operator[] on a mutable json adds a null member, and
    // contains() is false on null.
    static bool Names(const std::string& atlas, const std::string& name) {
        auto it = atlases.find(atlas);
        if (it == atlases.end()) return false;
        return it->second["frames"].contains(name) || it->second["animations"].contains(name);
    }
    static inline json catalogue;
    static inline std::map<std::string, json> atlases;
};

// Flattens the catalogue to its string values and checks two kinds: file paths under "assets/" and
// "atlas/name" pairs. Other strings are passed over.
TEST_F(CatalogueTest, EveryReferenceResolves) {
    std::vector<std::string> refs;
    asset_test::CollectStrings(catalogue, refs);
    int checked = 0;
    for (const auto& ref : refs) {
        // rfind limited to position 0 matches only at the start, so it is a plain prefix test.
        if (ref.rfind("assets/", 0) == 0) {
            EXPECT_TRUE(std::filesystem::exists(asset_test::RepoPath(ref))) << ref;
            ++checked;
            continue;
        }
        const auto slash = ref.find('/');
        if (slash == std::string::npos || ref.find('{') != std::string::npos) continue;
        const auto atlas = ref.substr(0, slash);
        // A prefix that is no atlas key counts as ordinary text containing a slash, not as a
        // broken reference.
        if (!atlases.count(atlas)) continue;
        EXPECT_TRUE(Names(atlas, ref.substr(slash + 1))) << ref;
        ++checked;
    }
    // Without this floor the test would pass if the collection or the filters above let nothing
    // through.
    EXPECT_GT(checked, 150);
}

// Frame names are built from the catalogue's own lists: id 1, set "a" and part "head" would need
// the frame "skin1_a_head". The rig must know the same part names.
TEST_F(CatalogueTest, EverySkinHasBothSetsOfSixParts) {
    const auto& player = catalogue["player"];
    ASSERT_GE(player["skins"].size(), 6u);
    for (const auto& skin : player["skins"]) {
        for (const auto& set : player["sets"]) {
            for (const auto& part : player["parts"]) {
                const std::string frame = "skin" + std::to_string(skin["id"].get<int>()) + "_" +
                                          set.get<std::string>() + "_" + part.get<std::string>();
                EXPECT_TRUE(Names("player", frame)) << frame;
            }
        }
    }
    const auto rig = LoadJson(player["rig"]);
    for (const auto& part : player["parts"])
        EXPECT_TRUE(rig["parts"].contains(part)) << part;
    for (const char* state : {"NORMAL", "BIG", "SPECIAL"})
        EXPECT_TRUE(rig["states"].contains(state));
}

// Colour "red" with state "down" would need both "button_red_down" and "button_round_red_down".
TEST_F(CatalogueTest, EveryButtonColourHasEveryState) {
    const auto& buttons = catalogue["ui"]["buttons"];
    for (const auto& colour : buttons["colours"]) {
        for (const auto& state : buttons["states"]) {
            for (const char* kind : {"button_", "button_round_"}) {
                const auto frame =
                    kind + colour.get<std::string>() + "_" + state.get<std::string>();
                EXPECT_TRUE(Names("ui", frame)) << frame;
            }
        }
    }
}

// Frames inside the image, not empty, with 2 px of clear space around them so linear sampling
// never picks up a neighbour; pivots normalised; nine-slice borders that fit their frame.
TEST_F(CatalogueTest, AtlasFramesAreSoundlyLaidOut) {
    for (const auto& [name, doc] : atlases) {
        SCOPED_TRACE(name);
        std::string error;
        // The image is named relative to its atlas document, so the document's folder is kept up
        // to and including the last slash. With no slash, npos + 1 wraps to 0 and the folder is
        // empty.
        const auto dir = catalogue["atlases"][name].get<std::string>();
        const auto image =
            LoadRgba(dir.substr(0, dir.rfind('/') + 1) + doc["image"].get<std::string>(), error);
        ASSERT_TRUE(image) << error;
        EXPECT_EQ(doc["pixelsPerUnit"], 100);
        std::vector<SDL_Rect> rects;
        for (const auto& [frame, f] : doc["frames"].items()) {
            const SDL_Rect r{f["x"], f["y"], f["w"], f["h"]};
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= image->w && r.y + r.h <= image->h)
                << frame;
            EXPECT_TRUE(f["pivotX"] >= 0.0 && f["pivotX"] <= 1.0 && f["pivotY"] >= 0.0 &&
                        f["pivotY"] <= 1.0)
                << frame;
            // Entries 0 and 2 share the width, 1 and 3 the height. The strict comparison leaves at
            // least one pixel of centre: borders of 10 and 10 need a width of 21 or more.
            if (f.contains("border")) {
                const auto& b = f["border"];
                EXPECT_TRUE(b[0].get<int>() + b[2].get<int>() < r.w &&
                            b[1].get<int>() + b[3].get<int>() < r.h)
                    << frame;
            }
            // Alpha is the top byte; one pixel that is not fully transparent is enough and ends
            // both loops. The image bounds matter because a frame past the right or bottom edge
            // has only been reported above, not skipped.
            bool drawn = false;
            for (int y = r.y; y < r.y + r.h && !drawn && y < image->h; ++y)
                for (int x = r.x; x < r.x + r.w && !drawn && x < image->w; ++x)
                    drawn = (asset_test::PixelAt(image.get(), x, y) >> 24) != 0;
            EXPECT_TRUE(drawn) << frame << " is empty";
            rects.push_back({r.x - 2, r.y - 2, r.w + 4, r.h + 4});
        }
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                // Takes the 2 px margin off one of the pair again, so the gap needed is 2 px and
                // not 4. A frame covering x 0 to 9 allows a neighbour at 12, whose grown box
                // starts at 10, but not at 11.
                SDL_Rect a{rects[i].x + 2, rects[i].y + 2, rects[i].w - 4, rects[i].h - 4};
                EXPECT_FALSE(SDL_HasIntersection(&a, &rects[j])) << "frames " << i << " and " << j;
            }
        for (const auto& [anim, a] : doc["animations"].items()) {
            EXPECT_GT(a["fps"].get<double>(), 0) << anim;
            for (const auto& frame : a["frames"])
                EXPECT_TRUE(doc["frames"].contains(frame)) << anim;
        }
    }
}

// A width above 100 px at size 32 shows that the font really produced glyphs. The folder of each
// font must also hold a file with LICENSE, in capitals, in its name.
TEST_F(CatalogueTest, FontsLoadAndDrawText) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    for (const auto& [role, path] : catalogue["fonts"].items()) {
        TTF_Font* font = TTF_OpenFont(asset_test::RepoPath(path).c_str(), 32);
        ASSERT_NE(font, nullptr) << role << ": " << TTF_GetError();
        SDL_Surface* text =
            TTF_RenderUTF8_Blended(font, "Mirelo's Quest x 99", SDL_Color{255, 255, 255, 255});
        ASSERT_NE(text, nullptr) << role;
        EXPECT_GT(text->w, 100) << role;
        SDL_FreeSurface(text);
        TTF_CloseFont(font);
        const auto dir = std::filesystem::path(asset_test::RepoPath(path)).parent_path();
        bool licence = false;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            licence = licence || e.path().filename().string().find("LICENSE") != std::string::npos;
        EXPECT_TRUE(licence) << "no licence beside " << path;
    }
    TTF_Quit();
}

}  // namespace
