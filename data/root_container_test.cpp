#include "data/root_container.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "engine/test_support.h"

namespace {

class RootContainerTest : public engine::testing::EngineTest {};

// The game reaches its data as Root::Data(): the same container, the same loaded root.
TEST_F(RootContainerTest, RootDataIsTheLoadedDataRoot) {
  static_assert(std::is_base_of_v<Data::DataContainer<Data::Root>, Root>);
  static_assert(!std::is_default_constructible_v<Root>);
  Data::Root* root = Root::Data();
  ASSERT_NE(root, nullptr);  // the built-in data file
  EXPECT_EQ(Data::DataContainer<Data::Root>::Data(), root);
  EXPECT_GT(root->LevelCount(), 0u);
  EXPECT_EQ(Root::ResourceName(), "Data.Root.bin");
}

}  // namespace
