/*
 * Turns static colliders into Detour tile data, one tile at a time. SolidOf first reduces each
 * collider to a box; BuildTile then picks the boxes that reach a tile and its border, fills them
 * into a heightfield and takes that through Recast's stages to polygons and finally to bytes.
 * Upright boxes are filled straight into columns, while tilted ones are rasterized as triangles
 * and then filled inside. A tile that stops at any stage comes back without bytes, and Recast's
 * warnings and errors travel with it in its list of problems.
 */
#include "platform/navigation/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "platform/physics/PhysicsWorld.h"

namespace aisle {
namespace {

// Keeps Recast's complaints for the tile's caller to log.
class RecastLog final : public rcContext {
public:
    // Only a reference is kept, so the list must outlive the log. The base class is told to enable
    // its features, then the timers are switched off again, which leaves the logging.
    explicit RecastLog(std::vector<std::string>& problems) : rcContext(true), problems(problems) {
        enableTimer(false);
    }

protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category == RC_LOG_ERROR || category == RC_LOG_WARNING) {
            problems.emplace_back(message, static_cast<std::size_t>(length));
        }
    }

private:
    std::vector<std::string>& problems;
};

// A deleter without state, so that each Recast object is freed on whichever early return BuildTile
// takes.
template <typename T, void (*Free)(T*)>
struct RecastFree {
    void operator()(T* value) const { Free(value); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastFree<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield,
                    RecastFree<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, RecastFree<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastFree<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail =
    std::unique_ptr<rcPolyMeshDetail, RecastFree<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Metres to cells, forgiving the float error of sizes such as 0.3 / 0.1.
int CellsUp(float metres, float cell) {
    // A quotient of 3.0000002 gives 3 cells instead of 4, while a true 3.01 still gives 4.
    return static_cast<int>(std::ceil(metres / cell - 1e-3f));
}

int CellsDown(float metres, float cell) {
    // The mirror case: 14.9999 gives 15 cells, where a plain floor would lose one.
    return static_cast<int>(std::floor(metres / cell + 1e-3f));
}

// The polygons' flag: every polygon is plain walkable floor, which the default query filter
// accepts.
constexpr unsigned short kWalkableFlag = 1;

// Corner i of a box has bit 0 for +x, bit 1 for +y, bit 2 for +z. Each face is four corners that
// share one bit, in order round the face.
constexpr int kFaces[6][4] = {
    {0, 2, 6, 4}, {1, 3, 7, 5},  // -x, +x
    {0, 1, 5, 4}, {2, 3, 7, 6},  // -y, +y
    {0, 1, 3, 2}, {4, 5, 7, 6},  // -z, +z
};

// The triangles of all tilted boxes in a tile, in Recast's layout: three floats a vertex, three
// vertex indices a triangle, one area a triangle.
struct TileInput {
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
};

// Adds a box's twelve triangles, each turned to face out of the box (Recast reads a triangle's
// normal by its winding), walkable where it faces up no steeper than the slope allows.
void AddBox(const NavSolid& solid, float walkableCos, TileInput& input) {
    // Indices count from the boxes added before: the second box finds 24 floats, so its corners
    // start at 8.
    const int first = static_cast<int>(input.vertices.size() / 3);
    Vector3 middle{0.0f};
    for (const Vector3& corner : solid.corners) {
        input.vertices.insert(input.vertices.end(), {corner.x, corner.y, corner.z});
        middle += corner * 0.125f;
    }
    for (const auto& face : kFaces) {
        // Splits the face into two triangles that share its first corner: corners 0, 1, 2 and 0,
        // 2, 3 of the face.
        for (const auto& [b, c] : {std::pair{1, 2}, std::pair{2, 3}}) {
            int i0 = face[0];
            int i1 = face[b];
            int i2 = face[c];
            const Vector3& v0 = solid.corners[static_cast<std::size_t>(i0)];
            Vector3 normal = glm::cross(solid.corners[static_cast<std::size_t>(i1)] - v0,
                                        solid.corners[static_cast<std::size_t>(i2)] - v0);
            const Vector3 outwards = (v0 + solid.corners[static_cast<std::size_t>(i1)] +
                                      solid.corners[static_cast<std::size_t>(i2)]) /
                                         3.0f -
                                     middle;
            // The faces are not listed with one winding, so each triangle is checked against the
            // direction from the box's middle. The +y face of an unturned box starts with corners
            // 2, 3, 7, whose normal points down; swapped to 2, 7, 3 it points up. Unswapped, the
            // normal's y would be negative and the top would never count as walkable.
            if (glm::dot(normal, outwards) < 0.0f) {
                std::swap(i1, i2);
                normal = -normal;
            }
            const float length = glm::length(normal);
            // A box with a zero extent has triangles without area; the length test comes first so
            // that they are not divided by zero. With a 45 degree limit the cosine is 0.707, so a
            // face tilted by 30 degrees (0.866) is walkable.
            const bool walkable = length > 0.0f && normal.y / length >= walkableCos;
            input.triangles.insert(input.triangles.end(), {first + i0, first + i1, first + i2});
            input.areas.push_back(walkable ? RC_WALKABLE_AREA : RC_NULL_AREA);
        }
    }
}

// Recast's span limits for a stretch of height, as its own rasterizer rounds them: the bottom
// down, the top up.
bool SpanOf(float bottom, float top, const rcHeightfield& field, unsigned short& low,
            unsigned short& high) {
    const float ceiling = field.bmax[1] - field.bmin[1];
    bottom -= field.bmin[1];
    top -= field.bmin[1];
    // Wholly below or above the field there is no span; callers take false as nothing to add, not
    // as a failure.
    if (top < 0.0f || bottom > ceiling) {
        return false;
    }
    const int from = FloorToInt(bottom / field.ch, 0, RC_SPAN_MAX_HEIGHT - 1);
    // Negating twice turns the floor into a ceiling: with cells of 0.02, a top at 0.05 is 2.5
    // cells and gives 3. The upper limit of -(from + 1) keeps the span at least one cell thick, so
    // a flat solid at height 0 runs from 0 to 1. Since from stops one short of the maximum, from +
    // 1 still fits.
    const int to =
        -FloorToInt(-std::min(top, ceiling) / field.ch, -RC_SPAN_MAX_HEIGHT, -(from + 1));
    low = static_cast<unsigned short>(from);
    high = static_cast<unsigned short>(to);
    return true;
}

// The columns of the heightfield a solid's bounds reach, clamped to the field.
struct Columns {
    int x0, z0, x1, z1;
};

// Both ends are included. The field's height is its count of cells along z, not its vertical size.
// A bound outside the field becomes the edge column, so the result may name columns the solid does
// not reach, and callers test each one.
Columns ColumnsOf(const NavSolid& solid, const rcHeightfield& field) {
    const auto cell = [&](float at, int axis, int count) {
        return FloorToInt((at - field.bmin[axis]) / field.cs, 0, count - 1);
    };
    return {cell(solid.min.x, 0, field.width), cell(solid.min.z, 2, field.height),
            cell(solid.max.x, 0, field.width), cell(solid.max.z, 2, field.height)};
}

// An upright box: every column whose square its footprint (a turned rectangle) touches, from
// its bottom to its top, which is walkable.
bool FillUpright(rcContext& context, const NavSolid& solid, rcHeightfield& field, int mergeClimb) {
    unsigned short low = 0;
    unsigned short high = 0;
    if (!SpanOf(solid.min.y, solid.max.y, field, low, high)) {
        return true;
    }
    // For an upright box these two axes lie almost flat, so dropping their y leaves vectors long
    // enough to normalize. Their signs do not matter, as the distances below are taken as absolute
    // values.
    const Vector3 across = solid.rotation * kVectorRight;
    const Vector3 along = solid.rotation * kVectorForward;
    const Vector2 u = glm::normalize(Vector2(across.x, across.z));
    const Vector2 v = glm::normalize(Vector2(along.x, along.z));
    const float half = field.cs * 0.5f;
    // The half width of a cell's square measured along each of the box's axes.
    const float reachU = half * (std::abs(u.x) + std::abs(u.y));
    // With 0.1 m cells the reach is 0.05 for an unturned box and about 0.071 for one turned by 45
    // degrees, where the square's corner points along the axis.
    const float reachV = half * (std::abs(v.x) + std::abs(v.y));
    const Columns columns = ColumnsOf(solid, field);
    for (int z = columns.z0; z <= columns.z1; ++z) {
        for (int x = columns.x0; x <= columns.x1; ++x) {
            const Vector2 offset{
                field.bmin[0] + (static_cast<float>(x) + 0.5f) * field.cs - solid.center.x,
                field.bmin[2] + (static_cast<float>(z) + 0.5f) * field.cs - solid.center.z};
            // The square and the footprint are apart if they are apart along one of the box's axes
            // or the grid's. This tests the box's two; the column range from the bounds has
            // already dealt with the grid's.
            if (std::abs(glm::dot(offset, u)) > solid.halfExtents.x + reachU ||
                std::abs(glm::dot(offset, v)) > solid.halfExtents.z + reachV) {
                continue;
            }
            // Overlapping spans in a column merge, and when their tops are within mergeClimb the
            // walkable area wins. It fails when no memory is left for a span.
            if (!rcAddSpan(&context, field, x, z, low, high, RC_WALKABLE_AREA, mergeClimb)) {
                return false;
            }
        }
    }
    return true;
}

// A tilted box, whose faces are already rasterized: each column whose middle it covers is filled
// between where a vertical line through that middle enters and leaves it. The fill is never
// walkable itself; its top merges with the top face's span, which is.
bool FillTilted(rcContext& context, const NavSolid& solid, rcHeightfield& field, int mergeClimb) {
    const Quaternion toLocal = glm::inverse(solid.rotation);
    // World up as the box sees it. Turning keeps its length at 1, so distances along the line are
    // metres of height.
    const Vector3 direction = toLocal * kVectorUp;
    const Columns columns = ColumnsOf(solid, field);
    for (int z = columns.z0; z <= columns.z1; ++z) {
        for (int x = columns.x0; x <= columns.x1; ++x) {
            const Vector3 through{field.bmin[0] + (static_cast<float>(x) + 0.5f) * field.cs,
                                  solid.center.y,
                                  field.bmin[2] + (static_cast<float>(z) + 0.5f) * field.cs};
            // The line starts level with the box's centre, so enter and leave are heights relative
            // to that centre and SpanOf gets them with the centre's y added back.
            const Vector3 origin = toLocal * (through - solid.center);
            float enter = std::numeric_limits<float>::lowest();
            float leave = std::numeric_limits<float>::max();
            bool misses = false;
            for (int axis = 0; axis < 3 && !misses; ++axis) {
                const float h = solid.halfExtents[axis];
                // The line runs along this pair of faces: it is either outside them for its whole
                // length or not limited by them, and dividing by a direction near zero is avoided.
                if (std::abs(direction[axis]) < 1e-6f) {
                    misses = std::abs(origin[axis]) > h;
                    continue;
                }
                float t0 = (-h - origin[axis]) / direction[axis];
                float t1 = (h - origin[axis]) / direction[axis];
                if (t0 > t1) {
                    std::swap(t0, t1);
                }
                // Keeps the stretch that lies between all the pairs of faces so far. For a box
                // with half extents 1, 0.1, 1 tilted by 30 degrees about z, a line through the
                // centre gets -2 to 2 from x and -0.115 to 0.115 from y; z sets no limit, so the
                // column is filled for 0.23 m.
                enter = std::max(enter, t0);
                leave = std::min(leave, t1);
                misses = enter > leave;
            }
            unsigned short low = 0;
            unsigned short high = 0;
            if (misses ||
                !SpanOf(solid.center.y + enter, solid.center.y + leave, field, low, high)) {
                continue;
            }
            if (!rcAddSpan(&context, field, x, z, low, high, RC_NULL_AREA, mergeClimb)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

void NavTileDataFree::operator()(unsigned char* data) const {
    dtFree(data);
}

NavMeshBuilder::NavMeshBuilder(const NavMesh::Settings& settings) : settings(settings) {}

// Stands a box in for any shape. A sphere of radius 0.5 becomes a cube of side 1, and a capsule
// with a half segment of 0.6 and radius 0.3 a box 1.8 tall, so round shapes take up somewhat more
// room than they have.
NavSolid NavMeshBuilder::SolidOf(const StaticColliderShape& shape) {
    Vector3 half = shape.halfExtents;
    Quaternion rotation = shape.rotation;
    switch (shape.shape) {
        case Collider::Shape::Box:
            break;
        case Collider::Shape::Sphere:
            half = Vector3(shape.radius);
            // A sphere's own turn is dropped, so it takes the simpler upright path.
            rotation = Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
            break;
        case Collider::Shape::Capsule:
            half = {shape.radius, shape.halfSegment + shape.radius, shape.radius};
            break;
    }
    NavSolid solid;
    solid.center = shape.position;
    solid.rotation = rotation;
    solid.halfExtents = half;
    // Upside down counts as upright too, as the box fills the same space. The margin lets through
    // a tilt of about a quarter of a degree.
    solid.upright = std::abs((rotation * kVectorUp).y) > 1.0f - 1e-5f;
    solid.min = Vector3(std::numeric_limits<float>::max());
    solid.max = Vector3(std::numeric_limits<float>::lowest());
    for (std::size_t i = 0; i < solid.corners.size(); ++i) {
        // The bit order must stay that of kFaces, since AddBox looks corners up by it: corner 5 is
        // +x, -y, +z.
        const Vector3 sign{(i & 1) != 0 ? 1.0f : -1.0f, (i & 2) != 0 ? 1.0f : -1.0f,
                           (i & 4) != 0 ? 1.0f : -1.0f};
        const Vector3 corner = shape.position + rotation * (half * sign);
        solid.corners[i] = corner;
        solid.min = glm::min(solid.min, corner);
        solid.max = glm::max(solid.max, corner);
    }
    return solid;
}

float NavMeshBuilder::BorderWidth() const {
    return static_cast<float>(CellsUp(settings.agentRadius, settings.cellSize) + 3) *
           settings.cellSize;
}

NavTileData NavMeshBuilder::BuildTile(const std::vector<NavSolid>& solids, int x, int z,
                                      const Vector3& origin, float ceiling) const {
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.agentMaxSlope;
    // Each limit is rounded against the walker: headroom and radius up, climb down. The defaults
    // give 90 cells of headroom, 15 of climb and 3 of radius.
    config.walkableHeight = CellsUp(settings.agentHeight, config.ch);
    config.walkableClimb = CellsDown(settings.agentMaxClimb, config.ch);
    config.walkableRadius = CellsUp(settings.agentRadius, config.cs);
    config.maxEdgeLen = CellsDown(12.0f, config.cs);
    config.maxSimplificationError = 1.3f;
    // In cells of ground: with 0.1 m cells, separate patches under 0.64 square metres are dropped,
    // unless they touch the tile's border, and regions under 4 square metres are merged into
    // neighbours where possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    // Detour refuses tile data with more vertices a polygon than this.
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.tileSize = settings.tileCells;
    // The border lets the tile see its neighbours' solids. Without it the tile's edge would be
    // eroded like a wall, and walkable ground would not meet across tiles. By default it is 6
    // cells, so the field is 64 + 12 = 76 cells wide.
    config.borderSize = config.walkableRadius + 3;
    config.width = config.tileSize + 2 * config.borderSize;
    config.height = config.width;
    config.detailSampleDist = config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;

    const float tileWidth = static_cast<float>(config.tileSize) * config.cs;
    const float border = static_cast<float>(config.borderSize) * config.cs;
    // Tile 1 with origin 0, a width of 6.4 and a border of 0.6 covers 5.8 to 13.4, around its own
    // 6.4 to 12.8. The height range is the same for all tiles of a grid, so a floor rounds to the
    // same cell on both sides of a seam.
    config.bmin[0] = origin.x + static_cast<float>(x) * tileWidth - border;
    config.bmin[1] = origin.y;
    config.bmin[2] = origin.z + static_cast<float>(z) * tileWidth - border;
    config.bmax[0] = config.bmin[0] + tileWidth + 2.0f * border;
    config.bmax[1] = ceiling;
    config.bmax[2] = config.bmin[2] + tileWidth + 2.0f * border;

    // These point into the caller's list, which must not change during the call.
    std::vector<const NavSolid*> upright;
    std::vector<const NavSolid*> tilted;
    for (const NavSolid& solid : solids) {
        if (solid.max.x >= config.bmin[0] && solid.min.x <= config.bmax[0] &&
            solid.max.z >= config.bmin[2] && solid.min.z <= config.bmax[2] &&
            solid.max.y >= config.bmin[1] && solid.min.y <= config.bmax[1]) {
            (solid.upright ? upright : tilted).push_back(&solid);
        }
    }
    NavTileData tile;
    // No solids is an ordinary empty tile, without bytes or problems.
    if (upright.empty() && tilted.empty()) {
        return tile;
    }

    RecastLog context(tile.problems);
    Heightfield heightfield(rcAllocHeightfield());
    if (!heightfield || !rcCreateHeightfield(&context, *heightfield, config.width, config.height,
                                             config.bmin, config.bmax, config.cs, config.ch)) {
        return tile;
    }
    for (const NavSolid* solid : upright) {
        if (!FillUpright(context, *solid, *heightfield, config.walkableClimb)) {
            return tile;
        }
    }
    if (!tilted.empty()) {
        TileInput input;
        const float walkableCos = std::cos(glm::radians(settings.agentMaxSlope));
        for (const NavSolid* solid : tilted) {
            AddBox(*solid, walkableCos, input);
        }
        if (!rcRasterizeTriangles(
                &context, input.vertices.data(), static_cast<int>(input.vertices.size() / 3),
                input.triangles.data(), input.areas.data(), static_cast<int>(input.areas.size()),
                *heightfield, config.walkableClimb)) {
            return tile;
        }
        // The triangles give only a box's skin. Without the filling, a floor running through a
        // tall tilted box could keep its headroom and be walked on inside it.
        for (const NavSolid* solid : tilted) {
            if (!FillTilted(context, *solid, *heightfield, config.walkableClimb)) {
                return tile;
            }
        }
    }
    // A kerb low enough to step onto is walkable; an edge with a drop beyond the climb is not,
    // nor is anything without room for the agent's head.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *heightfield);
    // The filter above can mark spans walkable, while these two only take the mark away. Run last,
    // it could bring back ground they had ruled out.
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *heightfield);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *heightfield);

    CompactHeightfield compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context, config.walkableHeight,
                                               config.walkableClimb, *heightfield, *compact)) {
        return tile;
    }
    // The compact field has its own record of the open space, so the larger one can be freed
    // before the costly stages.
    heightfield.reset();
    // Each step needs the one before it. Erosion takes the agent's radius off the ground's edges,
    // so that the walker's centre may go anywhere on the mesh; the regions then grow from the
    // distance field and leave out the border.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact) ||
        !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, config.borderSize, config.minRegionArea,
                        config.mergeRegionArea)) {
        return tile;
    }
    ContourSet contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&context, *compact, config.maxSimplificationError,
                                      config.maxEdgeLen, *contours)) {
        return tile;
    }
    // Nothing wide enough was left, which is no error: a free-standing top 0.3 m deep vanishes
    // when eroded by a radius of 0.3 m.
    if (contours->nconts == 0) {
        return tile;
    }
    PolyMesh polygons(rcAllocPolyMesh());
    if (!polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons)) {
        return tile;
    }
    PolyMeshDetail detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail)) {
        return tile;
    }
    if (polygons->npolys == 0) {
        return tile;
    }
    // A polygon whose flags stay 0 is refused by Detour's default filter, so no route would cross
    // it.
    for (int i = 0; i < polygons->npolys; ++i) {
        polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
    }

    dtNavMeshCreateParams params{};
    // The params only borrow these arrays; polygons and detail must live until dtCreateNavMeshData
    // has copied them.
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.tileX = x;
    // Detour's second tile axis is the world's z; its y is not the height.
    params.tileY = z;
    params.tileLayer = 0;
    // Recast has already taken the border off the polygon mesh's bounds, so these are the tile's
    // own square.
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    // Detour wants these three in metres, unlike the cell counts in config.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* bytes = nullptr;
    int size = 0;
    // Detour does not write to the Recast log, so a refusal is noted by hand.
    if (!dtCreateNavMeshData(&params, &bytes, &size)) {
        tile.problems.emplace_back("its polygons could not be made into Detour data");
        return tile;
    }
    // The bytes come from Detour's allocator and now belong to the tile, whose deleter hands them
    // to dtFree.
    tile.bytes.reset(bytes);
    tile.size = size;
    return tile;
}

}  // namespace aisle
