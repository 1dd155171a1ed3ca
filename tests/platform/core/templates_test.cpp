/*
 * Tests objects built from JSON templates, their clones, the pools that reuse them, and the JSON
 * values underneath. The Lamp component describes its fields by name, and the templates fill them
 * through that description. The fixture registers it and supplies one template, a lamp wired to
 * its child, which most tests instantiate, nest or pool.
 */
#include "platform/core/templates.h"

#include "platform/core/assets.h"
#include "platform/core/component_registry.h"
#include "platform/core/ease.h"
#include "platform/core/fields.h"
#include "platform/core/object_pool.h"
#include "tests/support/runtime_test.h"

namespace Marbeck {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Lamp : Component {
  struct Wire {
    void Describe(Fields& fields) { fields("to", to); }
    Handle<Lamp> to;
  };

  void Describe(Fields& fields) override {
    fields("watts", watts);
    fields("color", color);
    fields("fade", fade);
    fields("wires", wires);
  }
  // Keeps the value seen at this moment, to show that the fields are filled in before OnCreated()
  // is called.
  void OnCreated() override { wattsWhenCreated = watts; }

  int watts = 0;
  int wattsWhenCreated = -1;
  Color color;
  Ease fade = Ease::Linear;
  std::vector<Wire> wires;
};

class TemplateTest : public RuntimeTest {
 protected:
  TemplateTest() {
    Service<ComponentRegistry>().Add<Lamp>("Lamp");
    // The parameter supplies 40 unless a user of the template passes another value. The wire names
    // a child, which becomes a handle to the Lamp on it. Comments are accepted here, though
    // Json::Parse() refuses them.
    Assets::Override("templates/Parts/Pair", R"({
      "params": {"watts": 40},
      "Lamp": {"watts": "$watts", "color": "#ff000080", "wires": [{"to": "Twin"}]},
      "children": [{"name": "Twin", "Lamp": {"watts": 1, "fade": "OutBack"}}]  // a comment
    })");
  }
};

TEST_F(TemplateTest, ReusesOthersWithParametersAndOverrides) {
  Assets::Override("templates/Room", R"({"layer": "UI", "children": [
    {"use": "Parts/Pair"},
    {"use": "Parts/Pair", "name": "Bright", "with": {"watts": 100}, "position": [1, 2], "layer": 12,
     "set": {"Twin": {"Lamp": {"watts": 2}, "children": [{"name": "Shade"}]}}}]})");
  const SceneObject* room = Templates::Instantiate("Room");
  EXPECT_EQ(room->Find<Lamp>("Pair")->wattsWhenCreated, 40);
  // The layer set on the root reaches objects further down that set none, here the child of a
  // nested template.
  EXPECT_EQ(room->Find("Pair/Twin")->Layer(), LayerIndex(NamedLayer::UI));

  const Lamp& bright = *room->Find<Lamp>("Bright");
  EXPECT_EQ(bright.watts, 100);
  // The last two digits of the colour are its alpha: 0x80 is 128 of 255, about 0.5.
  EXPECT_NEAR(bright.color.a, 0.5f, 0.01f);
  EXPECT_EQ(bright.wires[0].to->watts, 2);
  // An override changes just the fields it names: the watts became 2, but the fade is still the
  // one from the template.
  EXPECT_EQ(bright.wires[0].to->fade, Ease::OutBack);
  EXPECT_EQ(room->Find("Bright/Twin/Shade")->Layer(), 12);
  EXPECT_EQ(room->Find("Bright/Twin/Shade")->Position(), Vec3(1, 2, 0));
}

TEST_F(TemplateTest, ABrokenOneFailsTheAppSayingWhere) {
  // The order matters, because each template is named after its index. The one that uses itself
  // must stay tenth to be called "Bad9".
  const std::pair<const char*, const char*> cases[] = {
      {R"({"children": [{"name": "A", "Lamp": {"watts": "many"}}]})", R"(/A: Lamp: field "watts" must be a whole)"},
      {R"({"Lamp": {"volts": 1}})", R"(field "volts" is unknown)"},
      {R"({"Lamp": {"fade": "Sideways"}})", R"(field "fade" is no member)"},
      {R"({"Lamp": {"wires": [{"to": "Nobody"}]}})", R"(names "Nobody")"},
      {R"({"Candle": {}})", R"(no component "Candle")"},
      {R"({"layer": "Attic"})", "names no layer"},
      {R"({"use": "Parts/Gone"})", "Parts/Gone.json: no such file"},
      {R"({"use": "Parts/Pair", "with": {"amps": 1}})", R"(no parameter "amps")"},
      {R"({"use": "Parts/Pair", "set": {"Triplet": {}}})", R"(names "Triplet")"},
      {R"({"children": [{"use": "Bad9"}]})", "uses itself"},
      {R"({"name": )", "line 1"},
  };
  int number = 0;
  for (const auto& [text, expected] : cases) {
    const std::string name = fmt::format("Bad{}", number++);
    Assets::Override("templates/" + name, text);
    EXPECT_EQ(Templates::Instantiate(name), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr(name + ".json"), HasSubstr(expected))));
  }
  EXPECT_TRUE(runtime->HasFailed());
}

