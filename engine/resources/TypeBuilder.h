#pragma once
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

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

    // The authored values an instance cannot play with: `problems` lists each, naming the field and what to
    // do. The content loader reports them with the file and the component's place once the file's fields,
    // references and overrides are filled, in the game and in the content validator alike.
    template <class C>
    TypeBuilder& Check(std::vector<std::string> (C::*problems)() const) {
        static_assert(std::is_base_of_v<C, T>,
                      "the check must belong to the registered type or a base of it");
        info_->SetCheck(
            [problems](void* instance) { return (static_cast<const T*>(instance)->*problems)(); });
        return *this;
    }

  private:
    TypeInfo* info_;
};

}  // namespace engine
