/*
 * Flies an object by stepping a lone btRigidBody by hand, without a Bullet world. The existence of
 * body_ is what marks the object as in flight. Each fixed step writes the body's pose over the
 * object's, so a pose set from elsewhere in flight doesn't last.
 */
#include "platform/physics/rigidbody.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/core/time.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/bullet_private.h"

namespace Marbeck::Platform {
namespace {

constexpr Vec3 kGravity{0, -9.81f, 0};

}  // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::Release(float mass) {
  if (body_) return;
  const BoxCollider* collider = Get<BoxCollider>();
  btVector3 inertia;
  // Bullet takes half sizes. The shape serves only to work out the inertia, and without a collider
  // a unit cube stands in.
  btBoxShape(ToBullet(0.5f * (collider ? collider->Size() : kOne))).calculateLocalInertia(mass, inertia);
  body_ = std::make_unique<btRigidBody>(mass, nullptr, nullptr, inertia);
  body_->setCenterOfMassTransform(ToBullet(Object().Position(), Object().Rotation()));
  body_->setGravity(ToBullet(kGravity));
}

void Rigidbody::MakeKinematic() {
  body_.reset();
}

void Rigidbody::AddVelocity(Vec3 change) {
  // The mass cancels out: a change of 3 at mass 2 is an impulse of 6, which adds 3.
  if (body_) body_->applyCentralImpulse(ToBullet(change) * body_->getMass());
}

void Rigidbody::AddExplosionVelocity(float speed, Vec3 center, float radius, float upwardModifier) {
  if (!body_) return;
  const Vec3 arm = center - Object().Position();
  const float strength = speed * Clamp01(1 - glm::length(arm) / radius);
  // The impulse acts at the blast's side, but it turns the body only if the upward modifier tilts
  // it off the arm.
  body_->applyImpulse(ToBullet(Normalized(kUp * upwardModifier - arm) * strength) * body_->getMass(), ToBullet(arm));
}

void Rigidbody::OnFixedStep() {
  if (!body_) return;
  body_->applyGravity();
  body_->integrateVelocities(Time::kFixedStep);
  // Forces add up in Bullet, so without this gravity would grow with each step.
  body_->clearForces();
  btTransform pose;
  body_->predictIntegratedTransform(Time::kFixedStep, pose);
  body_->proceedToTransform(pose);
  Object().SetPosition(ToGlm(pose.getOrigin()));
  Object().SetRotation(ToGlm(pose.getRotation()));
}

}  // namespace Marbeck::Platform
