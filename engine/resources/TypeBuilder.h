#pragma once
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/resources/FieldType.h"
#include "engine/resources/TypeInfo.h"

namespace engine {

// Fluent registration of one type's base and fields:
//     TypeRegistry::Component<Spinner>("Spinner").Field("speed", &Spinner::speed);
template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(TypeInfo& info) : info_(&info) {}

    // Fields registered for B are inherited; B is registered on its own (it may be abstract).
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B>() needs a base class of T");
        info_->SetBase(typeid(B),
                       [](void* instance) -> void* { return static_cast<B*>(static_cast<T*>(instance)); });
        return *this;
    }

    // An authored member, named as the content names it. The member may be declared in a base class.
    template <class M, class C>
    TypeBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>,
                      "the member must belong to the registered type or a base of it");
        static_assert(!std::is_function_v<M>, "register data members, not methods");
        info_->AddField(FieldInfo{std::move(name), &FieldTraits<M>::Get(), [member](void* instance) -> void* {
                                      return &(static_cast<T*>(instance)->*member);
                                  }});
        return *this;
    }

  private:
    TypeInfo* info_;
};

}  // namespace engine
