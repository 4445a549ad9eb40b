// Physics costs: casts against a level of a few thousand triangles, a character controller move (beside
// Bullet's own kinematic controller on the same moves), and heap allocations per cast and per step of
// trigger dispatch, which should be none.
#include <benchmark/benchmark.h>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletDynamics/Character/btKinematicCharacterController.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::Vector3;

// Describes one level as plain data, a rippled ground grid with scattered boxes, and measures
// casts, an overlap and a scripted controller walk on it. BuildInEngine turns the data into engine
// colliders and BulletReference turns it into a bare Bullet world, so both controllers meet the
// same shapes. The level and the casts are drawn from fixed seeds, which makes results comparable
// between benchmarks. Trigger dispatch uses a separate scene of zones and balls. An engine must
// exist before BuildInEngine runs, and where allocations are counted, untimed calls come first.
constexpr int gridCells = 40;  // 40 × 40 cells of one metre: 3,200 triangles
constexpr int boxCount = 150;
constexpr int castCount = 10000;

// The level as plain data, so that our world and a bare Bullet world can be built from the same shapes.
struct Level {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    // boxCenters and boxSizes run in parallel: index i in both describes one box. Sizes are full
    // extents, so users that need half extents must halve them.
    std::vector<Vector3> boxCenters;
    std::vector<Vector3> boxSizes;
};

// Stays within ±0.15 m and is exactly 0 at the origin, which is why a walk can start there at a
// height of 0.1 without being inside the ground.
float GroundHeight(float x, float z) {
    return 0.15f * std::sin(x * 0.7f) * std::cos(z * 0.5f);
}

Level MakeLevel() {
    Level level;
    const float half = gridCells * 0.5f;
    // 40 cells need 41 vertices per side, stored row by row in z, so vertex (x, z) is at z * 41 +
    // x.
    for (int z = 0; z <= gridCells; ++z) {
        for (int x = 0; x <= gridCells; ++x) {
            const float px = static_cast<float>(x) - half;
            const float pz = static_cast<float>(z) - half;
            level.vertices.push_back({px, GroundHeight(px, pz), pz});
        }
    }
    for (int z = 0; z < gridCells; ++z) {
        for (int x = 0; x < gridCells; ++x) {
            // For x = 2, z = 1 the corners are a = 43, b = 44, c = 84, d = 85, giving triangles
            // 43, 84, 44 and 44, 84, 85. They share the edge from b to c and wind the same way.
            const int a = z * (gridCells + 1) + x;
            const int b = a + 1;
            const int c = a + gridCells + 1;
            const int d = c + 1;
            level.indices.insert(level.indices.end(), {a, c, b, b, c, d});
        }
    }
    // Reseeding here makes repeated calls return the same level, whatever was drawn from the
    // shared generator before.
    engine::Random::InitState(7);
    for (int i = 0; i < boxCount; ++i) {
        const Vector3 size(engine::Random::Range(0.5f, 2.f), engine::Random::Range(0.2f, 1.5f),
                           engine::Random::Range(0.5f, 2.f));
        // Keep the middle clear for the controller's walk.
        float x = engine::Random::Range(-half + 1.f, half - 1.f);
        // Moves a centre outward by 4 m, so -1.5 becomes -5.5 and 2 becomes 6. Boxes are at most 2
        // m wide, so no face comes closer than 3 m to the line x = 0.
        if (std::abs(x) < 4.f) x += x < 0.f ? -4.f : 4.f;
        // Half the height as the y position rests the box on y = 0, not on the rippled ground, so
        // it can sink into the surface or hover a little.
        level.boxCenters.push_back({x, size.y * 0.5f, engine::Random::Range(-half + 1.f, half - 1.f)});
        level.boxSizes.push_back(size);
    }
    return level;
}

// Creates its objects in the engine that is alive at the time of the call. Some callers pass a
// temporary Level, which is gone once the calling statement ends.
void BuildInEngine(const Level& level) {
    auto* ground = engine::GameObject::Create("Ground")->AddComponent<engine::MeshCollider>();
    ground->SetMesh(level.vertices, level.indices);
    for (size_t i = 0; i < level.boxCenters.size(); ++i) {
        engine::GameObject* object = engine::GameObject::Create("Box");
        object->transform().SetPosition(level.boxCenters[i]);
        object->AddComponent<engine::BoxCollider>()->size = level.boxSizes[i];
    }
}

