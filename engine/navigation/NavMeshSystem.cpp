/*
 * Builds a navigation mesh from the scene's geometry with Recast and moves agents over it with a
 * Detour crowd. Build collects triangles, makes the mesh, and then puts the registered agents into
 * a new crowd. In a frame, AfterRoutines passes the agents' settings to the crowd, steps it and
 * writes the results to their transforms. An agent's crowdIndex_ is its slot in the current crowd,
 * with -1 for off the mesh. The version grows with each Build, which lets FollowPath notice paths
 * made on an earlier mesh.
 */
#include "engine/navigation/NavMeshSystem.h"

#include <algorithm>
#include <cmath>

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshFilter.h"

namespace engine {
namespace {

const auto kSourceReg =
    RegisterComponent<NavMeshSource>("NavMeshSource").Field("walkable", &NavMeshSource::walkable);

// Build sets this flag on walkable polygons and 0 on others; the query filter accepts just the
// polygons that carry it.
constexpr unsigned short kWalkableFlag = 1;
// A route over more polygons than this is cut off at the limit. Its last polygon is then not the
// end polygon, so Compute reports it as partial.
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxCorners = 256;
// How far from a point the mesh is searched for it (half sizes).
const float kSearchExtents[3] = {2.0f, 4.0f, 2.0f};

// Objects from the libraries' alloc functions have to go back through the matching free functions;
// a plain delete would not fit their allocator.
struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
    void operator()(dtCrowd* p) const { dtFreeCrowd(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

glm::vec3 ToGlm(const float* v) {
    return {v[0], v[1], v[2]};
}

// The box's twelve triangles after the matrix, wound clockwise seen from outside.
void AppendBox(const Bounds& box, const glm::mat4& matrix, std::vector<glm::vec3>& vertices,
               std::vector<int>& indices) {
    // Indices start at the current vertex count, because several shapes share the same arrays. The
    // bits of i choose the corner: 5 is binary 101, so high x, low y and high z.
    const int base = static_cast<int>(vertices.size());
    const glm::vec3 lo = box.min(), hi = box.max();
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        vertices.emplace_back(matrix * glm::vec4(corner, 1.0f));
    }
    // The corner order decides which way a face points, and Recast accepts a floor just when its
    // normal points up. The top face {2, 6, 3} has the edges +z and +x, whose cross product is +y.
    // Swapping two of its corners would make the top unwalkable.
    static const int kFaces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                                      {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    for (const auto& face : kFaces) {
        for (int corner : face) indices.push_back(base + corner);
    }
}

}  // namespace

struct NavMeshSystem::Impl {
    // Declared before the query and the crowd, which both point into it: members are destroyed in
    // reverse order, so the mesh goes last.
    RecastPtr<dtNavMesh> mesh;
    RecastPtr<dtNavMeshQuery> query;
    RecastPtr<dtCrowd> crowd;
    dtQueryFilter filter;
    // Not owned. Agents enter through Add and leave through Remove when they are disabled.
    std::vector<NavMeshAgent*> agents;

    // Returns the polygon nearest to the point and writes the closest position on it, or returns 0
    // without a mesh or with nothing in the search box. On 0 the output may be unwritten and must
    // not be read. The box reaches 4 units up and down, so a point 3 above the floor finds it and
    // one 5 above does not.
    dtPolyRef Nearest(const glm::vec3& point, float* onMesh) const {
        if (!query) return 0;
        dtPolyRef ref = 0;
        const float center[3] = {point.x, point.y, point.z};
        if (dtStatusFailed(query->findNearestPoly(center, kSearchExtents, &filter, &ref, onMesh))) return 0;
        return ref;
    }

    // Polygons and corners from start to end; the status says whether the end was reached.
    bool Compute(const glm::vec3& source, const glm::vec3& target, NavMeshPath& path,
                 uint64_t version) const {
        // Cleared first, so each failing return below leaves an empty, invalid path.
        path.ClearCorners();
        path.meshVersion = version;
        float start[3], end[3];
        const dtPolyRef startRef = Nearest(source, start);
        const dtPolyRef endRef = Nearest(target, end);
        if (!startRef || !endRef) return false;
        dtPolyRef polys[kMaxPathPolygons];
        int count = 0;
        const dtStatus status =
            query->findPath(startRef, endRef, start, end, &filter, polys, &count, kMaxPathPolygons);
        if (dtStatusFailed(status) || count == 0) return false;
        float goal[3] = {end[0], end[1], end[2]};
        // When the end cannot be reached, findPath still succeeds with a route to the closest
        // polygon it found, so success alone does not mean arrival.
        const bool complete = polys[count - 1] == endRef && !dtStatusDetail(status, DT_PARTIAL_RESULT);
        // A partial path ends at the point of its last polygon nearest to the target.
        if (!complete) query->closestPointOnPoly(polys[count - 1], end, goal, nullptr);
        float corners[kMaxCorners * 3];
        int cornerCount = 0;
        // Pulls a straight line through the polygon corridor and yields just the points where the
        // route has to turn, plus its two ends.
        query->findStraightPath(start, goal, polys, count, corners, nullptr, nullptr, &cornerCount,
                                kMaxCorners);
        for (int i = 0; i < cornerCount; ++i) path.corners.push_back(ToGlm(&corners[i * 3]));
        path.polygons.assign(polys, polys + count);
        path.status = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
        return true;
    }

    // Converts the component's fields to crowd parameters. Radius and height are kept above zero
    // and speeds from going negative. The ranges scale with the radius: 0.5 gives a neighbour
    // query range of 6 and a path optimization range of 15.
    dtCrowdAgentParams ParamsOf(const NavMeshAgent& agent) const {
        dtCrowdAgentParams params{};
        params.radius = std::max(agent.radius, 0.01f);
        params.height = std::max(agent.height, 0.01f);
        params.maxAcceleration = std::max(agent.acceleration, 0.0f);
        params.maxSpeed = std::max(agent.speed, 0.0f);
        params.collisionQueryRange = params.radius * 12.0f;
        params.pathOptimizationRange = params.radius * 30.0f;
        params.separationWeight = 2.0f;
        params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                             DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        params.obstacleAvoidanceType = 3;
        params.userData = const_cast<NavMeshAgent*>(&agent);
        return params;
    }

    // Null while the agent has no slot, which the callers take as not on the mesh.
    const dtCrowdAgent* CrowdAgent(const NavMeshAgent& agent) const {
        return crowd && agent.crowdIndex_ >= 0 ? crowd->getAgent(agent.crowdIndex_) : nullptr;
    }
};

NavMeshSystem::NavMeshSystem(Scene& scene) : SceneSystem(scene), impl_(std::make_unique<Impl>()) {
    impl_->filter.setIncludeFlags(kWalkableFlag);
    impl_->filter.setExcludeFlags(0);
}

NavMeshSystem::~NavMeshSystem() {
    // Agents may outlive the system. Clearing both marks makes them count as unregistered and off
    // the mesh, so they do not refer to a crowd that is gone.
    for (NavMeshAgent* agent : impl_->agents) {
        agent->crowdIndex_ = -1;
        agent->registered_ = false;
    }
}

bool NavMeshSystem::hasMesh() const {
    return impl_->mesh != nullptr;
}

// Replaces the mesh with one made from the present geometry. The old one is dropped before the new
// one is known to work, so after a failure there is no mesh and agents stay unplaced until a later
// Build succeeds.
bool NavMeshSystem::Build() {
    // Gather the sources' solid colliders as triangles with their area.
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
    for (NavMeshSource* source : scene_.FindObjectsOfType<NavMeshSource>()) {
        if (!source->isActiveAndEnabled()) continue;
        // Obstacles go in as triangles too, with the null area: they take up space in the height
        // field but yield no floor.
        const unsigned char area = source->walkable ? RC_WALKABLE_AREA : RC_NULL_AREA;
        for (Collider* collider : source->GetComponentsInChildren<Collider>()) {
            // Triggers and character controllers are left out, since they would cut holes into the
            // floor where they happen to stand.
            if (!collider->enabled() || collider->isTrigger || dynamic_cast<CharacterController*>(collider))
                continue;
            collider->AppendWorldTriangles(vertices, triangles);
            // resize fills just the newly added elements, so earlier triangles keep their area.
            // After 12 floor triangles, an obstacle of 12 more grows the array to 24 and marks
            // only the last 12.
            areas.resize(triangles.size() / 3, area);
        }
        // Objects without colliders count with the box of their mesh.
        for (MeshFilter* filter : source->GetComponentsInChildren<MeshFilter>()) {
            if (filter->GetComponent<Collider>() || !filter->sharedMesh()) continue;
            AppendBox(filter->sharedMesh()->bounds(), filter->transform().localToWorldMatrix(), vertices,
                      triangles);
            areas.resize(triangles.size() / 3, area);
        }
    }
    const int vertexCount = static_cast<int>(vertices.size());
    const int triangleCount = static_cast<int>(triangles.size() / 3);

    // Walkable sources keep their area only where they are flat enough.
    std::vector<unsigned char> slopeOk(static_cast<size_t>(triangleCount), 0);
    rcContext context(false);
    // With no triangles there is no first vertex to take the address of. The vertices are passed
    // as a plain run of floats, three to a vertex.
    if (triangleCount > 0) {
        rcMarkWalkableTriangles(&context, settings.agentMaxSlope, &vertices[0].x, vertexCount,
                                triangles.data(), triangleCount, slopeOk.data());
    }
    bool anyWalkable = false;
    for (int i = 0; i < triangleCount; ++i) {
        // A surface that is too steep loses its floor area but stays in as an obstacle.
        if (areas[static_cast<size_t>(i)] == RC_WALKABLE_AREA && !slopeOk[static_cast<size_t>(i)]) {
            areas[static_cast<size_t>(i)] = RC_NULL_AREA;
        }
        anyWalkable = anyWalkable || areas[static_cast<size_t>(i)] == RC_WALKABLE_AREA;
    }

    // Agents keep their destinations; they rejoin the new crowd after the build.
    for (NavMeshAgent* agent : impl_->agents) agent->crowdIndex_ = -1;
    // The crowd and the query hold pointers to the mesh, so they are released before it.
    impl_->crowd.reset();
    impl_->query.reset();
    impl_->mesh.reset();
    // Raised even when the build fails below, so that paths from the old mesh no longer match.
    ++version_;
    if (!anyWalkable) {
        Log::Error("NavMesh build: no walkable navigation source in the scene");
        return false;
    }

    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.agentMaxSlope;
    // Recast wants whole cells, and the rounding goes against the agent: height and radius up,
    // climb down. With a cell height of 0.2, a height of 1.9 becomes 10 cells and a climb of 0.5
    // becomes 2.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Region sizes are counted in cells, so their real area depends on the cell size. At 0.25 per
    // cell, 64 cells cover 4 square units and 400 cover 25: smaller isolated regions than the
    // first are dropped, and regions below the second are merged into neighbours where possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;
    rcCalcBounds(&vertices[0].x, vertexCount, config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    RecastPtr<rcPolyMesh> polyMesh(rcAllocPolyMesh());
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    // The chain stops at the first failure, as the later steps read what the earlier ones
    // produced.
    bool ok = solid && compact && contours && polyMesh && detail &&
              rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                                  config.cs, config.ch) &&
              rcRasterizeTriangles(&context, &vertices[0].x, vertexCount, triangles.data(), areas.data(),
                                   triangleCount, *solid, config.walkableClimb);
    if (ok) {
        // The order counts. This first filter turns low steps within the climb height into floor;
        // the next two take floor away at ledges and under low ceilings. Run last, it could bring
        // back spans they had removed.
        rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
        rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
        rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);
        // Eroding by the agent's radius pulls the floor back from walls and edges, so an agent can
        // be treated as a point on the mesh. The distance field has to exist before the regions
        // are built from it.
        ok = rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid,
                                       *compact) &&
             rcErodeWalkableArea(&context, config.walkableRadius, *compact) &&
             rcBuildDistanceField(&context, *compact) &&
             rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea) &&
             rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen,
                             *contours) &&
             rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polyMesh) &&
             rcBuildPolyMeshDetail(&context, *polyMesh, *compact, config.detailSampleDist,
                                   config.detailSampleMaxError, *detail);
    }
    if (!ok || polyMesh->npolys == 0) {
        Log::Error("NavMesh build: Recast could not build a mesh from the sources");
        return false;
    }
    // Recast leaves the polygon flags for the caller to set. Without this loop the query filter
    // would match nothing.
    for (int i = 0; i < polyMesh->npolys; ++i) {
        polyMesh->flags[i] = polyMesh->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = polyMesh->verts;
    params.vertCount = polyMesh->nverts;
    params.polys = polyMesh->polys;
    params.polyAreas = polyMesh->areas;
    params.polyFlags = polyMesh->flags;
    params.polyCount = polyMesh->npolys;
    params.nvp = polyMesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in world units, unlike the cell counts in config.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, polyMesh->bmin);
    rcVcopy(params.bmax, polyMesh->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    // The bounding volume tree speeds up finding the polygons near a point, which Nearest relies
    // on.
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        Log::Error("NavMesh build: Detour could not make the mesh data");
        return false;
    }
    RecastPtr<dtNavMesh> mesh(dtAllocNavMesh());
    RecastPtr<dtNavMeshQuery> query(dtAllocNavMeshQuery());
    RecastPtr<dtCrowd> crowd(dtAllocCrowd());
    // With DT_TILE_FREE_DATA the mesh takes over the data once init succeeds and frees it later.
    // If init fails, the data still belongs to this function and is freed here.
    if (!mesh || dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        Log::Error("NavMesh build: Detour could not load the mesh");
        return false;
    }
    // The query may use up to 4096 search nodes, and the crowd is laid out for agents with a
    // radius of up to 2. Both are kept in locals until everything has succeeded, so a failure
    // leaves no half-built set behind.
    if (!query || dtStatusFailed(query->init(mesh.get(), 4096)) || !crowd ||
        !crowd->init(std::max(settings.maxAgents, 1), 2.0f, mesh.get())) {
        Log::Error("NavMesh build: Detour could not make the query or the crowd");
        return false;
    }
    impl_->mesh = std::move(mesh);
    impl_->query = std::move(query);
    impl_->crowd = std::move(crowd);

    // Agents rejoin where they stand and walk on to their destinations.
    for (NavMeshAgent* agent : impl_->agents) {
        const glm::vec3 position = agent->transform().position() - glm::vec3(0, agent->baseOffset, 0);
        if (!PlaceAgent(*agent, position)) continue;
        if (agent->hasPath_ && !agent->arrived_) {
            NavMeshPath path;
            // Agents under way get a path on the new mesh to the same destination; if there is
            // none, the path is dropped.
            if (impl_->Compute(position, agent->destination_, path, version_)) {
                FollowPath(*agent, path);
            } else {
                agent->hasPath_ = false;
                agent->pathStatus_ = NavMeshPathStatus::PathInvalid;
            }
        }
    }
    return true;
}

