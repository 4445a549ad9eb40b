/*
 * Gives each object a fresh id and its own lifeline, and clears the lifeline on destruction so
 * refs read empty.
 */
#include "engine/core/Object.h"

#include "engine/core/StaticReset.h"

namespace engine {

namespace {
int NextInstanceId() {
    static Static<int> next;
    return ++*next;
}
}  // namespace

Object::Object() : instanceId_(NextInstanceId()), lifeline_(std::make_shared<Lifeline>()) {}

Object::Object(const Object&) : Object() {}

Object::~Object() {
    lifeline_->alive = false;
}

}  // namespace engine
