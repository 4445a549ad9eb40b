#pragma once
#include <memory>

namespace engine {

// Shared by an object and every Ref to it; cleared when the object is deleted.
struct Lifeline {
    bool alive = true;
};

// Base of scene objects and components: an instance identity and the lifeline weak refs watch.
class Object {
  public:
    Object();
    // A copy is a new object with its own identity.
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    // Unique among the objects of this engine run; positive, never reused.
    int GetInstanceID() const { return instanceId_; }
    const std::shared_ptr<Lifeline>& GetLifeline() const { return lifeline_; }

  private:
    int instanceId_;
    std::shared_ptr<Lifeline> lifeline_;
};

}  // namespace engine
