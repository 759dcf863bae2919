// Small engine pieces: smoothed following, points in the unit sphere, the device clock
// and events that can be left again.
#include <gtest/gtest.h>

#include "platform/engine/Device.h"
#include "platform/engine/Event.h"
#include "platform/engine/Random.h"
#include "tests/support/EngineFixture.h"

namespace {

TEST(SmoothDamp, ClosesOnTheTargetWithoutOvershootingAndStopsOnIt) {
  Vector3 at, velocity;
  const Vector3 target(10, 0, -5);
  float last = Vector3::Distance(at, target);
  for (int i = 0; i < 60; ++i) {
    // The velocity is carried from one call to the next, so it has to live outside the loop.
    at = Vector3::SmoothDamp(at, target, velocity, 0.1f, 1.0f / 60);
    float now = Vector3::Distance(at, target);
    EXPECT_LE(now, last + 1e-5f);
    // The dot product measures progress along the line to the target. The target's own value is
    // 100 + 25 = 125, so anything clearly above that has gone past it.
    EXPECT_LE(Vector3::Dot(at - Vector3(), target), Vector3::Dot(target, target) + 1e-3f);
    last = now;
  }
  EXPECT_LT(last, 0.01f);
  // A zero smoothing time is taken as a tiny one, never a division by zero.
  Vector3 v;
  EXPECT_NEAR(Vector3::SmoothDamp({0, 0, 0}, {1, 0, 0}, v, 0, 1.0f / 60).x, 1, 1e-3f);
}

class EngineBits : public EngineTest {};

TEST_F(EngineBits, PointsInTheUnitSphereStayInsideAndSpreadOverIt) {
  Boot();
  Vector3 sum;
  for (int i = 0; i < 2000; ++i) {
    Vector3 p = Random::insideUnitSphere();
    ASSERT_LE(p.magnitude(), 1.0f);
    sum += p;
  }
  // Points spread evenly around the centre cancel out, so their mean lies near zero. Points that
  // favour one side would pull it away.
  EXPECT_LT((sum / 2000).magnitude(), 0.05f);
}

TEST_F(EngineBits, TheDeviceClockRunsWithUnscaledTimeAndCanBeSet) {
  Boot();
  double start = DeviceClock::Now();
  // At half speed two real seconds are one scaled second, so a clock that followed scaled time
  // would show 1 here instead of 2.
  Time::SetTimeScale(0.5f);
  Seconds(2);
  EXPECT_NEAR(DeviceClock::Now() - start, 2, 0.02);
  DeviceClock::Set(1000);
  EXPECT_DOUBLE_EQ(DeviceClock::Now(), 1000);
  Seconds(1);
  EXPECT_NEAR(DeviceClock::Now(), 1001, 0.02);
}

TEST_F(EngineBits, TheTargetFrameRateStartsAtAPhonesThirty) {
  Boot();
  EXPECT_EQ(Application::targetFrameRate(), 30);
}

TEST(EventSubscriptions, LeaveOnlyTheirOwnHandlerEvenDuringARaise) {
  Event<int> event;
  int a = 0, b = 0;
  int idA = event.Subscribe([&](int v) { a += v; });
  // The first raise runs both handlers and removes the first one on the way, giving a = 1 and b =
  // 1. The second raise reaches this handler alone, so b ends at 2, and removing the same id again
  // changes nothing.
  event.Subscribe([&](int v) {
    b += v;
    event.Unsubscribe(idA);
  });
  event.Invoke(1);
  event.Invoke(1);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(event.listenerCount(), 1);
  event.Unsubscribe(12345);  // unknown: nothing happens
  EXPECT_EQ(event.listenerCount(), 1);
}
}  // namespace