bool NavMeshSystem::CalculatePath(const glm::vec3& source, const glm::vec3& target, NavMeshPath& path) const {
    return impl_->Compute(source, target, path, version_);
}

// Leaves onMesh untouched on failure. The search box of Nearest applies as well, so a maxDistance
// of 10 still does not find a floor 6 units below the point.
bool NavMeshSystem::SamplePosition(const glm::vec3& position, glm::vec3& onMesh, float maxDistance) const {
    float point[3];
    if (!impl_->Nearest(position, point)) return false;
    if (glm::length(ToGlm(point) - position) > maxDistance) return false;
    onMesh = ToGlm(point);
    return true;
}

// The registered_ mark makes a repeated Add harmless; a second list entry would have the agent
// handled twice a frame.
void NavMeshSystem::Add(NavMeshAgent& agent) {
    if (agent.registered_) return;
    agent.registered_ = true;
    impl_->agents.push_back(&agent);
}

// Gives the slot back to the crowd, which may hand it to another agent, so the index is forgotten
// at once. This changes the list that Build and AfterRoutines walk through, so it must not be
// called from within their loops.
void NavMeshSystem::Remove(NavMeshAgent& agent) {
    if (!agent.registered_) return;
    if (impl_->crowd && agent.crowdIndex_ >= 0) impl_->crowd->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
    agent.registered_ = false;
    std::erase(impl_->agents, &agent);
}