// Rays and sweeps from above the level, slightly slanted, spread over it.
std::vector<std::pair<Vector3, Vector3>> CastsOverLevel() {
    std::vector<std::pair<Vector3, Vector3>> casts;
    // A seed of its own keeps the casts the same however many numbers the level used, so rays and
    // sphere sweeps follow identical paths.
    engine::Random::InitState(11);
    const float half = gridCells * 0.5f;
    for (int i = 0; i < castCount; ++i) {
        const Vector3 origin(engine::Random::Range(-half, half), 8.f, engine::Random::Range(-half, half));
        // Before normalizing, the direction drops 1 m for at most 0.3 m sideways per axis. From a
        // height of 8 m that is a drift of up to 2.4 m, so casts that start near the border can
        // leave the level and miss. Unit length makes the later limit of 50 a distance in metres,
        // far beyond the roughly 9 m to the ground.
        const Vector3 direction = glm::normalize(
            Vector3(engine::Random::Range(-0.3f, 0.3f), -1.f, engine::Random::Range(-0.3f, 0.3f)));
        casts.emplace_back(origin, direction);
    }
    return casts;
}

void BM_Raycast10000(benchmark::State& state) {
    engine::Engine engine;
    BuildInEngine(MakeLevel());
    const auto casts = CastsOverLevel();
    engine::RaycastHit hit;
    // The result is ignored; the call only takes first-use work out of the timing and the
    // allocation count.
    engine::Physics::Raycast(casts[0].first, casts[0].second, hit);
    int hits = 0;
    bench::AllocationScope allocations;
    for (auto _ : state) {
        for (const auto& [origin, direction] : casts)
            hits += engine::Physics::Raycast(origin, direction, hit, 50.f) ? 1 : 0;
    }
    // Using the sum keeps the compiler from dropping casts whose results nobody reads.
    benchmark::DoNotOptimize(hits);
    // One iteration is a whole batch, so the allocation count is divided by iterations × 10,000 to
    // get a figure per cast.
    const double casts_done = static_cast<double>(state.iterations()) * castCount;
    state.counters["allocs_per_cast"] = static_cast<double>(allocations.Count()) / casts_done;
    state.counters["seconds_per_cast"] = benchmark::Counter(
        castCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Raycast10000)->Unit(benchmark::kMillisecond);

void BM_SphereCast10000(benchmark::State& state) {
    engine::Engine engine;
    BuildInEngine(MakeLevel());
    const auto casts = CastsOverLevel();
    engine::RaycastHit hit;
    // Warms up with the same 0.4 m radius as the timed sweeps.
    engine::Physics::SphereCast(casts[0].first, 0.4f, casts[0].second, hit);
    int hits = 0;
    bench::AllocationScope allocations;
    for (auto _ : state) {
        for (const auto& [origin, direction] : casts)
            hits += engine::Physics::SphereCast(origin, 0.4f, direction, hit, 50.f) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
    const double casts_done = static_cast<double>(state.iterations()) * castCount;
    state.counters["allocs_per_cast"] = static_cast<double>(allocations.Count()) / casts_done;
    state.counters["seconds_per_cast"] = benchmark::Counter(
        castCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SphereCast10000)->Unit(benchmark::kMillisecond);

void BM_OverlapCapsule(benchmark::State& state) {
    engine::Engine engine;
    const Level level = MakeLevel();
    BuildInEngine(level);
    // The caller supplies the room for results, and the same 16 slots are reused by each query.
    std::array<engine::Collider*, 16> found{};
    // The capsule's lower point is the centre of the first box, so the query has at least that box
    // to find.
    const Vector3 at = level.boxCenters[0];
    engine::Physics::OverlapCapsule(at, at + Vector3(0.f, 1.f, 0.f), 0.5f, found);
    bench::AllocationScope allocations;
    int total = 0;
    for (auto _ : state)
        total += engine::Physics::OverlapCapsule(at, at + Vector3(0.f, 1.f, 0.f), 0.5f, found);
    benchmark::DoNotOptimize(total);
    state.counters["allocs_per_overlap"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OverlapCapsule);

// The scripted walk: 600 moves (10 s at 5 m/s, 60 moves a second) along a circle from the middle of the
// level, sliding along the boxes in its way; then back to the start.
constexpr int walkLength = 600;
const Vector3 walkStart{0.f, 0.1f, 0.f};

// Returns the displacement of one move, not a velocity: 5 / 60 is about 0.083 m. The heading turns
// 0.01 rad per step, which makes a circle of radius 8.33 m. 600 steps turn 6 rad, a little short
// of a full circle, so the walk ends near its start but not on it. The modulo lets a caller pass
// an ever-growing step.
Vector3 WalkStep(int step) {
    const float angle = static_cast<float>(step % walkLength) * 0.01f;
    return Vector3(std::cos(angle), 0.f, std::sin(angle)) * (5.f / 60.f);
}

// Serves as the time step in seconds for Bullet's controller, and as a downward distance in metres
// for the engine's: 1/60 m per move is a steady 1 m/s.
constexpr float frame = 1.f / 60.f;

void BM_ControllerMove(benchmark::State& state) {
    engine::Engine engine;
    BuildInEngine(MakeLevel());
    engine::GameObject* player = engine::GameObject::Create("Player");
    player->transform().SetPosition(walkStart);
    auto* controller = player->AddComponent<engine::CharacterController>();
    // Puts the capsule's centre 1 m above the transform, the same offset that
    // BulletReference::Warp adds.
    controller->center = {0.f, 1.f, 0.f};
    // Moving down 0.2 m from a start at 0.1 m brings the controller into contact with the ground
    // before counting begins.
    controller->Move({0.f, -0.2f, 0.f});
    int step = 0;
    int grounded = 0;
    bench::AllocationScope allocations;
    for (auto _ : state) {
        // The return to the start happens inside the measured loop, and again every 600 moves. It
        // lifts the controller off the ground, so the grounded share can fall slightly below 1.
        if (step % walkLength == 0) player->transform().SetPosition(walkStart);
        controller->Move(WalkStep(step++) + Vector3(0.f, -frame, 0.f));
        grounded += controller->IsGrounded() ? 1 : 0;
    }
    state.counters["allocs_per_move"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations());
    // Shows that the walk really ran along the ground: moves through empty air would be cheap and
    // make the timing meaningless.
    state.counters["grounded_share"] =
        static_cast<double>(grounded) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ControllerMove);

// Bullet's own kinematic character controller in a bare Bullet world of the same level.
class BulletReference {
  public:
    // Copies the level's vertices and indices into members, because Bullet's mesh interface keeps
    // pointers to the arrays it is given. The stride of sizeof(Vector3) starts at the first x, so
    // the level must have at least one vertex. The capsule has radius 0.5 and a 1 m cylinder, 2 m
    // in all.
    explicit BulletReference(const Level& level)
        : dispatcher_(&configuration_),
          world_(&dispatcher_, &broadphase_, &solver_, &configuration_),
          vertices_(level.vertices),
          indices_(level.indices),
          mesh_(static_cast<int>(indices_.size() / 3), indices_.data(), 3 * sizeof(int),
                static_cast<int>(vertices_.size()), &vertices_[0].x, sizeof(Vector3)),
          groundShape_(&mesh_, true),
          capsule_(0.5f, 1.f) {
        // Must be set before the ghost joins the world. Without it the ghost object is never told
        // about its overlapping pairs, and the controller couldn't push itself out of what it
        // touches.
        broadphase_.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs_);
        ground_.setCollisionShape(&groundShape_);
        // The mask leaves out other static objects, since pairs that can't move need no testing.
        world_.addCollisionObject(&ground_, btBroadphaseProxy::StaticFilter,
                                  btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        boxShapes_.reserve(level.boxSizes.size());
        boxes_.reserve(level.boxSizes.size());
        for (size_t i = 0; i < level.boxSizes.size(); ++i) {
            const Vector3 half = level.boxSizes[i] * 0.5f;
            // btBoxShape takes half extents: a 2 × 1 × 2 box is passed as 1, 0.5, 1.
            boxShapes_.push_back(std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z)));
            boxes_.push_back(std::make_unique<btCollisionObject>());
            boxes_.back()->setCollisionShape(boxShapes_.back().get());
            const Vector3 c = level.boxCenters[i];
            // The transform is set before the object is added, so the broadphase places its bounds
            // correctly from the start.
            boxes_.back()->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), btVector3(c.x, c.y, c.z)));
            world_.addCollisionObject(boxes_.back().get(), btBroadphaseProxy::StaticFilter,
                                      btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        }
        ghost_.setCollisionShape(&capsule_);
        ghost_.setCollisionFlags(btCollisionObject::CF_CHARACTER_OBJECT);
        // The capsule's centre is at 1.1 m, which is the walk's starting height of 0.1 plus 1.
        ghost_.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0.f, 1.1f, 0.f)));
        world_.addCollisionObject(&ghost_, btBroadphaseProxy::CharacterFilter,
                                  btBroadphaseProxy::StaticFilter | btBroadphaseProxy::DefaultFilter);
        // 0.3 is the step height in metres, and the last vector is the up direction.
        controller_ =
            std::make_unique<btKinematicCharacterController>(&ghost_, &capsule_, 0.3f, btVector3(0, 1, 0));
        controller_->setMaxSlope(btRadians(45.f));
        // Bounds first, then pairs, because pairs are found from the bounds. The world itself is
        // never stepped here, so this gives the ghost its initial overlaps.
        world_.updateAabbs();
        world_.computeOverlappingPairs();
    }
    // Members are destroyed in reverse order, so the objects go before world_. Taking them out
    // first keeps the world's destructor from reaching objects that no longer exist.
    ~BulletReference() {
        world_.removeCollisionObject(&ghost_);
        for (auto& box : boxes_)
            world_.removeCollisionObject(box.get());
        world_.removeCollisionObject(&ground_);
    }

    // Callers give the position of the feet, while Bullet places the capsule by its centre, 1 m
    // higher.
    void Warp(const Vector3& feet) { controller_->warp(btVector3(feet.x, feet.y + 1.f, feet.z)); }
    void Move(const Vector3& walk) {
        // Bullet treats the walk direction as a displacement per step, so WalkStep's result fits
        // without dividing by time.
        controller_->setWalkDirection(btVector3(walk.x, walk.y, walk.z));
        controller_->updateAction(&world_, frame);
    }

  private:
    // The declaration order matters: world_ is built from the four members before it, mesh_ from
    // the two vectors, and groundShape_ from mesh_.
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    btGhostPairCallback ghostPairs_;
    // mesh_ points into these two vectors, so they must not be resized after construction.
    std::vector<Vector3> vertices_;
    std::vector<int> indices_;
    btTriangleIndexVertexArray mesh_;
    btBvhTriangleMeshShape groundShape_;
    btCollisionObject ground_;
    // Collision objects hold raw pointers to their shapes. Keeping both behind unique_ptr gives
    // them addresses that don't change if a vector grows.
    std::vector<std::unique_ptr<btBoxShape>> boxShapes_;
    std::vector<std::unique_ptr<btCollisionObject>> boxes_;
    btCapsuleShape capsule_;
    btPairCachingGhostObject ghost_;
    std::unique_ptr<btKinematicCharacterController> controller_;
};

