/*
 * Rotation and smoothing maths behind the value types. Rotations are built from axis and angle,
 * Euler degrees or a view direction, and compared, blended and read back on the assumption that
 * they have unit length. Both SmoothDamp forms share one decay function and keep their motion in
 * the caller's velocity, which must be passed back on the next step. Angles go in and come out in
 * degrees.
 */
#include "platform/engine/Math.h"

#include <algorithm>

// A quaternion holds the half angle: 90 degrees about up gives roughly (0, 0.707, 0, 0.707).
Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.normalized();
  float half = degrees * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  return AngleAxis(yDeg, Vector3::up()) * AngleAxis(xDeg, Vector3::right()) * AngleAxis(zDeg, Vector3::forward());
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.normalized();
  // A zero direction has no facing, so it gives no rotation.
  if (f.sqrMagnitude() < 1e-10f) return identity();
  Vector3 r = Vector3::Cross(up, f).normalized();
  // When up is parallel to f their cross product vanishes, so the world's forward axis stands in.
  // Looking straight up then gives r = (-1, 0, 0) and u = (0, 0, 1).
  if (r.sqrMagnitude() < 1e-10f) r = Vector3::Cross(Vector3::forward(), f).normalized();
  Vector3 u = Vector3::Cross(f, r);
  // Rotation matrix with columns r, u, f to quaternion.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch divides by a value built from the largest usable diagonal term, which keeps s well
  // away from zero. A half turn about y has trace -1 and m11 = 1, so the third branch runs with s
  // = 4 and y = 1.
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q;
}

// q and -q are the same rotation, so a dot product near either 1 or -1 counts as equal. The
// tolerance lets through a difference of about 0.16 degrees.
bool Quaternion::operator==(Quaternion o) const {
  float dot = x * o.x + y * o.y + z * o.z + w * o.w;
  return dot > 1.0f - 1e-6f || dot < -1.0f + 1e-6f;
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  float dot = std::min(std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w), 1.0f);
  return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // Negating b keeps its rotation but makes the blend take the shorter way round.
  if (dot < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    dot = -dot;
  }
  float wa, wb;
  // Nearly equal rotations would divide by a sine close to zero, so they blend linearly; the
  // normalisation at the end restores unit length.
  if (dot > 0.9995f) {
    wa = 1 - t;
    wb = t;
  } else {
    float theta = std::acos(dot);
    float s = std::sin(theta);
    wa = std::sin((1 - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  Quaternion q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
  float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  return {q.x / n, q.y / n, q.z / n, q.w / n};
}

Vector3 Quaternion::eulerAngles() const {
  // Inverse of Euler(): y (yaw), x (pitch), z (roll).
  float sinX = 2 * (w * x - y * z);
  // Rounding can push sinX just past 1, where asin gives NaN, so the pitch is pinned to 90 degrees
  // with the sign of sinX.
  float pitch = std::fabs(sinX) >= 1 ? std::copysign(Mathf::PI / 2, sinX) : std::asin(sinX);
  float yaw = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y));
  float roll = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z));
  auto wrap = [](float deg) { return deg < 0 ? deg + 360.0f : deg; };
  return {wrap(pitch * Mathf::Rad2Deg), wrap(yaw * Mathf::Rad2Deg), wrap(roll * Mathf::Rad2Deg)};
}

namespace {
// The critically damped spring's decay over one step, shared by the float and vector forms.
float SmoothDampDecay(float& smoothTime, float deltaTime, float& omega) {
  // The lower limit keeps omega finite for a zero or negative smoothTime.
  smoothTime = std::fmax(0.0001f, smoothTime);
  omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Approximates exp(-x). With smoothTime 0.5 and deltaTime 0.1, omega is 4, x is 0.4 and the
  // decay is about 0.67.
  return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}
}  // namespace

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
  float omega = 0;
  float decay = SmoothDampDecay(smoothTime, deltaTime, omega);
  Vector3 change = current - target;
  Vector3 temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * decay;
  Vector3 result = target + (change + temp) * decay;
  // Past the target: stop on it.
  if (Vector3::Dot(target - current, result - target) > 0) {
    result = target;
    velocity = Vector3::zero();
  }
  return result;
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  float omega = 0;
  float decay = SmoothDampDecay(smoothTime, deltaTime, omega);
  float change = current - target;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never past the target.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = 0;
  }
  return result;
}

// The sign tells which side of the axis the turn lies on: from forward to right about up is +90,
// the reverse -90.
float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  float angle = Angle(from, to);
  return Dot(axis, Cross(from, to)) < 0 ? -angle : angle;
}

float Vector3::Angle(Vector3 a, Vector3 b) {
  float denominator = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
  if (denominator < 1e-15f) return 0;
  // Rounding can take the cosine slightly outside -1 to 1, where acos would return NaN.
  return std::acos(Mathf::Clamp(Dot(a, b) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}
