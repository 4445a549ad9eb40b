#pragma once
#include <cstddef>

// Counts heap allocations made by this process (the benchmark executable replaces operator new).
namespace bench {
std::size_t AllocationCount();

// Allocations made while an instance lives.
class AllocationScope {
  public:
    AllocationScope() : start_(AllocationCount()) {}
    std::size_t Count() const { return AllocationCount() - start_; }

  private:
    std::size_t start_;
};
}  // namespace bench
