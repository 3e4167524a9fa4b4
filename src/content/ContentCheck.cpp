#include "content/ContentCheck.h"

#include <algorithm>
#include <string>

#include "building/BoxShelf.h"
#include "building/Construction.h"
#include "building/ConstructionData.h"
#include "building/FurnitureSO.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/physics/Collider.h"
#include "store/Box.h"
#include "store/Product.h"
#include "store/ProductSO.h"
#include "store/Shelf.h"
#include "store/ShelfPlace.h"
#include "store/ShelfProductGroup.h"

namespace aisle {
namespace {

constexpr Quaternion kNoTurn{1.0f, 0.0f, 0.0f, 0.0f};

std::string NameOf(const ProductSO* type) {
    return type != nullptr ? "'" + type->Id() + "'" : "no type";
}

// The scratch scene the templates are built in, and the count of problems found.
class Checker {
public:
    Checker(Scene& scene, std::string_view shelvingUnit)
        : templates(scene.Service<TemplateRegistry>()), shelvingUnit(shelvingUnit) {
        scratch.SetService(scene.SharedService<AssetRegistry>());
        scratch.SetService(scene.SharedService<TemplateRegistry>());
    }

    int Problems() const { return problems; }

    // Counts a problem just logged.
    void Found() { ++problems; }

    // The template's copy in the scratch scene; nothing, with a problem naming the asset, when
    // there is no such template.
    GameObject* Build(std::string_view kind, const std::string& id, const char* role,
                      const std::string& name) {
        if (name.empty() || !templates.Has(name)) {
            Log::Error("{} '{}': there is no {} template '{}'", kind, id, role, name);
            Found();
            return nullptr;
        }
        return scratch.Instantiate(name, Vector3{0.0f}, kNoTurn);
    }

    void CheckProduct(const ProductSO& type) {
        GameObject* made = Build(ProductSO::kKind, type.Id(), "product", type.ProductPrefab);
        if (made == nullptr) {
            return;
        }
        const Product* product = made->GetComponent<Product>();
        if (product == nullptr) {
            Log::Error("ProductSO '{}': its template '{}' makes no Product on its root", type.Id(),
                       type.ProductPrefab);
            Found();
        } else if (product->ProductSO() != &type) {
            Log::Error("ProductSO '{}': its template '{}' makes a product of {}, not of '{}'",
                       type.Id(), type.ProductPrefab, NameOf(product->ProductSO()), type.Id());
            Found();
        }
        if (!made->GetComponentsInChildren<Collider>(true).empty()) {
            Log::Error(
                "ProductSO '{}': its template '{}' has a collider, which would keep the pointer "
                "from the shelf places behind stocked products",
                type.Id(), type.ProductPrefab);
            Found();
        }
    }

    void CheckBox(const ProductSO& type) {
        GameObject* made = Build(ProductSO::kKind, type.Id(), "box", type.BoxPrefab);
        if (made == nullptr) {
            return;
        }
        const Box* box = made->GetComponent<Box>();
        if (box == nullptr) {
            Log::Error("ProductSO '{}': its box template '{}' makes no Box on its root", type.Id(),
                       type.BoxPrefab);
            Found();
            return;
        }
        if (box->GetProductSO() != &type) {
            Log::Error("ProductSO '{}': its box template '{}' is a box of {}", type.Id(),
                       type.BoxPrefab, NameOf(box->GetProductSO()));
            Found();
        }
        const auto& products = box->Products();
        const int held = static_cast<int>(products.size());
        if (held != type.BoxProductsAmount) {
            Log::Error(
                "ProductSO '{}': its box template '{}' holds {} products, not its "
                "BoxProductsAmount {}",
                type.Id(), type.BoxPrefab, held, type.BoxProductsAmount);
            Found();
        }
        const auto others =
            std::count_if(products.begin(), products.end(), [&](const Handle<Product>& product) {
                return !product || product->ProductSO() != &type;
            });
        if (others > 0) {
            Log::Error("ProductSO '{}': {} of the products in its box template '{}' are not '{}'",
                       type.Id(), others, type.BoxPrefab, type.Id());
            Found();
        }
        const auto inside = made->GetComponentsInChildren<Product>(true).size();
        if (inside != products.size()) {
            Log::Error(
                "ProductSO '{}': its box template '{}' has {} products inside but hands out {}",
                type.Id(), type.BoxPrefab, inside, products.size());
            Found();
        }
    }