// The same scripted walk through ours and through Bullet's controller; the counter is the ratio of the
// times (ours / Bullet's).
void BM_ControllerBesideBullet(benchmark::State& state) {
    engine::Engine engine;
    const Level level = MakeLevel();
    BuildInEngine(level);
    engine::GameObject* player = engine::GameObject::Create("Player");
    auto* ours = player->AddComponent<engine::CharacterController>();
    ours->center = {0.f, 1.f, 0.f};
    BulletReference bullet(level);
    using Clock = std::chrono::steady_clock;
    Clock::duration oursTime{};
    Clock::duration bulletTime{};
    for (auto _ : state) {
        // Both controllers return to the start and settle before the clock is read, so the ratio
        // covers the walks alone. The benchmark's own reported time still includes this part.
        player->transform().SetPosition(walkStart);
        ours->Move({0.f, -0.2f, 0.f});
        bullet.Warp(walkStart);
        bullet.Move({});
        const auto start = Clock::now();
        for (int i = 0; i < walkLength; ++i)
            ours->Move(WalkStep(i) + Vector3(0.f, -frame, 0.f));
        // One reading both ends the engine's walk and starts Bullet's.
        const auto middle = Clock::now();
        for (int i = 0; i < walkLength; ++i)
            bullet.Move(WalkStep(i));
        oursTime += middle - start;
        bulletTime += Clock::now() - middle;
    }
    // Divides the total times, not the ratios of single rounds: 30 ms against 20 ms gives 1.5.
    state.counters["ours_over_bullet"] =
        std::chrono::duration<double>(oursTime).count() / std::chrono::duration<double>(bulletTime).count();
}
BENCHMARK(BM_ControllerBesideBullet)->Unit(benchmark::kMillisecond);

