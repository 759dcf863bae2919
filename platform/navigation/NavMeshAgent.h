#pragma once
// An agent that walks its object along the corners of a mesh path: it accelerates up to
// its speed, brakes towards the end and stops within its stopping distance. A new
// destination is planned at the agent's next update (until then the path is pending).
// No crowd avoidance and no off-mesh links.
#include "platform/navigation/NavMesh.h"

class NavMeshAgent : public Behaviour {
 public:
  float speed = 3.5f;
  float acceleration = 8;
  float stoppingDistance = 0;
  bool autoBraking = true;
  bool updatePosition = true;  // the object follows the agent
  bool isStopped = false;

  // False (and an error logged) for an agent that is disabled or not on the mesh.
  bool SetDestination(Vector3 target);
  void ResetPath();

  bool isOnNavMesh();
  bool pathPending() const { return pathPending_; }
  bool hasPath() const { return hasPath_; }
  NavMeshPathStatus pathStatus() const { return path_.status; }
  // Along the rest of the path; infinite while a path is pending.
  float remainingDistance() const;
  // The corners still ahead, starting at the agent's own position.
  NavMeshPath path() const;
  Vector3 velocity() const { return velocity_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool Place();
  void Plan();
  void Move(float dt);

  bool placed_ = false;
  bool pathPending_ = false;
  bool hasPath_ = false;
  Vector3 position_;
  Vector3 destination_;
  Vector3 velocity_;
  float currentSpeed_ = 0;
  NavMeshPath path_;
  size_t nextCorner_ = 0;
};
