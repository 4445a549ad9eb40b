#pragma once
#include <deque>

namespace VornExtension {

class QueueExtension {
  public:
    // Moves every element of addQueue to the back of queue, in order, leaving addQueue empty.
    template <class T>
    static void AddRange(std::deque<T>& queue, std::deque<T>& addQueue) {
        if (&queue == &addQueue) return;
        while (!addQueue.empty()) {
            queue.push_back(std::move(addQueue.front()));
            addQueue.pop_front();
        }
    }
};

}  // namespace VornExtension