// Puts the agent on the mesh point nearest to the position, in a new crowd slot, and moves its
// object there. The new slot has no target, so callers must request the path again if the agent is
// to walk on.
bool NavMeshSystem::PlaceAgent(NavMeshAgent& agent, const glm::vec3& position) {
    if (!impl_->crowd) return false;
    float onMesh[3];
    if (!impl_->Nearest(position, onMesh)) return false;
    // The old slot is given up just after a mesh point was found, so a refused position leaves the
    // agent where it was.
    if (agent.crowdIndex_ >= 0) impl_->crowd->removeAgent(agent.crowdIndex_);
    const dtCrowdAgentParams params = impl_->ParamsOf(agent);
    agent.crowdIndex_ = impl_->crowd->addAgent(onMesh, &params);
    if (agent.crowdIndex_ < 0) {
        Log::Error("NavMeshAgent: the crowd is full (" + std::to_string(settings.maxAgents) + " agents); " +
                   agent.gameObject()->name() + " stays off the mesh");
        return false;
    }
    const glm::vec3 placed = ToGlm(onMesh) + glm::vec3(0, agent.baseOffset, 0);
    agent.transform().setPosition(placed);
    // Remembered so that AfterRoutines does not take this move for one made by other code.
    agent.written_ = placed;
    agent.hasWritten_ = true;
    return true;
}

