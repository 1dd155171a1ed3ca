/*
 * Runs particle effects on the runtime's clock and inspects the quads that a camera's draw list
 * collects from them. Positions, sizes, colours and counts follow from the settings in each
 * template, with a particle living one second where no life is given. Building a draw list is
 * separate from letting time pass, so effects can also be run without being looked at.
 */
#include "platform/render/particles/particle_system.h"

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "tests/platform/render/render_test.h"

namespace Marbeck {
namespace {

class ParticleSystemTest : public RenderTest {
 protected:
  std::vector<Quad> Seen() {
    const DrawList list(*camera_);
    // One effect kind is drawn in a test, so its quads share a batch. No batch at all means that
    // no particle is visible.
    EXPECT_LE(list.quadBatches().size(), 1u);
    return list.quadBatches().empty() ? std::vector<Quad>() : list.quadBatches().front().quads;
  }

 private:
  Camera* camera_ = Build(R"({"position": [0, 0, -100], "Camera": {"orthographic": true}})")->Get<Camera>();
};

TEST_F(ParticleSystemTest, AParticleFliesFallsAndChangesAtItsObjectsScale) {
  Build(R"({"scale": 10, "ParticleSystem": {"burst": 1, "life": 2, "direction": [1, 0, 0], "spread": 0, "speed": 3,
            "gravity": 4, "size": 2, "sizes": [1, 0], "colors": ["#ff0000", "#0000ff"]}})");
  RunSeconds(1);
  const std::vector<Quad> quads = Seen();
  ASSERT_EQ(quads.size(), 1u);
  // After one second the particle has flown 3 and fallen 4 / 2 = 2, both times the object's scale
  // of 10.
  EXPECT_THAT(quads[0].center, IsNear(Vec3(30, -20, 0), 0.05f));
  // Halfway through its life the size of 2 is down to 1, or 10 when scaled, and the quad stores
  // half of its width.
  EXPECT_THAT(quads[0].right, IsNear(Vec3(5, 0, 0), 0.05f));
  EXPECT_THAT(quads[0].color, IsNear(Vec3(0.5f, 0, 0.5f), 0.01f));
}

TEST_F(ParticleSystemTest, AParticleThatWouldFillAPerspectiveViewIsLeftOut) {
  Build(R"({"position": [0, 0, 50], "ParticleSystem": {"burst": 1, "size": 8}})");
  RunFrames(2);
  Camera& camera = *Build(R"({"Camera": {}})")->Get<Camera>();
  EXPECT_EQ(DrawList(camera).quadBatches().size(), 1u);
  // From 50 away the particle of size 8 is listed, but from 5 away it is larger than its distance
  // and is left out.
  camera.Object().SetPosition({0, 0, 45});
  EXPECT_TRUE(DrawList(camera).quadBatches().empty());
}

TEST_F(ParticleSystemTest, PlayAndStopReachTheEmittersBelow) {
  auto* effect = Build(R"({"ParticleSystem": {"playOnEnable": false}, "children": [
    {"ParticleSystem": {"playOnEnable": false, "loop": true, "rate": 20}}]})")
                     ->Get<ParticleSystem>();
  RunSeconds(1);
  EXPECT_FALSE(effect->IsPlaying());

  effect->Play();
  RunSeconds(5);
  // 20 a second that live for one second each settle at 20. Stopping ends the emission but lets
  // the living ones finish, so half a second later about 10 remain.
  EXPECT_NEAR(Seen().size(), 20, 1);
  effect->Stop();
  RunSeconds(0.5);
  EXPECT_NEAR(Seen().size(), 10, 1);
  // The root itself emits nothing here. It counts as playing as long as an emitter below it has
  // living particles.
  EXPECT_TRUE(effect->IsPlaying());
  RunSeconds(0.6);
  EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(ParticleSystemTest, ATrailIsLeftEvenlyBehindAFastEmitter) {
  SceneObject* emitter = Build(R"({"ParticleSystem": {"loop": true, "spacing": 3, "worldSpace": true}})");
  for (const float x : {0.0f, 10.0f, 20.0f}) {
    emitter->SetPosition({x, 0, 0});
    RunFrames();
    Seen();
  }
  const std::vector<Quad> quads = Seen();
  // Particles lie at 0, 3, 6 and so on up to 18. The unit left over between 9 and 10 carries into
  // the next move, so the next one falls at 12 and not at 13.
  ASSERT_EQ(quads.size(), 7u);
  for (size_t i = 0; i < quads.size(); ++i) EXPECT_NEAR(quads[i].center.x, 3.0f * i, 0.01f);
}

TEST_F(ParticleSystemTest, AnUnseenEffectRemovesItselfAfterItsLastEmitter) {
  const Handle<SceneObject> effect = Build(R"({"ParticleSystem": {"burst": 1, "destroyWhenDone": true},
    "children": [{"ParticleSystem": {"burst": 1, "delay": 1}}]})");
  // The child starts after 1 second and its particle lives for another, so the effect is due to go
  // at 2 seconds: still there at 1.8 and gone at 2.2. No draw list is built meanwhile.
  RunSeconds(1.8);
  EXPECT_TRUE(effect);
  RunSeconds(0.4);
  EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace Marbeck
