// The README's first steps, walked in the program's own start-up on Xvfb: licence, the
// administrator's first password, login, the recorder simulator added by address from the
// Add-Device window, and its channel dragged from the resource panel into the layout with the
// display's own pointer, until the tile shows live pictures.
#include "FirstStepsWalk.h"

#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

using namespace Vantora::Test::Walk;
namespace Setup = Vantora::Test::RecorderSimSetup;

namespace {

TEST(FirstSteps, FromTheFirstStartToLiveVideoOfTheRecorderDraggedIntoTheLayout) {
    VANTORA_REQUIRE_PROGRAM("xdotool", "xdotool");
    Vantora::Test::RecorderSimProcess recorder;
    Vantora::Test::TempDir dir;
    std::string error;
    ASSERT_TRUE(Setup::StartRecorder(recorder, dir, Setup::Options{}, error)) << error;

    FirstStepsState state;
    std::vector<Step> steps = firstSteps(recorder, state, QStringLiteral("first-steps"));
    steps.push_back({"close", [] { return true; }, [] { QMetaObject::invokeMethod(find("closeButton"), "clicked"); }});
    const int exitCode = run(steps, "VantoraViewerFirstStepsTests", std::chrono::seconds(240));

    expectCleanEnd(exitCode, steps);
}

} // namespace