// Gives the crowd a finished corridor of polygons instead of letting it search for one, so the
// agent sets off along the given path in the next update.
bool NavMeshSystem::FollowPath(NavMeshAgent& agent, const NavMeshPath& given) {
    if (!impl_->crowd || agent.crowdIndex_ < 0 || given.status == NavMeshPathStatus::PathInvalid ||
        given.polygons.empty() || given.corners.empty()) {
        return false;
    }
    dtCrowdAgent* crowdAgent = impl_->crowd->getEditableAgent(agent.crowdIndex_);
    NavMeshPath replanned;
    const NavMeshPath* path = &given;
    // A path made on another mesh, or from somewhere else, is planned again from where the agent stands.
    if (given.meshVersion != version_ || given.polygons.front() != crowdAgent->corridor.getFirstPoly()) {
        // Planning from the crowd's own position makes the first polygon the one the agent stands
        // on, which the corridor requires.
        if (!impl_->Compute(ToGlm(crowdAgent->npos), given.corners.back(), replanned, version_)) return false;
        path = &replanned;
    }
    std::vector<dtPolyRef> polys(path->polygons.begin(), path->polygons.end());
    const glm::vec3 end = path->corners.back();
    const float target[3] = {end.x, end.y, end.z};
    // This call marks the target as requested and still to be planned, so it has to come before
    // the lines that install the corridor and mark the target valid. In the other order the crowd
    // would run its own search.
    impl_->crowd->requestMoveTarget(agent.crowdIndex_, polys.back(), target);
    crowdAgent->corridor.setCorridor(target, polys.data(), static_cast<int>(polys.size()));
    // The stored walls around the agent are dropped, so they are collected again for the new
    // corridor.
    crowdAgent->boundary.reset();
    crowdAgent->partial = path->status == NavMeshPathStatus::PathPartial;
    crowdAgent->targetState = DT_CROWDAGENT_TARGET_VALID;
    crowdAgent->targetReplan = false;
    crowdAgent->targetReplanTime = 0;
    agent.pathStatus_ = path->status;
    return true;
}

