#include "platform/sound/device_plan.h"

DevicePlan PlanDevice(const DeviceFacts& facts, Micros now, Micros restAfter) {
  if (facts.released) return {facts.open ? DeviceStep::kClose : DeviceStep::kEnd, std::nullopt};
  if (!facts.open) return {facts.toneWaiting ? DeviceStep::kOpen : DeviceStep::kWait, std::nullopt};
  if (!facts.paused) return {DeviceStep::kWait, std::nullopt};
  const Micros restAt = facts.pausedAt + restAfter;
  if (now >= restAt) return {DeviceStep::kClose, std::nullopt};
  return {DeviceStep::kWait, restAt};
}
