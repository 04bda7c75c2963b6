#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Timings.h"

using namespace engine;

namespace {

struct Line {
    std::string what;
    double ms;
};

// Runs `body` and returns the figures it printed, in order.
template <class Body>
std::vector<Line> Printed(Body body) {
    testing::internal::CaptureStdout();
    body();
    std::istringstream out(testing::internal::GetCapturedStdout());
    static const std::regex kLine(R"(^timings: (.+?) ([0-9.]+) ms$)");
    std::vector<Line> lines;
    for (std::string text; std::getline(out, text);) {
        std::smatch m;
        EXPECT_TRUE(std::regex_match(text, m, kLine)) << text;
        if (!m.empty()) lines.push_back({m[1], std::stod(m[2])});
    }
    return lines;
}

std::vector<std::string> Names(const std::vector<Line>& lines) {
    std::vector<std::string> names;
    for (const Line& line : lines)
        names.push_back(line.what);
    return names;
}

}  // namespace

// The steps of a figure come with its present, in the order first reached, each measured from
// the mark and none later than the figure itself; steps with no figure waiting say nothing.
TEST(TimingsTest, StepsOfAFigurePrintWithItsPresentInTheOrderReached) {
    Timings::Enable();
    auto startUp = Printed([] {
        Timings::Step("map built");  // no figure waits for it
        Timings::Presented();
    });
    EXPECT_EQ(Names(startUp), std::vector<std::string>{"start -> first present"});

    auto level = Printed([] {
        Timings::Mark("map open -> first level present");
        Timings::Step("map built");
        Timings::Step("world drawn");
        Timings::Step("map built");  // reached again on the way: the first time counts
        Timings::Presented();
    });
    ASSERT_EQ(Names(level),
              (std::vector<std::string>{"map open -> map built", "map open -> world drawn",
                                        "map open -> first level present"}));
    EXPECT_LE(level[0].ms, level[1].ms);
    EXPECT_LE(level[1].ms, level[2].ms);

    auto later = Printed([] {
        Timings::Step("world drawn");  // the figure is over
        Timings::Presented();
        Timings::Mark("map open -> first level present");
        Timings::Step("map built");
        // A map opened again before the present: the figure starts over, with no steps.
        Timings::Mark("map open -> first level present");
        Timings::Presented();
    });
    EXPECT_EQ(Names(later), std::vector<std::string>{"map open -> first level present"});
}

// A figure marked while another waits (a map opened while its scene is still being switched to)
// waits beside it: both end at the same present, each from its own mark, and the steps belong
// to the one marked last.
TEST(TimingsTest, AFigureMarkedWhileAnotherWaitsEndsWithIt) {
    Timings::Enable();
    Printed([] { Timings::Presented(); });  // the start-up figure is over
    auto both = Printed([] {
        Timings::Mark("scene switch -> first present");
        Timings::Step("world drawn");  // before the map was opened: the scene's step
        Timings::Mark("map open -> first level present");
        Timings::Step("map built");
        Timings::Presented();
    });
    ASSERT_EQ(Names(both),
              (std::vector<std::string>{"map open -> map built", "scene switch -> first present",
                                        "map open -> first level present"}));
    EXPECT_GE(both[1].ms, both[2].ms) << "the scene switch was marked first";
}
