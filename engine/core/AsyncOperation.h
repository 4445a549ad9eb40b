#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A request that completes on a later frame (scene loads, asynchronous resource loads, HTTP calls).
// Routines can co_await it. Completion callbacks run on the main thread, in the order they were added.
class AsyncOperation {
  public:
    struct State {
        bool done = false;
        bool failed = false;
        float progress = 0.f;
        std::string error;
        std::vector<std::function<void()>> onCompleted;
    };

    // A new, pending operation.
    AsyncOperation() : state_(std::make_shared<State>()) {}

    bool IsDone() const { return state_->done; }
    bool Failed() const { return state_->failed; }
    const std::string& Error() const { return state_->error; }
    float Progress() const { return state_->done ? 1.f : state_->progress; }
    // Runs `callback` when the operation completes, or at once when it already has.
    void OnCompleted(std::function<void()> callback) const;

    // The side that carries out the work reports progress and completion.
    void SetProgress(float progress) const { state_->progress = progress; }
    void Complete() const;
    void Fail(std::string error) const;

    const std::shared_ptr<State>& GetState() const { return state_; }

  private:
    std::shared_ptr<State> state_;
};

}  // namespace engine