TEST_F(TemplateTest, AClonesReferencesLeadIntoTheClone) {
  Lamp& original = *Templates::Instantiate<Lamp>("Parts/Pair");
  Lamp& outsider = Scene::Create("Outsider").Add<Lamp>();
  original.watts = 75;
  original.wires.push_back({outsider});

  const SceneObject& clone = original.Object().Clone();
  const Lamp& copy = *clone.Get<Lamp>();
  EXPECT_EQ(copy.wattsWhenCreated, 75);
  // A handle to an object inside the original leads to its counterpart in the clone, while one to
  // an outside object is kept as it is.
  EXPECT_EQ(copy.wires[0].to.Get(), clone.Find<Lamp>("Twin"));
  EXPECT_EQ(copy.wires[1].to.Get(), &outsider);
}

TEST_F(TemplateTest, APoolReusesTheLongestIdleAndCullsItsSurplus) {
  ObjectPool& pool = Scene::Create("Pool").Add<ObjectPool>();
  // Spawning goes by the last part of the template name, "Pair".
  pool.AddRule({.templateName = "Parts/Pair", .preload = 1, .limit = 3, .cullAbove = 1, .cullDelay = 1});
  SceneObject* spawned[] = {pool.Spawn("Pair"), pool.Spawn("Pair"), pool.Spawn("Pair")};
  EXPECT_EQ(spawned[2]->Name(), "Pair003");
  EXPECT_EQ(pool.Spawn("Pair"), nullptr);

  // The second object goes back first, so it is idle the longest and must be the next one spawned.
  pool.Despawn(*spawned[1]);
  pool.Despawn(*spawned[0]);
  pool.Despawn(*spawned[0]);
  EXPECT_EQ(pool.Spawn("Trio"), nullptr);
  // The spawn beyond the limit, the repeated despawn and the unknown name log two errors between
  // them.
  EXPECT_EQ(TakeErrors().size(), 2u);
  EXPECT_EQ(pool.Spawn("Pair"), spawned[1]);

  pool.Despawn(*spawned[1]);
  pool.Despawn(*spawned[2]);
  RunSeconds(1.1);
  // All three are idle by now, and after the delay of one second the pool keeps only one.
  EXPECT_EQ(pool.Object().ChildCount(), 1);
}

TEST_F(TemplateTest, ARecyclingPoolTakesBackItsOldestInstance) {
  ObjectPool& pool = Scene::Create("Pool").Add<ObjectPool>();
  pool.AddRule({.templateName = "Parts/Pair", .limit = 2, .recycle = true});
  const SceneObject* oldest = pool.Spawn("Pair");
  pool.Spawn("Pair");
  // With the limit of two reached, the pool hands out the first object again instead of returning
  // null.
  EXPECT_EQ(pool.Spawn("Pair"), oldest);
  EXPECT_TRUE(oldest->ActiveInHierarchy());
}

TEST(JsonValue, CanBeReplacedByOneOfItsOwnMembers) {
  Json value = *Json::Parse(R"({"data": {"list": [1, 2, 3], "other": "a text too long to be stored in place"}})");
  // The source lives inside the value being replaced, so it must be taken over before the old
  // content is destroyed.
  value = value["data"];
  value = std::move(*value.Find("list"));
  EXPECT_EQ(value.Dump(), "[1,2,3]");
}

TEST(JsonText, RefusesWhatIsMalformedOrTooDeep) {
  // A parser that recursed into 100,000 brackets without a limit could exhaust the stack. 1e999 is
  // beyond the range of a double.
  for (const std::string& text : {std::string(100'000, '[') + std::string(100'000, ']'), std::string("{\"a\":}"),
                                  std::string(), std::string("[1] 2"), std::string("1e999"), std::string("// x\n1")}) {
    EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 20);
  }
  // Keys keep their written order. A repeated key takes the last value but stays at its first
  // place.
  EXPECT_EQ(Json::Parse(R"({"z": 1, "a": [true, null, 0.5], "z": "\n"})")->Dump(), R"({"z":"\n","a":[true,null,0.5]})");
}

}  // namespace
}  // namespace Marbeck
