#include "engine/core/StaticReset.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct Listed {
    StaticReset::Entry* entry;
    bool kept;  // lives as long as the program: listed again after every reset
};

// In the order the statics were made.
std::vector<Listed>& Statics() {
    // Never destroyed: statics that register may outlive any ordering of static destructors.
    static auto* statics = new std::vector<Listed>();
    return *statics;
}

class FunctionReset final : public StaticReset::Entry {
  public:
    explicit FunctionReset(std::function<void()> reset) : reset_(std::move(reset)) {}
    void Reset() override { reset_(); }

  private:
    std::function<void()> reset_;
};

}  // namespace

void StaticReset::Register(std::function<void()> reset) {
    // Never freed, like the object it resets.
    Statics().push_back({new FunctionReset(std::move(reset)), true});
}

void StaticReset::Add(Entry& entry) {
    Statics().push_back({&entry, false});
}

void StaticReset::Remove(Entry& entry) {
    auto& statics = Statics();
    const auto found = std::find_if(statics.rbegin(), statics.rend(),
                                    [&](const Listed& listed) { return listed.entry == &entry; });
    if (found != statics.rend()) statics.erase(std::next(found).base());
}

void StaticReset::ResetAll() {
    // Taken off the list first: statics made by the resets below are listed afresh, for the next run.
    const std::vector<Listed> resetting = std::exchange(Statics(), {});
    for (auto it = resetting.rbegin(); it != resetting.rend(); ++it)
        it->entry->Reset();
    std::vector<Listed> next;
    std::copy_if(resetting.begin(), resetting.end(), std::back_inserter(next),
                 [](const Listed& listed) { return listed.kept; });
    std::vector<Listed>& madeMeanwhile = Statics();
    next.insert(next.end(), madeMeanwhile.begin(), madeMeanwhile.end());
    madeMeanwhile = std::move(next);
}

}  // namespace engine
