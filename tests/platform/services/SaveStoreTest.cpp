/*
 * Checks the save store's typed calls and its transactions without giving it a folder. The fixture
 * supplies a new store and a small asset registry; tests save under the game's kind of keys, load
 * again, and count captured log lines to tell a quiet miss from a reported one. Later tests group
 * writes in Transaction scopes and end them normally, by an exception or after a refused write,
 * then look at what remained. The last test asks a Scene for the store, both without and with one
 * registered.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>

#include "platform/core/AssetRegistry.h"
#include "platform/core/DataAsset.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/SaveStore.h"

namespace aisle {
namespace {

class TestProduct : public DataAsset {
public:
    // Reads nothing: the tests need only an object with an identity, not asset data.
    void Read(AssetReader&) override {}
};

class TestFurniture : public DataAsset {
public:
    void Read(AssetReader&) override {}
};

// A catalogue of two products and a piece of furniture that shares an id with one of them.
class SaveStoreTest : public ::testing::Test {
protected:
    // Each asset is registered under a kind and an id, and a later load has to name the kind. One
    // that asks for the wrong kind finds nothing, even if the id exists under another.
    void SetUp() override {
        registry.Add("ProductSO", "milk", milk);
        registry.Add("ProductSO", "bread", std::make_shared<TestProduct>());
        registry.Add("FurnitureSO", "shelf", std::make_shared<TestFurniture>());
    }

    // GoogleTest builds a new fixture for each test, so every test starts with an empty store.
    SaveStore store;
    AssetRegistry registry;
    // Kept here as well as in the registry, so tests can save this object and check that loading
    // returns the very same pointer.
    std::shared_ptr<TestProduct> milk = std::make_shared<TestProduct>();
};

TEST_F(SaveStoreTest, EachTypeRoundTripsAndALaterSaveReplacesTheValueAndItsType) {
    // The same key is overwritten on each turn, and the limits of int show that nothing is
    // narrowed on the way.
    for (const int value : {0, -1, 7, INT_MIN, INT_MAX}) {
        ASSERT_TRUE(store.SaveInt("shelf_0_shelfPlace_0_productGroup_0_productHolderIndex", value));
        EXPECT_EQ(store.LoadInt("shelf_0_shelfPlace_0_productGroup_0_productHolderIndex"), value);
    }
    for (const bool value : {true, false}) {
        ASSERT_TRUE(store.SaveBool("first_start", value));
        EXPECT_EQ(store.LoadBool("first_start"), value);
    }
    // SaveAsset gets no registry, only the pointer; loading needs the registry and the kind to
    // find the object again.
    ASSERT_TRUE(store.SaveAsset("placed_product_2_0_1_4", milk.get()));
    EXPECT_EQ(store.LoadAsset<TestProduct>("placed_product_2_0_1_4", registry, "ProductSO"),
              milk.get());

    // Member order is kept, and floats inside records come back bit for bit too.
    const nlohmann::ordered_json layout = {
        {{"ID", 0}, {"Position", {0.1f, 50.0f, -3.3f}}, {"constructionType", 0}},
        {{"ID", 2}, {"Rotation", {0.0f, 0.7071068f, 0.0f, 0.7071068f}}, {"name", "Épicerie ✓"}}};
    ASSERT_TRUE(store.SaveRecords("saved_construction_info_list", layout));
    const auto loaded = store.LoadRecords("saved_construction_info_list");
    ASSERT_TRUE(loaded.has_value());
    // The dumps are compared as text because that also shows the order of the members.
    EXPECT_EQ(loaded->dump(), layout.dump());
    EXPECT_EQ(std::bit_cast<std::uint32_t>((*loaded)[0]["Position"][0].get<float>()),
              std::bit_cast<std::uint32_t>(0.1f));
    // An empty list is a value of its own: it has to come back as a list, not as a missing key.
    ASSERT_TRUE(store.SaveRecords("empty_list", nlohmann::ordered_json::array()));
    EXPECT_EQ(store.LoadRecords("empty_list"), nlohmann::ordered_json::array());

    // The same key saved as another type now holds that type alone.
    ASSERT_TRUE(store.SaveFloat("first_start", 2.5f));
    EXPECT_EQ(store.LoadFloat("first_start"), 2.5f);
}

TEST_F(SaveStoreTest, AValueReadAsAnotherTypeIsMissingWithOneWarning) {
    // One row per stored type, with saving and loading reduced to yes or no, so that all types can
    // be tried against each other in one loop.
    struct Type {
        const char* name;
        std::function<bool(SaveStore&, const char*)> save;
        std::function<bool(const SaveStore&, const char*, const AssetRegistry&)> loads;
    };
    const Type types[] = {
        {"float", [](SaveStore& s, const char* k) { return s.SaveFloat(k, 1.0f); },
         [](const SaveStore& s, const char* k, const AssetRegistry&) {
             return s.LoadFloat(k).has_value();
         }},
        {"int", [](SaveStore& s, const char* k) { return s.SaveInt(k, 1); },
         [](const SaveStore& s, const char* k, const AssetRegistry&) {
             return s.LoadInt(k).has_value();
         }},
        {"bool", [](SaveStore& s, const char* k) { return s.SaveBool(k, true); },
         [](const SaveStore& s, const char* k, const AssetRegistry&) {
             return s.LoadBool(k).has_value();
         }},
        {"asset", [this](SaveStore& s, const char* k) { return s.SaveAsset(k, milk.get()); },
         [](const SaveStore& s, const char* k, const AssetRegistry& r) {
             // For an asset, found means a non-null pointer. The row therefore saves milk and not
             // the empty reference, which would look missing even when read as its own type.
             return s.LoadAsset(k, r, "ProductSO") != nullptr;
         }},
        {"records",
         [](SaveStore& s, const char* k) {
             return s.SaveRecords(k, nlohmann::ordered_json::array({{{"ID", 1}}}));
         },
         [](const SaveStore& s, const char* k, const AssetRegistry&) {
             return s.LoadRecords(k).has_value();
         }},
    };
    // Five types read as five types make 25 pairs: 5 that match and 20 that must miss with a
    // warning.
    for (const Type& saved : types) {
        ASSERT_TRUE(saved.save(store, "money"));
        for (const Type& read : types) {
            SCOPED_TRACE(std::string(saved.name) + " read as " + read.name);
            // A new capture for each pair, so that every mismatched read has to give its own
            // single warning, even for a key that was warned about before.
            ScopedLogCapture log;
            const bool found = read.loads(store, "money", registry);
            // Both references point into the same array, so equal addresses mean the same type.
            if (&read == &saved) {
                EXPECT_TRUE(found);
                EXPECT_TRUE(log.Sink().Lines().empty());
            } else {
                EXPECT_FALSE(found);
                ASSERT_EQ(log.Sink().Lines().size(), 1u);
                EXPECT_EQ(log.Sink().Lines()[0].level, LogLevel::Warning);
                EXPECT_TRUE(log.Sink().Contains("\"money\""));
                EXPECT_TRUE(store.HasKey("money"));  // left as it was
            }
        }
    }
}

TEST_F(SaveStoreTest, TheEmptyReferenceIsAPresentKeyAndAnUnknownIdLoadsAsNothing) {
    ASSERT_TRUE(store.SaveAsset("productSO_shelf_0_shelf_place_1", nullptr));
    {
        ScopedLogCapture log;
        EXPECT_TRUE(store.HasKey("productSO_shelf_0_shelf_place_1"));
        // The result is null just as for a missing key; only HasKey tells the two apart. An empty
        // reference is a normal value, so no warning is due.
        EXPECT_EQ(store.LoadAsset("productSO_shelf_0_shelf_place_1", registry, "ProductSO"),
                  nullptr);
        EXPECT_TRUE(log.Sink().Lines().empty());
    }

    // Ids as another catalogue would have saved them: one this game does not ship (renamed,
    // removed), or one of the wrong kind.
    struct Unknown {
        const char* why;
        const char* id;
        const char* kind;
    };
    // The fixture has no yoghurt, knows shelf only as FurnitureSO and milk only as ProductSO, so
    // each lookup fails for the pair of kind and id.
    for (const Unknown& unknown : {Unknown{"an id the catalogue lacks", "yoghurt", "ProductSO"},
                                   Unknown{"furniture read as a product", "shelf", "ProductSO"},
                                   Unknown{"a product read as furniture", "milk", "FurnitureSO"}}) {
        SCOPED_TRACE(unknown.why);
        // A separate registry gives the new product its id without adding it to the fixture's
        // registry, where the load would then find it.
        AssetRegistry elsewhere;
        auto saved = std::make_shared<TestProduct>();
        elsewhere.Add("ProductSO", unknown.id, saved);
        ASSERT_TRUE(store.SaveAsset("placed_product_0_0_0_0", saved.get()));
        ScopedLogCapture log;
        EXPECT_EQ(store.LoadAsset("placed_product_0_0_0_0", registry, unknown.kind), nullptr);
        ASSERT_EQ(log.Sink().Lines().size(), 1u);
        EXPECT_EQ(log.Sink().Lines()[0].level, LogLevel::Warning);
        // The warning has to name both the id and the key, so that the reader can tell which saved
        // entry lost its asset.
        EXPECT_TRUE(log.Sink().Contains(unknown.id));
        EXPECT_TRUE(log.Sink().Contains("placed_product_0_0_0_0"));
    }
}

TEST_F(SaveStoreTest, KeysAreExactAndDeletingOneLeavesTheOthers) {
    // Near misses in case and trailing space, and one key with quotes that would change an SQL
    // statement if it were pasted into the text instead of bound as a value.
    const char* keys[] = {"money", "Money", "money ", "x' OR '1'='1", "placed_product_1_0_0_0", ""};
    EXPECT_FALSE(store.HasKey("money"));
    EXPECT_EQ(store.LoadInt("money"), std::nullopt);
    for (int i = 0; i < static_cast<int>(std::size(keys)); ++i) {
        // Each key gets its own index as value, so merged keys would show: if "Money" were taken
        // for "money", reading "money" would give 1 or more instead of 0.
        ASSERT_TRUE(store.SaveInt(keys[i], i));
    }
    for (int i = 0; i < static_cast<int>(std::size(keys)); ++i) {
        EXPECT_EQ(store.LoadInt(keys[i]), i) << keys[i];
    }
    // Pasted into a DELETE statement, this key would make the condition true for every row. The
    // loop below checks that the other keys are still there.
    EXPECT_TRUE(store.DeleteKey("x' OR '1'='1"));
    EXPECT_FALSE(store.HasKey("x' OR '1'='1"));
    EXPECT_TRUE(store.DeleteKey("x' OR '1'='1"));  // already gone is still gone
    for (const char* key : {"money", "Money", "money ", "placed_product_1_0_0_0", ""}) {
        EXPECT_TRUE(store.HasKey(key)) << key;
    }
}

TEST_F(SaveStoreTest, NaNIsRefusedRatherThanKeptAsNoNumber) {
    ASSERT_TRUE(store.SaveFloat("money", 12.5f));
    ScopedLogCapture log;
    // SQLite stores NaN as NULL, so the row would have lost its number. The refusal comes before
    // anything is written: the earlier 12.5 stays.
    EXPECT_FALSE(store.SaveFloat("money", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 1);
    EXPECT_EQ(store.LoadFloat("money"), 12.5f);
}

// A float row kept to a double's precision, as the balance needs: a float holds $10,000,000.01
// only as $10,000,000. Read as a float it is rounded, and past a float's range it is missing.
TEST_F(SaveStoreTest, AFloatRowKeptAsADoubleReadsBackExactly) {
    // At 1e13 neighbouring doubles lie about 0.002 apart, so even there a cent survives, while a
    // float near 10,000,000 can only step by 1.
    for (const double value : {10'000'000.01, 90'000.07, 1e13 + 0.01, -0.01, 0.0}) {
        ASSERT_TRUE(store.SaveDouble("money", value)) << value;
        EXPECT_EQ(store.LoadDouble("money"), value);
        EXPECT_EQ(store.LoadFloat("money"), static_cast<float>(value));
    }
    ASSERT_TRUE(store.SaveFloat("money", 0.1f));
    // Reading a float row as a double gives the float's exact value, about 0.1000000015, and not
    // the double nearest 0.1.
    EXPECT_EQ(store.LoadDouble("money"), static_cast<double>(0.1f));
    ScopedLogCapture log;
    ASSERT_TRUE(store.SaveDouble("money", 1e300));
    EXPECT_EQ(store.LoadDouble("money"), 1e300);
    // 1e300 is far beyond the largest float, about 3.4e38. The load reports nothing rather than
    // infinity, and the row itself stays readable as a double.
    EXPECT_EQ(store.LoadFloat("money"), std::nullopt);
    EXPECT_FALSE(store.SaveDouble("money", std::nan("")));
    ASSERT_TRUE(store.SaveInt("count", 3));
    EXPECT_EQ(store.LoadDouble("count"), std::nullopt);
    // One warning for 1e300 read as a float, one for the int row read as a double; the single
    // error is the refused NaN.
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 2);
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 1);
}

TEST_F(SaveStoreTest, AnythingButAListOfRecordsIsRefused) {
    ScopedLogCapture log;
    // An object instead of a list, a list of numbers, a bare number, and a proper list whose text
    // is not valid UTF-8, which the JSON library refuses to write out by default.
    for (const auto& value :
         {nlohmann::ordered_json::object({{"ID", 0}}), nlohmann::ordered_json::array({1, 2}),
          nlohmann::ordered_json(3), nlohmann::ordered_json::array({{{"name", "\xff\xfe"}}})}) {
        SCOPED_TRACE(value.type_name());
        EXPECT_FALSE(store.SaveRecords("saved_construction_info_list", value));
    }
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 4);
    // Checked after all four, so no refusal may leave even an empty entry behind.
    EXPECT_FALSE(store.HasKey("saved_construction_info_list"));
}

// The writes of one stocking: the fill position, the slot's product, the place's lock.
void Stock(SaveStore& store, const DataAsset* product, int holder) {
    store.SaveInt("shelf_0_shelfPlace_0_productGroup_0_productHolderIndex", holder);
    store.SaveAsset("placed_product_0_0_0_" + std::to_string(holder), product);
    store.SaveAsset("productSO_shelf_0_shelf_place_0", product);
}

TEST_F(SaveStoreTest, AnActionEndedByAnExceptionLeavesNothingAndItsReadsSawItsWrites) {
    // Saved outside any action, so this is the state that the failed action has to fall back to.
    Stock(store, milk.get(), 0);
    try {
        SaveStore::Transaction action(store);
        store.DeleteKey("placed_product_0_0_0_0");
        // A null product still leaves keys behind, so HasKey can show the new slot while the
        // action is open.
        Stock(store, nullptr, 1);
        EXPECT_FALSE(store.HasKey("placed_product_0_0_0_0"));
        EXPECT_EQ(store.LoadInt("shelf_0_shelfPlace_0_productGroup_0_productHolderIndex"), 1);
        EXPECT_TRUE(store.HasKey("placed_product_0_0_0_1"));
        // The exception leaves the scope before it can end normally; that is what makes the
        // Transaction undo its writes instead of committing them.
        throw std::runtime_error("the shelf fell over");
    } catch (const std::runtime_error&) {
    }
    // All of it is back: the overwritten fill position is 0 again, the deleted slot holds milk,
    // and the slot that the action added is gone.
    EXPECT_EQ(store.LoadInt("shelf_0_shelfPlace_0_productGroup_0_productHolderIndex"), 0);
    EXPECT_EQ(store.LoadAsset("placed_product_0_0_0_0", registry, "ProductSO"), milk.get());
    EXPECT_FALSE(store.HasKey("placed_product_0_0_0_1"));
    EXPECT_EQ(store.LoadAsset("productSO_shelf_0_shelf_place_0", registry, "ProductSO"),
              milk.get());

    {
        // The same stocking in a scope that ends normally is kept, which also shows that the
        // undone action left the store usable.
        SaveStore::Transaction action(store);
        Stock(store, milk.get(), 1);
    }
    EXPECT_EQ(store.LoadInt("shelf_0_shelfPlace_0_productGroup_0_productHolderIndex"), 1);
    EXPECT_TRUE(store.HasKey("placed_product_0_0_0_1"));
}

TEST_F(SaveStoreTest, ANestedScopeJoinsTheOuterOne) {
    // The outer action fails after the inner one ended well: neither is kept.
    try {
        SaveStore::Transaction outer(store);
        store.SaveInt("outer", 1);
        {
            SaveStore::Transaction inner(store);
            store.SaveInt("inner", 1);
            // The inner Commit succeeds but settles nothing for good: its writes still depend on
            // how the outer scope ends.
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_EQ(store.LoadInt("inner"), 1);
        throw std::runtime_error("interrupted");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(store.HasKey("outer"));
    EXPECT_FALSE(store.HasKey("inner"));

    // An exception through the inner scope, caught in the outer one, undoes the inner writes
    // alone.
    {
        SaveStore::Transaction outer(store);
        store.SaveInt("outer", 2);
        try {
            SaveStore::Transaction inner(store);
            store.SaveInt("inner", 2);
            // Overwrites a value from the outer action, so undoing the inner scope has to bring
            // back 2 and not merely remove new keys.
            store.SaveInt("outer", 3);
            throw std::runtime_error("interrupted");
        } catch (const std::runtime_error&) {
        }
        // The outer action is still sound after the inner one was undone and caught: it takes
        // further writes and commits.
        store.SaveInt("after", 2);
        EXPECT_TRUE(outer.Commit());
    }
    EXPECT_EQ(store.LoadInt("outer"), 2);
    EXPECT_FALSE(store.HasKey("inner"));
    EXPECT_EQ(store.LoadInt("after"), 2);
}

// Unlike an inner scope undone by an exception, a refused write cannot be confined to the scope it
// happened in: it fails the outer action too.
TEST_F(SaveStoreTest, AWriteThatFailsInsideAnActionLosesTheWholeAction) {
    store.SaveInt("shelf_0_shelfPlace_0_productGroup_0_productHolderIndex", 4);
    ScopedLogCapture log;
    {
        SaveStore::Transaction action(store);
        EXPECT_TRUE(store.SaveInt("shelf_0_shelfPlace_0_productGroup_0_productHolderIndex", 5));
        {
            SaveStore::Transaction part(store);
            EXPECT_FALSE(store.SaveRecords("saved_construction_info_list",
                                           nlohmann::ordered_json::object()));
            EXPECT_FALSE(part.Commit());
        }
        // A valid write, refused only because the action has already failed. A caller that ignored
        // the first false still cannot save a part of the action.
        EXPECT_FALSE(store.SaveAsset("placed_product_0_0_0_5", milk.get()));
        EXPECT_FALSE(action.Commit());
    }
    // Only the write that caused the failure says why; the later refusals do not repeat it.
    EXPECT_EQ(log.Sink().Count("is not a list of records", LogLevel::Error), 1);
    // Back to 4, although writing 5 had returned true: success inside an action holds only if the
    // whole action is committed.
    EXPECT_EQ(store.LoadInt("shelf_0_shelfPlace_0_productGroup_0_productHolderIndex"), 4);
    EXPECT_FALSE(store.HasKey("placed_product_0_0_0_5"));
    EXPECT_FALSE(store.HasKey("saved_construction_info_list"));
    // The next action starts afresh.
    {
        SaveStore::Transaction action(store);
        EXPECT_TRUE(store.SaveAsset("placed_product_0_0_0_5", milk.get()));
    }
    EXPECT_TRUE(store.HasKey("placed_product_0_0_0_5"));
}

TEST_F(SaveStoreTest, SetAsideMovesTheRowAsItIsAndReplacesAnOlderOne) {
    // The ID is text on purpose. The store checks only that it is a list of records, not what
    // their members mean, so such a row can be saved and has to move unchanged.
    const auto list = nlohmann::ordered_json::array({{{"ID", "not a number"}}});
    ASSERT_TRUE(store.SaveRecords("saved_construction_info_list", list));
    // The older entry has another type, so replacing it has to carry over the type along with the
    // value; otherwise the load as records below would find nothing.
    ASSERT_TRUE(store.SaveInt("saved_construction_info_list.damaged", 1));  // an older one
    ScopedLogCapture log;
    EXPECT_TRUE(store.SetAside("saved_construction_info_list"));
    EXPECT_FALSE(store.HasKey("saved_construction_info_list"));
    EXPECT_EQ(store.LoadRecords("saved_construction_info_list.damaged"), list);
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 1);

    // With no row to move, the call returns false and must leave the copy set aside earlier alone,
    // as the next line checks.
    EXPECT_FALSE(store.SetAside("saved_construction_info_list"));  // nothing there now
    EXPECT_EQ(store.LoadRecords("saved_construction_info_list.damaged"), list);

    // Set aside within an action that fails: nothing moved.
    ASSERT_TRUE(store.SaveInt("money", 3));
    try {
        SaveStore::Transaction action(store);
        // Moving a row takes part in the action like any other write, so the exception puts it
        // back under its old key.
        EXPECT_TRUE(store.SetAside("money"));
        throw std::runtime_error("interrupted");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(store.LoadInt("money"), 3);
    EXPECT_FALSE(store.HasKey("money.damaged"));
    // Said when asked, inside the action that then failed.
    EXPECT_EQ(log.Sink().Count("set aside as \"money.damaged\"", LogLevel::Warning), 1);
}

// A forgotten registration of the save store would lose the player's progress without a word:
// it is an error, said once, and what the game gets keeps nothing and says so, while the run
// plays on from what it wrote.
TEST(SaveStoreService, OneNeverRegisteredIsAnErrorAndSavesNothing) {
    ScopedLogCapture log;
    Scene scene;
    SaveStore& save = scene.Service<SaveStore>();
    EXPECT_EQ(&scene.Service<SaveStore>(), &save);
    EXPECT_EQ(log.Sink().Count("The scene has no SaveStore registered: nothing will be saved",
                               LogLevel::Error),
              1);
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 1);
    EXPECT_EQ(save.WritingState(), SaveStore::Writing::NotThisRun);
    EXPECT_FALSE(save.IsOpen());
    EXPECT_EQ(save.File(), std::nullopt);
    {
        SaveStore::Transaction action(save);
        // The write is accepted although nothing will be kept, so game code needs no special case
        // for a missing store.
        EXPECT_TRUE(save.SaveInt("shelf", 3));
    }
    EXPECT_EQ(save.LoadInt("shelf"), 3);  // the run goes on from what it showed
    EXPECT_FALSE(Scene().Service<SaveStore>().HasKey("shelf"));
    EXPECT_EQ(log.Sink().Count("The scene has no SaveStore registered", LogLevel::Error), 2);
    EXPECT_EQ(save.WritingState(), SaveStore::Writing::NotThisRun);

    // Registered, the store is the one the app gave, without a word.
    ScopedLogCapture quiet;
    Scene registered;
    auto given = std::make_shared<SaveStore>();
    registered.SetService(given);
    EXPECT_EQ(&registered.Service<SaveStore>(), given.get());
    EXPECT_EQ(registered.Service<SaveStore>().WritingState(), SaveStore::Writing::Saves);
    EXPECT_EQ(quiet.Sink().Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace aisle
