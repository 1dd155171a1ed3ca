/*
 * Checks that every template named in the Data/GameGUI registry exists.
 */
#include "platform/core/assets.h"
#include "platform/core/json.h"
#include "platform/core/templates.h"
#include "tests/support/runtime_test.h"

namespace Marbeck {
namespace {

using TemplateRegistry = RuntimeTest;

TEST_F(TemplateRegistry, NamesOnlyShippedTemplates) {
  const Json registry = Json::ParseWithComments(Assets::ReadText("Data/GameGUI").value()).value();
  for (const auto& [field, entry] : registry.Members()) {
    // A field holds one name or an array of names; a lone name is wrapped so that one loop serves
    // both.
    for (const Json& name : entry.IsArray() ? entry.Items() : Json::Array{entry}) {
      EXPECT_TRUE(Templates::Exists(name.AsString())) << field << " names " << name.AsString();
    }
  }
}

}  // namespace
}  // namespace Marbeck
