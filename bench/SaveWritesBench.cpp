// SaveWrites/N: the save of one stocking (the slot's product, the group's fill position, the
// place's locked type, in one transaction) on a real save file, WAL with synchronous=NORMAL,
// that already holds N keys. A stocking must cost well under a frame, and the same whether the
// store is nearly empty or full.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/AssetRegistry.h"
#include "platform/core/DataAsset.h"
#include "platform/services/SaveStore.h"
#include "store/StoreSaveKeys.h"

namespace aisle {
namespace {

class BenchProduct : public DataAsset {
public:
    void Read(AssetReader&) override {}
};

// A save folder of the benchmark's own, removed afterwards.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "aisle-bench-XXXXXX");
        if (::mkdtemp(pattern.data()) != nullptr) {
            path = pattern;
        }
    }
    ~BenchFolder() {
        std::error_code ignored;
        if (!path.empty()) {
            std::filesystem::remove_all(path, ignored);
        }
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

// A store of shelves of 4 places, each of 2 product groups of 10 slots: slot i in that order.
struct Slot {
    int shelf, place, group, holder;
    explicit Slot(int index)
        : shelf(index / 80), place(index / 20 % 4), group(index / 10 % 2), holder(index % 10) {}

    std::string ProductKey() const {
        return store_save_keys::SlotProduct(shelf, place, group, holder);
    }
    std::string FillKey() const { return store_save_keys::FillPosition(shelf, place, group); }
    std::string LockKey() const { return store_save_keys::PlaceLock(shelf, place); }
};

void SaveWrites(benchmark::State& state) {
    const auto keys = static_cast<int>(state.range(0));
    BenchFolder folder;
    if (folder.Path().empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    AssetRegistry registry;
    auto milk = std::make_shared<BenchProduct>();
    registry.Add("ProductSO", "milk", milk);
    SaveStore store(folder.Path());

    // Stock slot after slot, as a player fills the store, until it holds the keys asked for.
    int slots = 0;
    {
        SaveStore::Transaction fill(store);
        for (int written = 0; written < keys; ++slots) {
            const Slot slot(slots);
            store.SaveAsset(slot.ProductKey(), milk.get());
            ++written;
            if (slot.holder == 0 && written < keys) {
                store.SaveInt(slot.FillKey(), 0);
                ++written;
            }
            if (slot.group == 0 && slot.holder == 0 && written < keys) {
                store.SaveAsset(slot.LockKey(), milk.get());
                ++written;
            }
        }
        if (!fill.Commit()) {
            state.SkipWithError("the store could not be filled");
            return;
        }
    }

    // Stock those slots again in turn, so the number of keys stays where it was.
    int next = 0;
    for (auto _ : state) {
        const Slot slot(next);
        next = (next + 1) % slots;
        SaveStore::Transaction stocking(store);
        store.SaveInt(slot.FillKey(), slot.holder);
        store.SaveAsset(slot.ProductKey(), milk.get());
        store.SaveAsset(slot.LockKey(), milk.get());
        if (!stocking.Commit()) {
            state.SkipWithError("a stocking was not saved");
            break;
        }
    }
    state.counters["keys"] = keys;
}

BENCHMARK(SaveWrites)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace aisle
