#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderRegistry.h"

namespace aisle {
namespace {

const std::vector<Handle<MeshRenderer>>& Listed(const RenderRegistry& registry, MeshRenderer*) {
    return registry.Meshes();
}
const std::vector<Handle<Light>>& Listed(const RenderRegistry& registry, Light*) {
    return registry.Lights();
}

// What the renderer would draw or light now; empty when nothing ever registered.
template <typename T>
std::vector<T*> ListedNow(const Scene& scene) {
    std::vector<T*> listed;
    if (const RenderRegistry* registry = scene.FindService<RenderRegistry>()) {
        for (const auto& handle : Listed(*registry, static_cast<T*>(nullptr))) {
            listed.push_back(handle.Get());
        }
    }
    return listed;
}

// The registry holds exactly the scene's active ones, once each, and nothing gone: the list the
// renderer walks must agree with a search of the whole scene.
template <typename T>
void ExpectListMatchesScene(const Scene& scene) {
    const std::vector<T*> listed = ListedNow<T>(scene);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), nullptr), 0) << "a gone one is listed";
    const std::set<T*> unique(listed.begin(), listed.end());
    EXPECT_EQ(unique.size(), listed.size()) << "one is listed twice";
    const std::vector<T*> active = scene.FindAllActive<T>();
    EXPECT_EQ(unique, std::set<T*>(active.begin(), active.end()));
}

template <typename T>
bool IsListed(const Scene& scene, const T& component) {
    const std::vector<T*> listed = ListedNow<T>(scene);
    return std::find(listed.begin(), listed.end(), &component) != listed.end();
}

template <typename T>
T& AddTo(GameObject& object) {
    if constexpr (std::is_same_v<T, Light>) {
        return object.AddComponent<Light>(Light::Type::Point, Color{1, 1, 1, 1}, 1.0f);
    } else {
        return object.AddComponent<MeshRenderer>(Primitive::Box, Color{1, 0, 0, 1});
    }
}

template <typename T>
class RenderRegistryList : public ::testing::Test {};
using DrawnKinds = ::testing::Types<MeshRenderer, Light>;
TYPED_TEST_SUITE(RenderRegistryList, DrawnKinds);

// A product put away (its object switched off) vanishes from the picture at once, and comes back
// when it is switched on again; so does one whose component alone is switched.
TYPED_TEST(RenderRegistryList, FollowsItsObjectAndItsOwnSwitch) {
    Scene scene;
    GameObject& object = scene.CreateObject("product");
    TypeParam& component = AddTo<TypeParam>(object);
    EXPECT_TRUE(IsListed(scene, component));

    object.SetActive(false);
    EXPECT_FALSE(IsListed(scene, component));
    ExpectListMatchesScene<TypeParam>(scene);
    object.SetActive(true);
    EXPECT_TRUE(IsListed(scene, component));

    component.SetEnabled(false);
    EXPECT_FALSE(IsListed(scene, component));
    component.SetEnabled(true);
    EXPECT_TRUE(IsListed(scene, component));
    ExpectListMatchesScene<TypeParam>(scene);
}

// A shelf's stock under a shelf that is switched off, or moved under one, is not drawn; it is
// when the shelf is switched on or it is moved out.
TYPED_TEST(RenderRegistryList, FollowsTheParents) {
    Scene scene;
    GameObject& shelf = scene.CreateObject("shelf");
    GameObject& board = scene.CreateObject("board", &shelf);
    shelf.SetActive(false);
    TypeParam& stocked = AddTo<TypeParam>(scene.CreateObject("product", &board));
    EXPECT_FALSE(IsListed(scene, stocked));

    shelf.SetActive(true);
    EXPECT_TRUE(IsListed(scene, stocked));
    ExpectListMatchesScene<TypeParam>(scene);

    GameObject& storeroom = scene.CreateObject("storeroom");
    storeroom.SetActive(false);
    GameObject& loose = scene.CreateObject("loose product");
    TypeParam& moved = AddTo<TypeParam>(loose);
    loose.SetParent(&storeroom);
    EXPECT_FALSE(IsListed(scene, moved));
    ExpectListMatchesScene<TypeParam>(scene);
    loose.SetParent(nullptr);
    EXPECT_TRUE(IsListed(scene, moved));

    shelf.SetActive(false);
    EXPECT_FALSE(IsListed(scene, stocked));
    ExpectListMatchesScene<TypeParam>(scene);
}