    void CheckShelving(const std::vector<const ProductSO*>& catalogue) {
        const std::string name(shelvingUnit);
        if (!templates.Has(name)) {
            Log::Error("There is no shelving unit template '{}'", name);
            Found();
            return;
        }
        GameObject* unit = scratch.Instantiate(name, Vector3{0.0f}, kNoTurn);
        if (unit == nullptr) {
            return;
        }
        const Construction* construction = unit->GetComponent<Construction>();
        const auto shelves = unit->GetComponentsInChildren<Shelf>(true);
        if (construction == nullptr) {
            Log::Error("The shelving unit template '{}' makes no Construction on its root", name);
            Found();
        } else if (construction->Shelves().size() != shelves.size()) {
            // A shelf missing from the unit's list would take another shelf's id and save keys.
            Log::Error("The shelving unit template '{}' lists {} of its {} shelves", name,
                       construction->Shelves().size(), shelves.size());
            Found();
        }
        const auto places = unit->GetComponentsInChildren<ShelfPlace>(true);
        if (places.empty()) {
            Log::Error("The shelving unit template '{}' has no shelf places", name);
            Found();
            return;
        }
        for (const ProductSO* type : catalogue) {
            const auto lacking =
                std::count_if(places.begin(), places.end(), [&](const ShelfPlace* place) {
                    const auto& groups = place->ProductGroups();
                    return std::none_of(groups.begin(), groups.end(),
                                        [&](const Handle<ShelfProductGroup>& group) {
                                            return group && group->ProductSO() == type &&
                                                   !group->ProductHolders().empty();
                                        });
                });
            if (lacking > 0) {
                Log::Error("ProductSO '{}' has no slot group in {} of the {} shelf places of '{}'",
                           type->Id(), lacking, places.size(), name);
                Found();
            }
        }
    }

    void CheckFurniture(const AssetRegistry& assets) {
        for (const FurnitureSO* furniture : assets.All<FurnitureSO>(FurnitureSO::kKind)) {
            GameObject* made = Build(FurnitureSO::kKind, furniture->Id(), "box", furniture->Box);
            if (made != nullptr && made->GetComponent<BoxShelf>() == nullptr) {
                Log::Error("FurnitureSO '{}': its box template '{}' makes no BoxShelf on its root",
                           furniture->Id(), furniture->Box);
                Found();
            }
        }
        for (const ConstructionData* data : assets.All<ConstructionData>(ConstructionData::kKind)) {
            if (!templates.Has(data->constuctionPrefab)) {
                Log::Error("ConstructionData '{}': there is no unit template '{}'", data->Id(),
                           data->constuctionPrefab);
                Found();
            }
        }
    }

private:
    TemplateRegistry& templates;
    std::string_view shelvingUnit;
    Scene scratch;
    int problems = 0;
};

}  // namespace

int ContentCheck::Run(Scene& scene, const std::vector<const ProductSO*>& catalogue,
                      std::string_view shelvingUnit) {
    const AssetRegistry& assets = scene.Service<AssetRegistry>();
    Checker checker(scene, shelvingUnit);
    for (const ProductSO* type : assets.All<ProductSO>(ProductSO::kKind)) {
        if (std::find(catalogue.begin(), catalogue.end(), type) == catalogue.end()) {
            Log::Error(
                "ProductSO '{}' is not in the catalogue: no shelf has room for it and no box of "
                "it can be ordered",
                type->Id());
            checker.Found();
        }
    }
    for (const ProductSO* type : catalogue) {
        checker.CheckProduct(*type);
        checker.CheckBox(*type);
    }
    checker.CheckShelving(catalogue);
    checker.CheckFurniture(assets);
    return checker.Problems();
}

}  // namespace aisle
