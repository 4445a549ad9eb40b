/*
 * Checks that registered names lead to components and back, and that verification reports fields
 * whose types nobody registered. The fixture registers the test types first; the second test then
 * adds a component of its own with three unregistered field types and reads the errors from the
 * captured log.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/GameObject.h"
#include "engine/resources/TypeRegistry.h"
#include "tests/engine/resources/ResourcesFixture.h"

using engine::GameObject;
using engine::TypeRegistry;
using namespace resources_test;

namespace {

using TypeRegistryTest = ResourcesFixture;

enum class Forgotten { One };
struct Loose {
    int value = 0;
};
// Has one field for each route to an unregistered type: directly as an enum, as the element of a
// vector, and as a container.
class Careless : public engine::Component {
  public:
    Forgotten mode = Forgotten::One;
    std::vector<Loose> looseList;
    std::map<std::string, int> table;
};

TEST_F(TypeRegistryTest, ComponentsAreMadeAndNamedByTheirRegisteredNames) {
    GameObject* object = GameObject::Create("Holder");
    // The cast is unchecked and relies on "Spinner" being registered for the Spinner class.
    auto* spinner = static_cast<Spinner*>(object->AddComponent(TypeRegistry::Create("Spinner")));
    EXPECT_EQ(TypeRegistry::NameOf(*spinner), "Spinner");
    EXPECT_EQ(TypeRegistry::NameOf(object->transform()), "Transform");
    EXPECT_EQ(TypeRegistry::Create("TestSkin"), nullptr) << "an asset type is no component";
    EXPECT_EQ(TypeRegistry::Create("Nope"), nullptr);
    EXPECT_EQ(TypeRegistry::Find("TestSkin")->Base(), TypeRegistry::Find("TestShopData"));
    EXPECT_TRUE(TypeRegistry::Find("TestShopData")->IsAbstract());

    // Registering again (a registration function run twice) changes nothing.
    RegisterTestTypes();
    // A second registration that appended its fields would show up here as repeated names.
    EXPECT_EQ(TypeRegistry::Find("Spinner")->FieldList(), "speed, target, partner, pointer, chain");
    EXPECT_TRUE(TypeRegistry::Verify());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(TypeRegistryTest, VerifyNamesEveryTypeAFieldNeedsThatIsNotRegistered) {
    TypeRegistry::Component<Careless>("Careless")
        .Field("mode", &Careless::mode)
        .Field("looseList", &Careless::looseList)
        .Field("table", &Careless::table);
    // Verification goes on after the first bad field, which is why three errors are expected
    // below.
    EXPECT_FALSE(TypeRegistry::Verify());
    EXPECT_TRUE(log.HasError("the field Careless.mode is of the enum type (anonymous namespace)::Forgotten"));
    // The error names the element type Loose rather than the vector around it.
    EXPECT_TRUE(log.HasError("the field Careless.looseList is of the type (anonymous namespace)::Loose"));
    EXPECT_TRUE(log.HasError("the field Careless.table is of the type std::map<"));
    EXPECT_EQ(log.Errors().size(), 3u);
}

}  // namespace
