#include "platform/sound/device_plan.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

constexpr Micros kRest = 2'000'000;
constexpr Micros kPausedAt = 10'000'000;

struct PlanCase {
  std::string name;
  DeviceFacts facts;
  Micros now;
  DeviceStep step;
  std::optional<Micros> wakeAt;
};

class DevicePlanTest : public testing::TestWithParam<PlanCase> {};

TEST_P(DevicePlanTest, TakesTheStepTheFactsCallFor) {
  const PlanCase& c = GetParam();
  const DevicePlan plan = PlanDevice(c.facts, c.now, kRest);
  EXPECT_EQ(plan.step, c.step);
  EXPECT_EQ(plan.wakeAt, c.wakeAt);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, DevicePlanTest,
    testing::Values(
        // Playing or paused briefly: the device stays open; once paused, the
        // thread looks again when the silence has lasted the rest time.
        PlanCase{"Playing",
                 {.open = true, .paused = false},
                 kPausedAt + 3 * kRest,
                 DeviceStep::kWait,
                 std::nullopt},
        PlanCase{"SilentJustShort",
                 {.open = true, .pausedAt = kPausedAt},
                 kPausedAt + kRest - 1,
                 DeviceStep::kWait,
                 kPausedAt + kRest},
        PlanCase{"SilentLongEnough",
                 {.open = true, .pausedAt = kPausedAt},
                 kPausedAt + kRest,
                 DeviceStep::kClose,
                 std::nullopt},
        // Resting: a tone that waits opens the device, nothing else does.
        PlanCase{"Resting",
                 {.open = false, .pausedAt = kPausedAt},
                 kPausedAt + 9 * kRest,
                 DeviceStep::kWait,
                 std::nullopt},
        PlanCase{"ToneWaiting", {.toneWaiting = true}, kPausedAt, DeviceStep::kOpen, std::nullopt},
        // Released: whatever is open is closed, even while it plays, and a
        // tone that waits opens nothing.
        PlanCase{"ReleasedWhilePlaying",
                 {.released = true, .open = true, .paused = false},
                 kPausedAt,
                 DeviceStep::kClose,
                 std::nullopt},
        PlanCase{"ReleasedWhileResting",
                 {.released = true, .toneWaiting = true},
                 kPausedAt,
                 DeviceStep::kEnd,
                 std::nullopt}),
    [](const testing::TestParamInfo<PlanCase>& info) { return info.param.name; });

}  // namespace