// A destroyed one is still drawn for the rest of its frame, as every destroyed object keeps
// working until then, and is gone from the list before any handle to it reads "gone".
TYPED_TEST(RenderRegistryList, LeavesWhenDestroyed) {
    Scene scene;
    GameObject& sold = scene.CreateObject("sold");
    TypeParam& soldComponent = AddTo<TypeParam>(sold);
    GameObject& shelf = scene.CreateObject("shelf");
    TypeParam& alone = AddTo<TypeParam>(shelf);
    GameObject& hidden = scene.CreateObject("hidden");
    TypeParam& hiddenComponent = AddTo<TypeParam>(hidden);
    hidden.SetActive(false);
    const Handle<TypeParam> soldHandle(soldComponent), aloneHandle(alone);

    scene.Destroy(sold);
    scene.Destroy(alone);  // the component, not its object
    scene.Destroy(hidden);
    EXPECT_TRUE(IsListed(scene, soldComponent));
    EXPECT_TRUE(IsListed(scene, alone));
    EXPECT_FALSE(IsListed(scene, hiddenComponent));

    scene.RunFrame(0.0f);
    EXPECT_TRUE(soldHandle.IsGone());
    EXPECT_TRUE(aloneHandle.IsGone());
    EXPECT_TRUE(ListedNow<TypeParam>(scene).empty());
    ExpectListMatchesScene<TypeParam>(scene);
}

// A template's or the store's objects join when their build scope closes, with the rest of their
// activation hooks, not while the tree is half made.
TYPED_TEST(RenderRegistryList, JoinsWhenTheBuildCloses) {
    Scene scene;
    TypeParam* component = nullptr;
    {
        Scene::BuildScope scope(scene);
        component = &AddTo<TypeParam>(scene.CreateObject("product"));
        EXPECT_FALSE(IsListed(scene, *component));
    }
    EXPECT_TRUE(IsListed(scene, *component));
    ExpectListMatchesScene<TypeParam>(scene);
}

// Meshes leave by taking the last one's place, so a full store emptied or restocked costs no pass
// over the list per product. Whatever order they leave and come back in, the list stays exactly
// the active ones.
TEST(RenderRegistry, MeshesLeavingInAnyOrderLeaveTheRestListed) {
    const std::vector<std::vector<int>> orders = {
        {0, 1, 2, 3, 4, 5}, {5, 4, 3, 2, 1, 0}, {2, 5, 0, 3, 1, 4}, {5, 0, 4, 1, 3, 2}};
    for (const std::vector<int>& order : orders) {
        SCOPED_TRACE(::testing::PrintToString(order));
        Scene scene;
        std::vector<GameObject*> products;
        for (int i = 0; i < 6; ++i) {
            products.push_back(&scene.CreateObject("product"));
            AddTo<MeshRenderer>(*products.back());
        }
        for (const int leaving : order) {
            products[static_cast<std::size_t>(leaving)]->SetActive(false);
            ExpectListMatchesScene<MeshRenderer>(scene);
        }
        EXPECT_TRUE(ListedNow<MeshRenderer>(scene).empty());
        // Back in the same order, then every other one out again.
        for (const int returning : order) {
            products[static_cast<std::size_t>(returning)]->SetActive(true);
            ExpectListMatchesScene<MeshRenderer>(scene);
        }
        for (std::size_t i = 0; i < products.size(); i += 2) {
            scene.Destroy(*products[i]);
        }
        scene.RunFrame(0.0f);
        EXPECT_EQ(ListedNow<MeshRenderer>(scene).size(), 3u);
        ExpectListMatchesScene<MeshRenderer>(scene);
    }
}

// Lights keep the order they came on in: of two suns, the one on longest lights the store.
TEST(RenderRegistry, LightsKeepTheOrderTheyCameOnIn) {
    Scene scene;
    GameObject& first = scene.CreateObject("first");
    GameObject& second = scene.CreateObject("second");
    GameObject& third = scene.CreateObject("third");
    Light& a = AddTo<Light>(first);
    Light& b = AddTo<Light>(second);
    Light& c = AddTo<Light>(third);
    EXPECT_EQ(ListedNow<Light>(scene), (std::vector<Light*>{&a, &b, &c}));
    first.SetActive(false);
    first.SetActive(true);
    EXPECT_EQ(ListedNow<Light>(scene), (std::vector<Light*>{&b, &c, &a}));
}

}  // namespace
}  // namespace aisle
