#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/navigation/NavMesh.h"

namespace aisle {

struct StaticColliderShape;

// One solid box of the world as the mesh is built from it: a box collider as it stands, a sphere
// or a capsule as the box round it.
struct NavSolid {
    Vector3 center{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 halfExtents{0.0f};
    // Turned about y only (or upside down): its footprint is a rectangle, its top flat.
    bool upright = true;
    std::array<Vector3, 8> corners{};
    Vector3 min{0.0f};
    Vector3 max{0.0f};
};

// Frees tile data that Detour allocated.
struct NavTileDataFree {
    void operator()(unsigned char* data) const;
};

// One tile's Detour data; the mesh takes it over when the tile is added. Tiles are built on
// worker threads, so what went wrong is kept for the caller to log.
struct NavTileData {
    std::unique_ptr<unsigned char, NavTileDataFree> bytes;
    int size = 0;
    std::vector<std::string> problems;
};

// Builds the tiles of the navigation mesh with Recast. A tile rasterizes the solids that reach
// into it and into a border round it (so a wall just outside still narrows the floor inside),
// keeps the tops an agent can stand on with its head clear, shrinks them by the agent's radius
// and turns what is left into Detour polygons.
//
// Solids are filled, not only their faces: Recast sees a box given as triangles as a hollow
// shell, and under a unit taller than a walker there would be floor with headroom. An upright box
// fills every column its footprint touches from its bottom to its top; a tilted one is
// rasterized as triangles (which also catches parts thinner than a cell) and filled down the
// middle of each column.
class NavMeshBuilder {
public:
    explicit NavMeshBuilder(const NavMesh::Settings& settings);

    static NavSolid SolidOf(const StaticColliderShape& shape);

    // How far round its own square a tile looks at the solids, in metres.
    float BorderWidth() const;

    // The tile at column x, row z of a grid whose lowest corner is `origin` and whose top is
    // `ceiling`; no bytes when nothing in it is walkable. Safe to call from several threads.
    NavTileData BuildTile(const std::vector<NavSolid>& solids, int x, int z, const Vector3& origin,
                          float ceiling) const;

private:
    NavMesh::Settings settings;
};

}  // namespace aisle