// Removes the target, after which the crowd brakes the agent within its acceleration. The agent's
// own flags are left to the caller.
void NavMeshSystem::StopAgent(NavMeshAgent& agent) {
    if (impl_->crowd && agent.crowdIndex_ >= 0) impl_->crowd->resetMoveTarget(agent.crowdIndex_);
}

// Adds up the straight pieces of the route still ahead. From (0, 0, 0) by way of (3, 0, 0) to (3,
// 0, 4) this gives 3 + 4 = 7, where the direct line would be 5. An agent that is off the mesh or
// has no path gives 0.
float NavMeshSystem::RemainingDistance(const NavMeshAgent& agent) const {
    const dtCrowdAgent* crowdAgent = impl_->CrowdAgent(agent);
    if (!crowdAgent || !agent.hasPath_) return 0.0f;
    // Without a valid target there is no corridor to measure, so the direct line to the
    // destination stands in; this covers arrived and stopped agents.
    if (agent.arrived_ || crowdAgent->targetState != DT_CROWDAGENT_TARGET_VALID) {
        return glm::length(agent.destination_ - ToGlm(crowdAgent->npos));
    }
    const dtPathCorridor& corridor = crowdAgent->corridor;
    float corners[kMaxCorners * 3];
    int count = 0;
    impl_->query->findStraightPath(crowdAgent->npos, corridor.getTarget(), corridor.getPath(),
                                   corridor.getPathCount(), corners, nullptr, nullptr, &count, kMaxCorners);
    float distance = 0.0f;
    glm::vec3 previous = ToGlm(crowdAgent->npos);
    for (int i = 0; i < count; ++i) {
        const glm::vec3 corner = ToGlm(&corners[i * 3]);
        distance += glm::length(corner - previous);
        previous = corner;
    }
    return distance;
}

