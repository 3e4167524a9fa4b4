/*
 * Checks what a Way answers about its waypoints, the loop it draws in the editor, and the list a
 * WayManager gathers from the objects under it. The fixture builds real objects in a Scene and
 * runs a frame, so a test starts from a path already numbered. Queries without an answer are
 * judged by a null result and the count of captured warnings, drawing by what DebugDraw holds
 * after a frame, so the editor switch must be set before that frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "customers/Way.h"
#include "customers/WayManager.h"
#include "customers/Waypoint.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/DebugDraw.h"
#include "platform/services/Application.h"

namespace aisle {
namespace {

// A path of points at the positions, started.
class WayTest : public ::testing::Test {
protected:
    Scene scene;

    // The handles are gathered into the settings before the Way is added, because the settings are
    // moved into it. Points keep the order of the positions, so a list index is also the point's
    // index in the path; an empty list still gives a Way, one without points.
    Way& Path(const std::vector<Vector3>& positions, Way::Settings settings = {},
              GameObject* parent = nullptr) {
        GameObject& root = scene.CreateObject("Path", parent);
        for (const Vector3& at : positions) {
            GameObject& point = scene.CreateObject("Point", &root);
            point.SetPosition(at);
            settings.waypoints.emplace_back(point.AddComponent<Waypoint>());
        }
        Way& way = root.AddComponent<Way>(std::move(settings));
        scene.RunFrame(0.02f);
        return way;
    }
    // Needs an index in range and a point whose object still exists, since the handle is
    // dereferenced at once.
    static Waypoint& Point(Way& way, std::size_t index) { return *way.Waypoints()[index].Get(); }
};

// The last point leads on to the first and the first back to the last; a path of one point is its
// own neighbour both ways.
TEST_F(WayTest, NeighboursWrapRoundTheLoop) {
    Way& three = Path({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    Way& one = Path({{5, 0, 5}});
    struct Case {
        const char* what;
        Way& way;
        std::size_t from;
        std::size_t next;
        std::size_t previous;
    };
    const Case cases[] = {
        {"first of three", three, 0, 1, 2},
        {"middle of three", three, 1, 2, 0},
        {"last of three", three, 2, 0, 1},
        {"the only point", one, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Waypoint& from = Point(c.way, c.from);
        EXPECT_EQ(from.ID(), static_cast<int>(c.from));
        EXPECT_EQ(c.way.GetNextWaypoint(from), &Point(c.way, c.next));
        EXPECT_EQ(c.way.GetPreviousWaypoint(from), &Point(c.way, c.previous));
        EXPECT_EQ(c.way.GetFirstWaypoint(), &Point(c.way, 0));
    }
}

// The origin row also shows that height counts: measured on the ground alone, point 3 at (0, 3, 0)
// would be 0 m away and win, but at its true 3 m it only ties.
TEST_F(WayTest, TheNearestPointWinsAndTheFirstListedOfATie) {
    Way& way = Path({{4, 0, 0}, {0, 0, 3}, {-3, 0, 0}, {0, 3, 0}});
    GameObject& agent = scene.CreateObject("Agent");
    struct Case {
        Vector3 at;
        std::size_t nearest;
    };
    const Case cases[] = {
        {{3.5f, 0, 0}, 0},
        {{0, 0, 2}, 1},
        {{0, 0, 0}, 1},     // 3 m from points 1, 2 and 3: the first listed of them
        {{0, 2.9f, 0}, 3},  // in three dimensions, height counts
    };
    for (const Case& c : cases) {
        agent.SetPosition(c.at);
        EXPECT_EQ(way.GetNearestWaypoint(agent), &Point(way, c.nearest))
            << c.at.x << " " << c.at.y << " " << c.at.z;
    }
}

// The set comparison fails on a point never drawn and on a null alike. With even, independent
// draws, a given point is missed 60 times with a chance of (2/3)^60, about 3 in 100 billion.
TEST_F(WayTest, ARandomPointIsAnyOfThem) {
    Way& way = Path({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    std::set<const Waypoint*> seen;
    for (int i = 0; i < 60; ++i) {
        seen.insert(way.GetRandomWaypoint());
    }
    EXPECT_EQ(seen, (std::set<const Waypoint*>{&Point(way, 0), &Point(way, 1), &Point(way, 2)}));
}

TEST_F(WayTest, QueriesItCannotAnswerGiveNoneWithAWarning) {
    Way& empty = Path({});
    Way& other = Path({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    Way& way = Path({{0, 0, 0}, {1, 0, 0}});
    GameObject& agent = scene.CreateObject("Agent");
    // Opened once the paths exist, so the counts below cover the queries alone.
    ScopedLogCapture log;
    EXPECT_EQ(empty.GetNearestWaypoint(agent), nullptr);
    EXPECT_EQ(empty.GetRandomWaypoint(), nullptr);
    EXPECT_EQ(empty.GetFirstWaypoint(), nullptr);
    EXPECT_EQ(empty.GetNextWaypoint(Point(other, 0)), nullptr);
    EXPECT_EQ(empty.GetPreviousWaypoint(Point(other, 0)), nullptr);
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 5);
    // A point of another path, even one numbered within this one's range.
    EXPECT_EQ(way.GetNextWaypoint(Point(other, 1)), nullptr);
    // Point 2 is past the end of this two-point path while point 1 above is within it, so the
    // number alone cannot decide. Two more warnings make 5 + 2 = 7.
    EXPECT_EQ(way.GetPreviousWaypoint(Point(other, 2)), nullptr);
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 7);
    // Asked again, the same answer, and no second warning.
    EXPECT_EQ(empty.GetFirstWaypoint(), nullptr);
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 7);
    EXPECT_TRUE(log.Sink().Contains("\"Path\""));
}

// A destroyed point keeps its place in the list: the nearest search passes it by without a
// warning, while the next of point 0 is null rather than point 2, and that query gives the single
// warning.
TEST_F(WayTest, APointWhoseObjectWentIsSkippedOrNone) {
    Way& way = Path({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    Waypoint& first = Point(way, 0);
    scene.Destroy(Point(way, 1).Owner());
    scene.RunFrame(0.02f);
    ScopedLogCapture log;
    GameObject& agent = scene.CreateObject("Agent");
    agent.SetPosition({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(way.GetNearestWaypoint(agent), &first);  // 1 m, as is the last; first listed
    EXPECT_EQ(way.GetNextWaypoint(first), nullptr);
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 1);
}

TEST_F(WayTest, TheEditorDrawsTheClosedLoopAndPlayDrawsNothing) {
    const Color red{1.0f, 0.0f, 0.0f, 1.0f};
    const std::vector<Vector3> at{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}};
    DebugDraw& draw = scene.Service<DebugDraw>();

    Path(at, {.color = red, .pointRadius = 0.5f});
    // Path has already run a frame in play, so empty lists mean that the frame drew nothing, not
    // that none ran.
    EXPECT_TRUE(draw.Lines().empty());
    EXPECT_TRUE(draw.Spheres().empty());

    scene.Service<Application>().SetEditor(true);
    scene.RunFrame(0.02f);
    // A sphere at every point; a line to every point from the one before, the first of no length,
    // and the one closing the loop.
    ASSERT_EQ(draw.Spheres().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(draw.Spheres()[i].center, at[i]);
        EXPECT_EQ(draw.Spheres()[i].radius, 0.5f);
        EXPECT_EQ(draw.Spheres()[i].color, red);
    }
    const std::vector<std::pair<Vector3, Vector3>> lines{
        {at[0], at[0]}, {at[0], at[1]}, {at[1], at[2]}, {at[2], at[0]}};
    ASSERT_EQ(draw.Lines().size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(draw.Lines()[i].from, lines[i].first) << i;
        EXPECT_EQ(draw.Lines()[i].to, lines[i].second) << i;
        EXPECT_EQ(draw.Lines()[i].color, red);
    }
    // Each frame draws afresh: the same loop again, not twice over.
    scene.RunFrame(0.02f);
    EXPECT_EQ(draw.Lines().size(), lines.size());
}

TEST_F(WayTest, TheDrawingFollowsItsSwitches) {
    scene.Service<Application>().SetEditor(true);
    DebugDraw& draw = scene.Service<DebugDraw>();
    struct Case {
        const char* what;
        std::vector<Vector3> at;
        bool lines;
        bool points;
        std::size_t lineCount;
        std::size_t sphereCount;
    };
    // With lines on, two points give 2 + 1 = 3 lines: 0-0, 0-1 and the closing 1-0. An empty path
    // gives not even a closing line.
    const Case cases[] = {
        {"no lines", {{0, 0, 0}, {1, 0, 0}}, false, true, 0, 2},
        {"no points", {{0, 0, 0}, {1, 0, 0}}, true, false, 3, 0},
        {"empty", {}, true, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Way& way = Path(c.at, {.drawLines = c.lines, .drawPoints = c.points});
        scene.RunFrame(0.02f);
        EXPECT_EQ(draw.Lines().size(), c.lineCount);
        EXPECT_EQ(draw.Spheres().size(), c.sphereCount);
        // The path goes and a frame passes before the next case, so its drawing cannot add to the
        // next counts.
        scene.Destroy(way.Owner());
        scene.RunFrame(0.02f);
    }
}

// One path sits directly under the manager, one deeper in a group, one is inactive and one lies
// outside, so the expected list checks depth, activity and scope together.
TEST_F(WayTest, TheManagerGathersTheActivePathsUnderItInTreeOrder) {
    GameObject& manager = scene.CreateObject("Ways");
    WayManager& ways = manager.AddComponent<WayManager>();
    Way& a = Path({{0, 0, 0}}, {}, &manager);
    GameObject& group = scene.CreateObject("Group", &manager);
    Way& b = Path({{1, 0, 0}}, {}, &group);
    Way& hidden = Path({{2, 0, 0}}, {}, &manager);
    Path({{3, 0, 0}});  // not under the manager
    hidden.Owner().SetActive(false);

    std::vector<const Way*> found;
    for (const Handle<Way>& way : ways.Ways()) {
        found.push_back(way.Get());
    }
    EXPECT_EQ(found, (std::vector<const Way*>{&a, &b}));
    // Read again, it gathers again.
    hidden.Owner().SetActive(true);
    EXPECT_EQ(ways.Ways().size(), 3u);
}

}  // namespace
}  // namespace aisle
