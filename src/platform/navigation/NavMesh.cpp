/*
 * Turns the scene's static colliders into a tiled Detour mesh, answers point and path queries on
 * it, and steps the crowd that walks it. A full build collects the solids, lays a grid over them,
 * fills it with tiles, then moves the query and the crowd to the new mesh before the old one is
 * freed. Smaller changes replace tiles inside the existing grid, after which the crowd only has to
 * plan its routes again. Mesh, grid, query and crowd must therefore change together; while there
 * is no mesh, queries come back empty and a rebuild becomes a full build.
 */
#include "platform/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <unordered_set>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/navigation/DetourVectors.h"
#include "platform/navigation/NavCrowd.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/physics/PhysicsWorld.h"

namespace aisle {
namespace {

// Nodes one path search may use. A search that runs out of them yields the way to the nearest
// polygon it found, which FindPath reports as Partial.
constexpr int kQueryNodes = 4096;
// Tiles built at once, each on a thread of its own.
constexpr std::size_t kMaxBuildThreads = 4;
constexpr int kMaxPathPolygons = 1024;
constexpr int kMaxStraightPath = 256;
// Polygon references are 32 bits: tiles and polygons share 22 of them, the rest tell a rebuilt
// tile from the one it replaced.
constexpr int kTileAndPolygonBits = 22;
// At most 4096 tiles, which still leaves 10 of the 22 bits, or 1024 polygons, for each tile. The
// other 10 bits of a reference are the fewest Detour accepts for telling rebuilt tiles apart.
constexpr int kMaxTileBits = 12;
// How far from a path's ends the mesh points they stand for may be.
constexpr float kPathReach = 2.0f;

using detour_vectors::Floats;
using detour_vectors::kWalkable;
using detour_vectors::Nearest;
using detour_vectors::ToVector;

// Smallest number of bits that can number `count` things: 1 gives 0, 5 gives 3, 8 gives 3 and 9
// gives 4.
int BitsFor(int count) {
    int bits = 0;
    while ((1 << bits) < count) {
        ++bits;
    }
    return bits;
}

// Climbs the parents, so a collider on a child of a walking object counts as the walker's too.
bool IsWalker(const GameObject& object, const std::unordered_set<const GameObject*>& walkers) {
    for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
        if (walkers.contains(at)) {
            return true;
        }
    }
    return false;
}

// False for a solid reaching out of the lot, or whose bounds are no numbers.
bool Within(const NavSolid& solid, const Bounds& lot) {
    return glm::all(glm::greaterThanEqual(solid.min, lot.Min())) &&
           glm::all(glm::lessThanEqual(solid.max, lot.Max()));
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

float NavMeshPath::Length() const {
    float length = 0.0f;
    // Starts at the second corner, so a path with no corners or a single one has length 0.
    for (std::size_t i = 1; i < corners.size(); ++i) {
        length += glm::distance(corners[i - 1], corners[i]);
    }
    return length;
}

std::shared_ptr<NavMesh> NavMesh::MakeDefault(Scene& scene) {
    return std::make_shared<NavMesh>(scene);
}

NavMesh::NavMesh(Scene& scene) : NavMesh(scene, Settings{}) {}

NavMesh::NavMesh(Scene& scene, const Settings& settings)
    : scene(scene),
      settings(settings),
      mesh(nullptr, dtFreeNavMesh),
      query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery),
      crowd(std::make_unique<NavCrowd>(scene, settings)) {}

// Defined here, where NavCrowd is a complete type and can be destroyed.
NavMesh::~NavMesh() = default;

bool NavMesh::Build() {
    const auto started = std::chrono::steady_clock::now();
    const std::vector<NavSolid> solids = CollectSolids();
    if (solids.empty()) {
        Log::Warning(
            "The navigation mesh has nothing to stand on: no static colliders on its "
            "layers");
        Clear();
        return false;
    }
    Grid made;
    MeshPointer built = MakeGrid(solids, made);
    if (!built) {
        Clear();
        return false;
    }
    // The tiles go in before the crowd attaches, because Attach at once looks for the nearest
    // polygon under every member.
    BuildTiles(*built, made, solids, 0, 0, made.columns - 1, made.rows - 1);
    // The query and the crowd move to the new mesh before the old one goes.
    if (dtStatusFailed(query->init(built.get(), kQueryNodes))) {
        Log::Error("The navigation mesh's query could not be made");
        Clear();
        return false;
    }
    crowd->Attach(*built);
    // The old mesh is now in `built` and is freed on return, when neither the query nor the crowd
    // points at it any more.
    std::swap(mesh, built);
    grid = made;
    Log::Info("Navigation mesh built: {} of {} x {} tiles in {:.1f} ms", TileCount(), grid.columns,
              grid.rows, MillisecondsSince(started));
    return true;
}

bool NavMesh::Rebuild() {
    if (!mesh) {
        return Build();
    }
    const std::vector<NavSolid> solids = CollectSolids();
    // Tiles can be replaced in place only while the grid still covers every solid. The mesh object
    // then stays the same, so the query remains valid and the crowd needs no new Attach.
    if (solids.empty() || !Fits(solids)) {
        return Build();
    }
    BuildTiles(*mesh, grid, solids, 0, 0, grid.columns - 1, grid.rows - 1);
    crowd->Retarget();
    return true;
}

bool NavMesh::RebuildArea(const Bounds& area) {
    if (!mesh) {
        return Build();
    }
    // A tile sees the solids within its border, so changes that far outside it count too.
    const float border = NavMeshBuilder(settings).BorderWidth();
    // Positions become offsets from the grid's corner, widened by the border. With tiles 10 wide
    // and a border of 1, a change from 20.5 to 24 along x becomes 19.5 to 25 and rebuilds tiles 1
    // and 2.
    const Vector3 min = area.Min() - grid.origin - Vector3(border);
    const Vector3 max = area.Max() - grid.origin + Vector3(border);
    // The lower and upper indices have different limits, so an area wholly off the grid gives an
    // empty range instead of the edge tiles: past the far side of 10 columns, x0 is 10 and x1 is
    // 9.
    const int x0 = FloorToInt(min.x / grid.tileWidth, 0, grid.columns);
    const int z0 = FloorToInt(min.z / grid.tileWidth, 0, grid.rows);
    const int x1 = FloorToInt(max.x / grid.tileWidth, -1, grid.columns - 1);
    const int z1 = FloorToInt(max.z / grid.tileWidth, -1, grid.rows - 1);
    if (x0 > x1 || z0 > z1) {
        return true;  // nothing of the mesh there
    }
    BuildTiles(*mesh, grid, CollectSolids(), x0, z0, x1, z1);
    crowd->Retarget();
    return true;
}

Bounds NavMesh::Area() const {
    if (!mesh) {
        return {};
    }
    // Covers whole tiles, so it can reach beyond the solids in x and z.
    const Vector3 size{grid.tileWidth * static_cast<float>(grid.columns),
                       grid.ceiling - grid.origin.y,
                       grid.tileWidth * static_cast<float>(grid.rows)};
    return Bounds::FromMinMax(grid.origin, grid.origin + size);
}

int NavMesh::TileCount() const {
    if (!mesh) {
        return 0;
    }
    const dtNavMesh& built = *mesh;
    int count = 0;
    for (int i = 0; i < built.getMaxTiles(); ++i) {
        // Detour hands out unused slots as well; those have no header.
        const dtMeshTile* tile = built.getTile(i);
        if (tile != nullptr && tile->header != nullptr) {
            ++count;
        }
    }
    return count;
}

std::optional<Vector3> NavMesh::SamplePosition(const Vector3& point, float maxDistance) const {
    // Written as a negation so that a distance that is not a number is refused too.
    if (!mesh || !(maxDistance >= 0.0f)) {
        return std::nullopt;
    }
    const Vector3 reach(maxDistance);
    dtPolyRef polygon = 0;
    float nearest[3];
    if (dtStatusFailed(
            query->findNearestPoly(Floats(point), Floats(reach), &kWalkable, &polygon, nearest)) ||
        polygon == 0) {
        return std::nullopt;
    }
    const Vector3 found = ToVector(nearest);
    // Detour searches a box, whose corners lie farther off than the distance asked for. With a
    // reach of 1, a point 0.9 away in both x and z is found but is about 1.27 away, so it is
    // turned down.
    if (glm::distance(found, point) > maxDistance + 1e-4f) {
        return std::nullopt;
    }
    return found;
}

NavMeshPath NavMesh::FindPath(const Vector3& from, const Vector3& to) const {
    NavMeshPath path;
    if (!mesh) {
        return path;
    }
    const Vector3 reach{kPathReach, settings.agentHeight, kPathReach};
    dtPolyRef start = 0;
    dtPolyRef end = 0;
    Vector3 startPoint;
    Vector3 endPoint;
    if (!Nearest(*query, from, reach, start, startPoint) ||
        !Nearest(*query, to, reach, end, endPoint)) {
        return path;
    }
    dtPolyRef polygons[kMaxPathPolygons];
    int polygonCount = 0;
    if (dtStatusFailed(query->findPath(start, end, Floats(startPoint), Floats(endPoint), &kWalkable,
                                       polygons, &polygonCount, kMaxPathPolygons)) ||
        polygonCount == 0) {
        return path;
    }
    float points[kMaxStraightPath * 3];
    int pointCount = 0;
    if (dtStatusFailed(query->findStraightPath(Floats(startPoint), Floats(endPoint), polygons,
                                               polygonCount, points, nullptr, nullptr, &pointCount,
                                               kMaxStraightPath))) {
        return path;
    }
    // When the end cannot be reached, Detour's path stops at the polygon nearest to it, and the
    // corners then lead only as far as that polygon.
    path.status = polygons[polygonCount - 1] == end ? NavMeshPath::Status::Complete
                                                    : NavMeshPath::Status::Partial;
    for (int i = 0; i < pointCount; ++i) {
        path.corners.push_back(ToVector(&points[i * 3]));
    }
    return path;
}

void NavMesh::LateFrame() {
    crowd->Update(scene.GetClock().DeltaTime());
}

std::vector<NavSolid> NavMesh::CollectSolids() const {
    std::vector<NavSolid> solids;
    PhysicsWorld* physics = scene.FindService<PhysicsWorld>();
    if (physics == nullptr) {
        return solids;
    }
    physics->SyncTransforms();
    // Agents' own colliders would otherwise be built into the mesh as obstacles or ground where
    // they happen to stand.
    const std::unordered_set<const GameObject*> walkers = crowd->WalkerObjects();
    for (const StaticColliderShape& shape : physics->StaticColliders(settings.layerMask)) {
        const Collider* collider = shape.collider.Get();
        if (collider == nullptr || (!walkers.empty() && IsWalker(collider->Owner(), walkers))) {
            continue;
        }
        NavSolid solid = NavMeshBuilder::SolidOf(shape);
        // MakeGrid spans every solid kept here, so a single one far away would stretch the grid
        // and force larger tiles on everything.
        if (!Within(solid, settings.lot)) {
            Log::Warning("The navigation mesh leaves out '{}', which lies outside the lot",
                         collider->Owner().Name());
            continue;
        }
        solids.push_back(std::move(solid));
    }
    return solids;
}

bool NavMesh::Fits(const std::vector<NavSolid>& solids) const {
    const Bounds area = Area();
    const Vector3 min = area.Min() - Vector3(1e-3f);
    const Vector3 max = area.Max() + Vector3(1e-3f);
    // The same room over the top is required as MakeGrid leaves, so an agent can still stand on
    // the highest solid.
    return std::all_of(solids.begin(), solids.end(), [&](const NavSolid& solid) {
        return glm::all(glm::greaterThanEqual(solid.min, min)) && solid.max.x <= max.x &&
               solid.max.z <= max.z && solid.max.y + settings.agentHeight <= max.y;
    });
}

NavMesh::MeshPointer NavMesh::MakeGrid(const std::vector<NavSolid>& solids, Grid& made) const {
    Vector3 min(std::numeric_limits<float>::max());
    Vector3 max(std::numeric_limits<float>::lowest());
    for (const NavSolid& solid : solids) {
        min = glm::min(min, solid.min);
        max = glm::max(max, solid.max);
    }
    // Recast rounds a top up to the next cell. Half a cell off the lowest bottom, tops at whole
    // cells above it (most of the store's) land mid-cell, so walkers stand half a cell high
    // rather than anywhere up to a whole one.
    made.origin = {min.x, min.y - 1.5f * settings.cellHeight, min.z};
    // Room over the highest top for an agent to stand there.
    made.ceiling = max.y + settings.agentHeight;
    made.tileCells = std::max(settings.tileCells, 8);
    // References hold only so many tiles: a very large ground takes larger tiles.
    for (;;) {
        // With cells of 0.2 and 32 to a tile, a ground of 630 x 630 needs 99 x 99 tiles, or 14
        // bits. Doubled to 64 cells it needs 50 x 50, which fits in 12.
        made.tileWidth = static_cast<float>(made.tileCells) * settings.cellSize;
        made.columns = std::max(1, static_cast<int>(std::ceil((max.x - min.x) / made.tileWidth)));
        made.rows = std::max(1, static_cast<int>(std::ceil((max.z - min.z) / made.tileWidth)));
        if (BitsFor(made.columns * made.rows) <= kMaxTileBits) {
            break;
        }
        made.tileCells *= 2;
    }
    // Bits not spent on tiles go to polygons: 120 tiles take 7 bits, leaving 15, or 32768 polygons
    // a tile.
    const int tileBits = BitsFor(made.columns * made.rows);

    MeshPointer built(dtAllocNavMesh(), dtFreeNavMesh);
    dtNavMeshParams params{};
    params.orig[0] = made.origin.x;
    params.orig[1] = made.origin.y;
    params.orig[2] = made.origin.z;
    params.tileWidth = made.tileWidth;
    params.tileHeight = made.tileWidth;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (kTileAndPolygonBits - tileBits);
    if (!built || dtStatusFailed(built->init(&params))) {
        Log::Error("The navigation mesh's grid of {} x {} tiles could not be made", made.columns,
                   made.rows);
        built.reset();
    }
    return built;
}

void NavMesh::BuildTiles(dtNavMesh& target, const Grid& on, const std::vector<NavSolid>& solids,
                         int x0, int z0, int x1, int z1) const {
    // The grid may have ended up with larger tiles than the settings ask for, and the builder must
    // cut them to the grid's size.
    Settings tiled = settings;
    tiled.tileCells = on.tileCells;
    const NavMeshBuilder builder(tiled);
    struct Job {
        int x = 0;
        int z = 0;
        NavTileData tile;
    };
    std::vector<Job> jobs;
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            // Old tiles go first, since Detour refuses a second tile at the same place. One that
            // then builds to nothing leaves its place empty.
            if (const dtTileRef old = target.getTileRefAt(x, z, 0); old != 0) {
                target.removeTile(old, nullptr, nullptr);
            }
            jobs.push_back(Job{.x = x, .z = z});
        }
    }
    // Tiles build independently, a few at a time; the mesh takes them in one by one after, in
    // grid order, so every build comes out the same.
    std::atomic<std::size_t> next{0};
    // The shared counter gives each index to one thread, which writes only to that job. The list
    // is complete before any thread starts, so it never moves under them.
    auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            jobs[i].tile = builder.BuildTile(solids, jobs[i].x, jobs[i].z, on.origin, on.ceiling);
        }
    };
    // The calling thread is one of the workers: 3 tiles on 8 cores make 2 helpers. The hardware
    // count may be 0 when unknown, hence the floor of 1.
    const std::size_t workers =
        std::min({jobs.size(), kMaxBuildThreads,
                  static_cast<std::size_t>(std::max(1u, std::thread::hardware_concurrency()))});
    {
        // Leaving this block joins the helpers, so every tile is finished before the mesh takes
        // the first.
        std::vector<std::jthread> helpers;
        for (std::size_t i = 1; i < workers; ++i) {
            helpers.emplace_back(work);
        }
        work();
    }

    // Must match the limit MakeGrid gave the mesh, or a polygon's index would not fit its share of
    // the reference.
    const int maxPolygons = 1 << (kTileAndPolygonBits - BitsFor(on.columns * on.rows));
    for (Job& job : jobs) {
        for (const std::string& problem : job.tile.problems) {
            Log::Warning("Navigation mesh, tile ({}, {}): {}", job.x, job.z, problem);
        }
        if (!job.tile.bytes) {
            continue;
        }
        const auto* header = reinterpret_cast<const dtMeshHeader*>(job.tile.bytes.get());
        if (header->polyCount > maxPolygons) {
            Log::Error("Navigation mesh, tile ({}, {}): {} polygons, more than {}", job.x, job.z,
                       header->polyCount, maxPolygons);
            continue;
        }
        // Detour takes the bytes over only when it succeeds; after a failure the job still owns
        // them and frees them.
        if (dtStatusFailed(target.addTile(job.tile.bytes.get(), job.tile.size, DT_TILE_FREE_DATA, 0,
                                          nullptr))) {
            Log::Error("Navigation mesh, tile ({}, {}): could not be added", job.x, job.z);
            continue;
        }
        job.tile.bytes.release();  // the mesh frees it with the tile
    }
}

void NavMesh::Clear() {
    // The crowd lets go first, as its own queries point into the mesh. The query here keeps its
    // old pointer, so whatever uses it must check `mesh` beforehand.
    crowd->Detach();
    mesh.reset();
    grid = Grid{};
}

}  // namespace aisle
