#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/signal.h"
#include "engine/vec2.h"

namespace engine {

// Names a shape of an OverlapWorld. Never reused, so an id kept after its shape is gone matches nothing.
enum class ShapeId : std::uint64_t { NONE = 0 };

// The bit of collision layer 1 to 32 in a layer set or a mask.
constexpr std::uint32_t collision_layer(int layer) { return std::uint32_t{1} << (layer - 1); }

// Shapes are centred on their position; rectangles are axis-aligned. Edges count as inside.
struct CircleShape {
    double radius = 0.0;
};
struct RectShape {
    Vec2 size;
};
using OverlapShape = std::variant<CircleShape, RectShape>;

struct ShapeDesc {
    Vec2 position;
    OverlapShape shape;
    std::uint32_t layers = 0;  // the layers it is on
    std::uint32_t mask = 0;    // the layers a probe detects
};

// Circles and rectangles in world pixels, kept in a spatial hash. Queries find the shapes on any layer
// of a mask. A probe is a shape that reports the shapes on its mask's layers that start or stop
// overlapping it: update() compares with the last update, looking only at probes that moved or near
// which something changed, so an idle or parked probe costs next to nothing. Removing a shape that a
// probe overlaps reports it exited at the next update.
class OverlapWorld {
  public:
    explicit OverlapWorld(double bucket_size = 128.0);

    ShapeId add(const ShapeDesc& desc);
    ShapeId add_probe(const ShapeDesc& desc);
    void remove(ShapeId id);  // also during a probe's event; no-op for a shape already gone
    bool contains(ShapeId id) const;

    // No-ops for a shape already gone.
    void move(ShapeId id, Vec2 position);
    void change(ShapeId id, const ShapeDesc& desc);  // a new position, shape, layers and mask at once
    const ShapeDesc* find(ShapeId id) const;         // null when gone

    // Ids in ascending order.
    std::vector<ShapeId> query_point(Vec2 point, std::uint32_t mask) const;
    std::vector<ShapeId> query(Vec2 position, const OverlapShape& shape, std::uint32_t mask) const;

    // A live probe's events, each with the other shape's id, and what it overlapped at the last update.
    // Only for ids that add_probe gave and that are not removed.
    Signal<ShapeId>& entered(ShapeId probe);
    Signal<ShapeId>& exited(ShapeId probe);
    const std::vector<ShapeId>& overlaps(ShapeId probe) const;

    // Fires the probes' events: first what each probe left, then what it reached, in ascending ids.
    // Handlers may add, move and remove shapes and probes; what they change is seen by this update's
    // later probes or by the next update. A shape removed before its "entered" event is not reported.
    void update();
    // How many updates have run: a shape moved before the count grew has been seen where it stands.
    std::uint64_t update_count() const { return update_count_; }

  private:
    struct BucketRange {
        std::int64_t min_x, min_y, max_x, max_y;
        bool operator==(const BucketRange&) const = default;
    };
    struct Probe {
        Signal<ShapeId> entered;
        Signal<ShapeId> exited;
        std::vector<ShapeId> overlaps;
        bool moved = true;
    };
    struct Slot {
        std::uint32_t generation = 0;
        bool alive = false;
        ShapeDesc desc;
        BucketRange buckets{};
        std::unique_ptr<Probe> probe;
    };

    std::uint32_t add_slot(const ShapeDesc& desc);
    static std::uint32_t index_of(ShapeId id);
    ShapeId id_of(std::uint32_t index) const;
    Slot* live_slot(ShapeId id);
    const Slot* live_slot(ShapeId id) const;
    Probe& probe_of(ShapeId id) const;

    BucketRange buckets_of(Vec2 position, const OverlapShape& shape) const;
    void insert_into_buckets(std::uint32_t index, const BucketRange& range);
    void remove_from_buckets(std::uint32_t index, const BucketRange& range);
    // Buckets in which something changed, with the layers of what changed there.
    using DirtyBuckets = std::unordered_map<std::int64_t, std::uint32_t>;
    void mark_dirty(const BucketRange& range, std::uint32_t layers);
    // Whether a change on the mask's layers happened in the range.
    bool touches_dirty_bucket(const BucketRange& range, std::uint32_t mask, const DirtyBuckets& dirty) const;
    void refresh_probe(ShapeId id, const Slot& slot);
    void emit_events(ShapeId id, const std::vector<ShapeId>& left, const std::vector<ShapeId>& reached);

    double bucket_size_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_slots_;
    std::vector<ShapeId> probes_;
    std::unordered_map<std::int64_t, std::vector<std::uint32_t>> buckets_;
    DirtyBuckets dirty_buckets_;
    std::uint64_t update_count_ = 0;
};

}  // namespace engine
