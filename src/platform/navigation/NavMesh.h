#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Bounds.h"
#include "platform/core/Math.h"
#include "platform/core/SceneSystem.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace aisle {

class NavCrowd;
class Scene;
struct NavSolid;

// A route over the mesh: its corners from the start to the end. Partial when the end cannot be
// reached: it then ends at the reachable point nearest to it.
struct NavMeshPath {
    enum class Status { Invalid, Partial, Complete };

    Status status = Status::Invalid;
    std::vector<Vector3> corners;

    float Length() const;
};

// Where customers can walk: from the car park, through the entrance, along the aisles to the
// shelves and the checkout. It is built from the scene's static colliders (solid, without a
// Rigidbody) on its layers, as tiles of a Detour mesh, for an agent of the set radius, height,
// climb and slope; it holds the crowd its agents walk in and moves them once a frame.
//
// It is built when asked (Build), and again where the store changed: RebuildArea rebuilds only
// the tiles a placed or removed shelving unit touches, and the walkers carry on to their
// destinations around it. Colliders of the walkers' own objects are never ground.
//
// It makes no other service: the colliders come from the scene's PhysicsWorld if there is one.
class NavMesh : public SceneSystem {
public:
    static constexpr int kFrameOrder = system_order::kNavigation;

    struct Settings {
        std::uint32_t layerMask = 0xffffffffu;  // the colliders' layers the ground is made of
        float agentRadius = 0.3f;               // how far walkers keep off walls
        float agentHeight = 1.8f;               // the headroom they need
        float agentMaxClimb = 0.3f;             // the highest step they take
        float agentMaxSlope = 45.0f;            // degrees
        float cellSize = 0.1f;                  // across, in metres
        float cellHeight = 0.02f;               // up, in metres
        int tileCells = 64;                     // a tile's side in cells
        int maxAgents = 2048;                   // walkers in the crowd at once
        // What the mesh may cover: a collider reaching out of it is left out, with a warning,
        // so a stray far one cannot stretch the grid past what its tile numbers can count.
        Bounds lot{Vector3{0.0f}, Vector3{500.0f}};
    };

    static std::shared_ptr<NavMesh> MakeDefault(Scene& scene);

    explicit NavMesh(Scene& scene);
    NavMesh(Scene& scene, const Settings& settings);
    ~NavMesh() override;
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    const Settings& GetSettings() const { return settings; }

    // Builds the whole mesh anew over what the static colliders cover now; every agent is put
    // back in the crowd where it stands. False, with a warning, when there is nothing to stand
    // on.
    bool Build();
    // Builds every tile again; in place, with the walkers walking on, while the colliders still
    // fit the mesh's grid, else as Build.
    bool Rebuild();
    // Builds again only the tiles whose ground the area can change, e.g. the bounds of a
    // shelving unit just placed or removed. Builds the whole mesh if there is none yet.
    bool RebuildArea(const Bounds& area);

    bool IsBuilt() const { return mesh != nullptr; }
    // What the tile grid covers; empty before the first build.
    Bounds Area() const;
    // Tiles holding walkable ground.
    int TileCount() const;

    // The point of the mesh nearest to `point` within maxDistance; nothing when there is none.
    std::optional<Vector3> SamplePosition(const Vector3& point, float maxDistance) const;
    // The shortest route between the mesh points nearest the two ends.
    NavMeshPath FindPath(const Vector3& from, const Vector3& to) const;

    NavCrowd& Crowd() { return *crowd; }
    const NavCrowd& Crowd() const { return *crowd; }

    // Moves the crowd by the frame's scaled time and puts every agent's object where it went.
    void LateFrame() override;

private:
    struct Grid {
        Vector3 origin{0.0f};
        float ceiling = 0.0f;
        float tileWidth = 0.0f;
        int tileCells = 0;
        int columns = 0;
        int rows = 0;
    };

    using MeshPointer = std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)>;

    std::vector<NavSolid> CollectSolids() const;
    bool Fits(const std::vector<NavSolid>& solids) const;
    // An empty mesh whose tiles cover the solids.
    MeshPointer MakeGrid(const std::vector<NavSolid>& solids, Grid& made) const;
    // Builds the tiles from column x0, row z0 to x1, z1, both included, replacing those there.
    void BuildTiles(dtNavMesh& target, const Grid& on, const std::vector<NavSolid>& solids, int x0,
                    int z0, int x1, int z1) const;
    void Clear();

    Scene& scene;
    Settings settings;
    Grid grid;
    // The crowd and the query work on the mesh, so the mesh goes last.
    MeshPointer mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query;
    std::unique_ptr<NavCrowd> crowd;
};

}  // namespace aisle
