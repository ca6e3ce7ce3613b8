// One engine frame with many objects, tweens, animators and routines.
#include <benchmark/benchmark.h>

#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/loop/internal/engine.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"

namespace {
// Times the engine's frame on a tree of spinning objects, the first of which also carry tweens,
// animators and routines. Populate gives every numbered object a Spinner, and the same component
// hosts the Wait routine where there is one. BM_Frame rebuilds the scene on each entry, so no run
// inherits objects from another.
class Spinner : public sb::Component {
  public:
    void Update() override { transform().localRotation += 1; }
};

sb::Routine Wait(sb::Component* self) {
    while (true) {
        // Without this suspension the endless loop would never hand control back to the frame.
        co_await sb::WaitForSeconds{0.2f};
        self->transform().localScale.x += 0.001f;
    }
}

void Populate(int objects) {
    sb::Engine::Reset();
    sb::log::SetQuiet(true);
    sb::paths::SetAssetRoots({SKYBAT_TEST_DIR "/data"});
    sb::World::NewEmptyScene("Bench");
    sb::GameObject* root = sb::World::CreateObject("Root");
    int tweens = objects / 10, animators = objects / 20, routines = objects / 20;
    for (int i = 0; i < objects; ++i) {
        // Root's last child is the latest object with i % 4 == 0, so O5, O6 and O7 go under O4.
        sb::GameObject* parent = i % 4 == 0 ? root : root->Child(root->ChildCount() - 1);
        sb::GameObject* o =
            sb::World::CreateObject("O" + std::to_string(i), parent ? parent : root);
        auto* c = o->AddComponent<Spinner>();
        if (i < tweens)
            sb::tween::LocalMove(o, {100, 0, 0}, 1000)->SetLoops(-1, sb::LoopType::Yoyo);
        // The shares overlap from index 0: with 2000 objects, O0 to O99 carry all three extras and
        // O100 to O199 only a tween.
        if (i < animators) {
            sb::World::CreateObject("Arm", o);
            auto* a = o->AddComponent<sb::Animator>();
            a->AddState("loop", "fixtures/other");
            a->Play("loop");
        }
        if (i < routines) c->StartRoutine(Wait(c));
    }
    for (int i = 0; i < 3; ++i) sb::Engine::Frame(1.0 / 60.0);
}

void BM_Frame(benchmark::State& state) {
    Populate(static_cast<int>(state.range(0)));
    for (auto _ : state) sb::Engine::Frame(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["objects"] = static_cast<double>(state.range(0));
    sb::Engine::Reset();
}
}  // namespace

// 2,000 objects carry 200 tweens, 100 animators and 100 routines; the others show the growth.
BENCHMARK(BM_Frame)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
