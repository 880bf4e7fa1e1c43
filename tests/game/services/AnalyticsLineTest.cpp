// A report's line is valid JSON whatever its text holds, and one too long for
// its buffer is refused whole rather than cut.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "game/services/AnalyticsLine.h"

namespace stackshot::test {
namespace {

TEST(AnalyticsLineTest, TextOfAnyCharactersReadsBackAsWritten) {
    const std::string tricky = std::string("quote \" back \\ tab \t nl \n bell \x07 end");
    AnalyticsLine line;
    line.Add("kind", tricky).Add("level", -42L).Add("k\"ey", "v");
    ASSERT_TRUE(line.ok());
    const auto parsed = nlohmann::json::parse(line.Text());
    EXPECT_EQ(parsed.at("kind"), tricky);
    EXPECT_EQ(parsed.at("level"), -42);
    EXPECT_EQ(parsed.at("k\"ey"), "v");
    EXPECT_EQ(parsed.size(), 3u);
}

TEST(AnalyticsLineTest, ALineThatDoesNotFitIsRefusedWhole) {
    AnalyticsLine line;
    const std::string big(AnalyticsLine::kCapacity - 8, 'x');
    line.Add("a", big);
    EXPECT_TRUE(line.ok()) << "it fits";
    line.Add("b", "more than the rest");
    EXPECT_FALSE(line.ok());
    EXPECT_TRUE(line.Text().empty());
}

}  // namespace
}  // namespace stackshot::test