class StayCounter : public engine::Component {
  public:
    // Must be set before the first physics step, since the callback dereferences it unchecked. All
    // the zones share one counter.
    long long* stays = nullptr;
    void OnTriggerStay(engine::Collider&) override { ++*stays; }
};

// Trigger dispatch: 100 trigger volumes, 20 kinematic balls moving through them and a walking
// controller; allocations per physics step once the pair lists have grown.
void BM_TriggerStep(benchmark::State& state) {
    engine::Engine engine;
    engine::PhysicsWorld& world = engine::PhysicsWorld::Current();
    long long stays = 0;
    for (int i = 0; i < 100; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Zone");
        // Zones stand on a 10 × 10 grid 3 m apart, so i = 37 is at x = 21, z = 9. At 2 m wide they
        // leave gaps of 1 m, which makes a moving ball enter and leave them.
        object->transform().SetPosition(
            {static_cast<float>(i % 10) * 3.f, 0.f, static_cast<float>(i / 10) * 3.f});
        auto* zone = object->AddComponent<engine::BoxCollider>();
        zone->size = {2.f, 2.f, 2.f};
        zone->isTrigger = true;
        object->AddComponent<StayCounter>()->stays = &stays;
    }
    std::vector<engine::Transform*> balls;
    for (int i = 0; i < 20; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Ball");
        object->AddComponent<engine::SphereCollider>();
        object->AddComponent<engine::Rigidbody>()->isKinematic = true;
        balls.push_back(&object->transform());
    }
    engine::GameObject* player = engine::GameObject::Create("Player");
    auto* controller = player->AddComponent<engine::CharacterController>();
    int step = 0;
    auto advance = [&] {
        const float t = static_cast<float>(step++) * 0.02f;
        // Each ball swings between x = 0 and x = 27, the full length of a row of zones, and its
        // index shifts the phase. With i % 10 choosing the row, two balls share each row.
        for (size_t i = 0; i < balls.size(); ++i)
            balls[i]->SetPosition(
                {13.5f + 13.5f * std::sin(t + static_cast<float>(i)), 0.f, static_cast<float>(i % 10) * 3.f});
        // Steps of 0.1 × cos(t) add up to a swing of about 5 m to either side if nothing blocks
        // the controller.
        controller->Move(Vector3(std::cos(t), 0.f, 0.f) * 0.1f);
        // Steps the world directly, without an engine tick, so no other frame work enters the
        // figures. The 0.02 matches the advance of t.
        world.Step(0.02f);
    };
    // One swing takes about 314 steps, so 600 cover nearly two and let the pair lists reach their
    // full size.
    for (int i = 0; i < 600; ++i)
        advance();
    // Drops the warm-up's callbacks, so that the count covers the same steps as
    // state.iterations().
    stays = 0;
    bench::AllocationScope allocations;
    for (auto _ : state)
        advance();
    state.counters["allocs_per_step"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations());
    state.counters["stays_per_step"] = static_cast<double>(stays) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TriggerStep);

}  // namespace