// FollowPath leaves the target valid, so these states appear when the crowd replans by itself.
bool NavMeshSystem::PathPending(const NavMeshAgent& agent) const {
    const dtCrowdAgent* crowdAgent = impl_->CrowdAgent(agent);
    if (!crowdAgent) return false;
    const unsigned char state = crowdAgent->targetState;
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

glm::vec3 NavMeshSystem::Velocity(const NavMeshAgent& agent) const {
    const dtCrowdAgent* crowdAgent = impl_->CrowdAgent(agent);
    return crowdAgent ? ToGlm(crowdAgent->vel) : glm::vec3(0.0f);
}

namespace {
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    // A quaternion and its negative are the same rotation, so the absolute value picks the shorter
    // way round. The upper limit keeps rounding errors out of acos, which is undefined above 1.
    const float dot = std::min(std::abs(glm::dot(from, to)), 1.0f);
    const float angle = glm::degrees(2.0f * std::acos(dot));
    // Avoids dividing by an angle of about zero. Otherwise the step is a share of the angle: 2 of
    // 90 degrees moves about 0.022 of the way.
    if (angle < 1e-4f) return to;
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}
}  // namespace

// Runs in three stages: bring agents and crowd into agreement, step the crowd once for everyone,
// then write back positions and detect arrivals. A delta of zero or NaN skips the frame.
void NavMeshSystem::AfterRoutines(float delta) {
    if (!impl_->crowd || impl_->agents.empty() || !(delta > 0.0f)) return;
    for (NavMeshAgent* agent : impl_->agents) {
        // Agents without a slot get another try each frame, for example once their object has come
        // near the mesh.
        if (agent->crowdIndex_ < 0) {
            PlaceAgent(*agent, agent->transform().position() - glm::vec3(0, agent->baseOffset, 0));
            continue;
        }
        // Moved by code since the last frame: the agent follows its object.
        const glm::vec3 position = agent->transform().position();
        // The small tolerance keeps rounding in the transform from passing for a move. If the new
        // position is off the mesh, the agent keeps its old slot and the write-back below returns
        // the object there.
        if (agent->hasWritten_ && glm::length(position - agent->written_) > 1e-3f) {
            // Read before PlaceAgent, whose new slot has no target, so that a walk in progress is
            // planned again from the new place.
            const bool hadPath = agent->hasPath_ && !agent->arrived_;
            PlaceAgent(*agent, position - glm::vec3(0, agent->baseOffset, 0));
            if (hadPath) agent->SetDestination(agent->destination_);
        }
        dtCrowdAgentParams params = impl_->ParamsOf(*agent);
        if (agent->hasPath_ && !agent->arrived_ && agent->stoppingDistance > 0.0f) {
            // Brakes so as to come to rest at the stopping distance.
            const float room = std::max(0.0f, RemainingDistance(*agent) - agent->stoppingDistance);
            // From the speed v, braking at a takes v * v / (2 * a), so the limit is the root of 2
            // * a * room. With an acceleration of 8 and 0.25 left this is 2, plus 0.05. That small
            // extra keeps the agent creeping forward, as the root alone falls to zero before the
            // distance is reached.
            params.maxSpeed =
                std::min(params.maxSpeed, std::sqrt(2.0f * params.maxAcceleration * room) + 0.05f);
        }
        // Sent each frame, so changes to the component's fields take effect while the agent walks.
        impl_->crowd->updateAgentParameters(agent->crowdIndex_, &params);
    }
    impl_->crowd->update(delta, nullptr);
    for (NavMeshAgent* agent : impl_->agents) {
        const dtCrowdAgent* crowdAgent = impl_->CrowdAgent(*agent);
        if (!crowdAgent) continue;
        Transform& t = agent->transform();
        const glm::vec3 placed = ToGlm(crowdAgent->npos) + glm::vec3(0, agent->baseOffset, 0);
        t.setPosition(placed);
        agent->written_ = placed;
        agent->hasWritten_ = true;
        const glm::vec3 velocity = ToGlm(crowdAgent->vel);
        const glm::vec3 flat(velocity.x, 0.0f, velocity.z);
        // Height is ignored so the object stays upright on slopes. Below this speed the direction
        // is mostly noise, and a zero vector could not be normalized.
        if (agent->updateRotation && glm::length(flat) > 0.05f) {
            // Facing along the walk (+z forward, y up), built as the transform's LookAt does.
            const glm::vec3 f = glm::normalize(flat);
            const glm::vec3 r = glm::normalize(glm::cross(glm::vec3(0, 1, 0), f));
            const glm::quat facing = glm::quat_cast(glm::mat3(r, glm::cross(f, r), f));
            // The turn is limited by time: 120 degrees per second over a frame of 1/60 second
            // allows 2 degrees.
            t.setRotation(RotateTowards(t.rotation(), facing, agent->angularSpeed * delta));
        }
        // While the crowd replans, the remaining distance is a direct line that may pass through
        // walls, so arrival is judged just with a valid target.
        if (agent->hasPath_ && !agent->arrived_ && !agent->stopped_ &&
            crowdAgent->targetState == DT_CROWDAGENT_TARGET_VALID) {
            const float remaining = RemainingDistance(*agent);
            // With a stopping distance of 0 the agent would hardly hit the exact point, so 0.05
            // counts as arrived.
            if (remaining <= std::max(agent->stoppingDistance, 0.05f)) {
                agent->arrived_ = true;
                StopAgent(*agent);
                // StopAgent alone would let the agent coast to a halt past the point; zeroing both
                // velocities holds it here. hasPath_ stays true, and arrived_ marks the path as
                // finished.
                dtCrowdAgent* stopping = impl_->crowd->getEditableAgent(agent->crowdIndex_);
                dtVset(stopping->vel, 0, 0, 0);
                dtVset(stopping->dvel, 0, 0, 0);
            }
        }
    }
}

}  // namespace engine
