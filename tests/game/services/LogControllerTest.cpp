/*
 * Runs the log controller under a capture and checks that its own line gets out before it switches
 * logging off, for errors as well as information.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "game/services/LogController.h"

namespace stackshot::test {
namespace {

TEST(ServicesLogController, WritesItsLineThenSilencesEveryLaterLine) {
    engine::LogCapture log;  // restores the switch when it ends
    RunLogController();
    engine::Log::Info("[TriggerEventRaiser]: TriggerEnter");
    engine::Log::Error("a later error");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Setting up logs");
    EXPECT_FALSE(engine::Log::Enabled());
}

}  // namespace
}  // namespace stackshot::test
