/*
 * Runs the validator over whole content folders and compares its summary with the log. One test
 * uses the fixture's good content and expects silence, the other switches to a broken folder and
 * expects a known list of problems. Adding or removing a file in either folder changes the counts
 * checked here.
 */
#include <gtest/gtest.h>

#include "engine/resources/ContentValidator.h"
#include "engine/resources/Resources.h"
#include "tests/engine/resources/ResourcesFixture.h"

using engine::ContentValidator;
using engine::Resources;

namespace {

using ContentValidatorTest = ResourcesFixture;

TEST_F(ContentValidatorTest, CleanContentPassesWithoutWakingAnything) {
    const ContentValidator::Summary summary = ContentValidator::Run();
    EXPECT_EQ(summary.files, 9);
    EXPECT_EQ(summary.problems, 0) << log.Errors().front();
    // An Awake or Start of a Recorder would show up here, so checking content must not run
    // component hooks.
    EXPECT_TRUE(events.Events().empty());
}

TEST_F(ContentValidatorTest, EveryProblemOfABrokenFolderIsNamed) {
    const std::string root = std::string(ROOMRUN_TEST_DATA_DIR) + "/content/broken/";
    Resources::SetRoot(root);
    const ContentValidator::Summary summary = ContentValidator::Run();
    EXPECT_EQ(summary.files, 5);
    const char* const expected[] = {
        "Datas/Malformed.json: malformed JSON at line 3",
        "Datas/Unknown.json: /type: unknown type \"NoSuchType\"",
        "Prefabs/Holder.json: /root/children/0/prefab: no content at 'Prefabs/Gone'",
        "scenes/Main.json: /objects/0: the object has no \"name\"",
        "scenes/Main.json: /objects/0/layer: expected a layer from 0 to 31, got 99",
        "scenes/BuildSettings.json: /scenes/1: no scene \"Nowhere\"",
    };
    for (const char* problem : expected)
        EXPECT_TRUE(log.HasError(problem)) << problem;
    // Six problems come from five files because one object in Main.json has two faults. Comparing
    // both totals with the list makes an unlisted problem fail too.
    EXPECT_EQ(summary.problems, static_cast<int>(std::size(expected)));
    EXPECT_EQ(log.Errors().size(), std::size(expected));
}

}  // namespace
