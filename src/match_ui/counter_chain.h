#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/game_object.h"

namespace game {

// Shows counters one after another: each is activated and started with its value when the one
// before it has raised its myEvent, and `done` runs after the last. Each counter holds only the
// chain's listener while it runs.
template <class Counter>
class CounterChain {
  public:
    using Start = void (Counter::*)(int);
    struct Step {
        Counter* counter;
        int value;
    };

    static void Run(std::vector<Step> steps, Start start, std::function<void()> done) {
        auto shared = std::make_shared<Chain>(Chain{std::move(steps), start, std::move(done)});
        Next(shared, 0, nullptr);
    }

  private:
    struct Chain {
        std::vector<Step> steps;
        Start start;
        std::function<void()> done;
    };

    static void Next(const std::shared_ptr<Chain>& chain, std::size_t i, Counter* finished) {
        if (finished) finished->myEvent.Clear();
        for (; i < chain->steps.size() && !chain->steps[i].counter; ++i) {
        }
        if (i == chain->steps.size()) {
            chain->done();
            return;
        }
        Counter* c = chain->steps[i].counter;
        c->gameObject()->SetActive(true);
        c->myEvent.Clear();
        c->myEvent.Add(c, [chain, i, c] { Next(chain, i + 1, c); });
        (c->*chain->start)(chain->steps[i].value);
    }
};

}  // namespace game
