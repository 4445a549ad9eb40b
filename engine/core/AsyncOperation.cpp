/*
 * Settles an operation at most once; copies share its state.
 */
#include "engine/core/AsyncOperation.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> callback) const {
    if (state_->done) {
        callback();
        return;
    }
    state_->onCompleted.push_back(std::move(callback));
}

void AsyncOperation::Complete() const {
    if (state_->done) return;
    state_->done = true;
    state_->progress = 1.f;
    // Moved out first, with `done` already set, so a callback may call OnCompleted without
    // disturbing this loop.
    auto callbacks = std::move(state_->onCompleted);
    state_->onCompleted.clear();
    for (auto& callback : callbacks)
        callback();
}

void AsyncOperation::Fail(std::string error) const {
    if (state_->done) return;
    // Set before Complete so callbacks already see the failure.
    state_->failed = true;
    state_->error = std::move(error);
    Complete();
}

}  // namespace engine
