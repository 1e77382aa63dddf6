/*
 * Tracks circles and rectangles in a hash of square buckets and tells probes what began or stopped
 * touching them. Adding, changing and removing shapes edits the bucket lists and marks the buckets
 * dirty with the layers concerned; update() takes those marks, queries again for the probes that
 * moved or lie in a marked bucket, and emits the differences from their stored overlaps. Ids join
 * a slot's index to its generation, so a reused slot does not answer to an old id. Handlers may
 * change the world while events run, so slots are looked up afresh between events.
 */
#include "engine/overlap_world.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace engine {

namespace {

// 1e9 is below 2^31, so a clamped bucket number also fits a 32-bit half of bucket_key.
constexpr double kBucketLimit = 1e9;  // keeps far-off positions in range of the bucket numbers

template <typename... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
template <typename... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

// The mask keeps a negative y from spilling its sign bits into x's half: (1, -1) gives
// 0x00000001ffffffff.
std::int64_t bucket_key(std::int64_t x, std::int64_t y) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(x) << 32) |
                                     (static_cast<std::uint64_t>(y) & 0xffff'ffffu));
}

Vec2 half_extent(const OverlapShape& shape) {
    return std::visit(Overloaded{[](const CircleShape& c) {
                                     return Vec2{c.radius, c.radius};
                                 },
                                 [](const RectShape& r) { return r.size / 2.0; }},
                      shape);
}

// Measures from the circle's centre to the closest point of the rectangle, which is the centre
// itself when inside. For a half size of (2, 1) at the origin and a circle of radius 5 at (5, 5),
// that point is (2, 1) and 9 + 16 <= 25, so they touch.
bool circle_touches_rect(Vec2 centre, double radius, Vec2 rect_centre, Vec2 rect_half) {
    const double nearest_x = std::clamp(centre.x, rect_centre.x - rect_half.x, rect_centre.x + rect_half.x);
    const double nearest_y = std::clamp(centre.y, rect_centre.y - rect_half.y, rect_centre.y + rect_half.y);
    const double dx = centre.x - nearest_x;
    const double dy = centre.y - nearest_y;
    return dx * dx + dy * dy <= radius * radius;
}

bool intersects(Vec2 a_at, const OverlapShape& a, Vec2 b_at, const OverlapShape& b) {
    return std::visit(Overloaded{
                          [&](const CircleShape& ca, const CircleShape& cb) {
                              const Vec2 d = b_at - a_at;
                              const double reach = ca.radius + cb.radius;
                              return d.x * d.x + d.y * d.y <= reach * reach;
                          },
                          [&](const RectShape& ra, const RectShape& rb) {
                              return std::abs(b_at.x - a_at.x) <= (ra.size.x + rb.size.x) / 2.0 &&
                                     std::abs(b_at.y - a_at.y) <= (ra.size.y + rb.size.y) / 2.0;
                          },
                          [&](const CircleShape& ca, const RectShape& rb) {
                              return circle_touches_rect(a_at, ca.radius, b_at, rb.size / 2.0);
                          },
                          [&](const RectShape& ra, const CircleShape& cb) {
                              return circle_touches_rect(b_at, cb.radius, a_at, ra.size / 2.0);
                          },
                      },
                      a, b);
}

}  // namespace

OverlapWorld::OverlapWorld(double bucket_size) : bucket_size_(bucket_size) {}

ShapeId OverlapWorld::add(const ShapeDesc& desc) { return id_of(add_slot(desc)); }

ShapeId OverlapWorld::add_probe(const ShapeDesc& desc) {
    const std::uint32_t index = add_slot(desc);
    // A new Probe starts as moved, so the next update queries for it even if nothing nearby
    // changes.
    slots_[index].probe = std::make_unique<Probe>();
    probes_.push_back(id_of(index));
    return probes_.back();
}

void OverlapWorld::remove(ShapeId id) {
    Slot* slot = live_slot(id);
    if (!slot) return;
    // A shape on no layer was never listed, and remove_from_buckets throws for a missing bucket.
    if (slot->desc.layers != 0) remove_from_buckets(index_of(id), slot->buckets);
    mark_dirty(slot->buckets, slot->desc.layers);
    if (slot->probe) std::erase(probes_, id);
    slot->probe.reset();  // a running emit of its events stops safely
    slot->alive = false;
    free_slots_.push_back(index_of(id));
}

bool OverlapWorld::contains(ShapeId id) const { return live_slot(id) != nullptr; }

const ShapeDesc* OverlapWorld::find(ShapeId id) const {
    const Slot* slot = live_slot(id);
    return slot ? &slot->desc : nullptr;
}

void OverlapWorld::move(ShapeId id, Vec2 position) {
    const Slot* slot = live_slot(id);
    if (!slot) return;
    ShapeDesc desc = slot->desc;
    desc.position = position;
    change(id, desc);
}

void OverlapWorld::change(ShapeId id, const ShapeDesc& desc) {
    Slot* slot = live_slot(id);
    if (!slot) return;
    const BucketRange range = buckets_of(desc.position, desc.shape);
    // Old and new layers together: a shape going from layer 1 to layer 2 marks its buckets with
    // both bits, so probes that saw it on layer 1 notice it leave.
    const std::uint32_t layers = slot->desc.layers | desc.layers;
    mark_dirty(slot->buckets, layers);
    const bool was_listed = slot->desc.layers != 0;
    const bool listed = desc.layers != 0;
    // Moving within the same buckets leaves the lists alone; the mark above is enough for probes
    // to look again.
    if (range != slot->buckets || was_listed != listed) {
        if (was_listed) remove_from_buckets(index_of(id), slot->buckets);
        if (listed) insert_into_buckets(index_of(id), range);
        slot->buckets = range;
        mark_dirty(range, layers);
    }
    slot->desc = desc;
    if (slot->probe) slot->probe->moved = true;
}

std::vector<ShapeId> OverlapWorld::query_point(Vec2 point, std::uint32_t mask) const {
    return query(point, CircleShape{0.0}, mask);
}

std::vector<ShapeId> OverlapWorld::query(Vec2 position, const OverlapShape& shape, std::uint32_t mask) const {
    if (mask == 0) return {};
    const BucketRange range = buckets_of(position, shape);
    std::vector<std::uint32_t> candidates;
    for (std::int64_t x = range.min_x; x <= range.max_x; ++x) {
        for (std::int64_t y = range.min_y; y <= range.max_y; ++y) {
            const auto bucket = buckets_.find(bucket_key(x, y));
            if (bucket == buckets_.end()) continue;
            for (const std::uint32_t index : bucket->second)
                if ((slots_[index].desc.layers & mask) != 0) candidates.push_back(index);
        }
    }
    // A shape is listed in every bucket it spans, so it may turn up several times.
    std::ranges::sort(candidates);
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    std::vector<ShapeId> found;
    for (const std::uint32_t index : candidates) {
        const ShapeDesc& other = slots_[index].desc;
        if (intersects(position, shape, other.position, other.shape)) found.push_back(id_of(index));
    }
    // Slot order is not id order, because the generation is the high half: slot 0 at generation 2
    // comes after slot 1 at generation 1. refresh_probe relies on ascending ids.
    std::ranges::sort(found);
    return found;
}

Signal<ShapeId>& OverlapWorld::entered(ShapeId probe) { return probe_of(probe).entered; }

Signal<ShapeId>& OverlapWorld::exited(ShapeId probe) { return probe_of(probe).exited; }

const std::vector<ShapeId>& OverlapWorld::overlaps(ShapeId probe) const { return probe_of(probe).overlaps; }

void OverlapWorld::update() {
    // Taking the marks first leaves those made by handlers for the next update.
    const auto dirty = std::exchange(dirty_buckets_, {});
    const std::vector<ShapeId> probes = probes_;  // handlers may add and remove probes
    for (const ShapeId id : probes) {
        const Slot* slot = live_slot(id);
        if (slot && (slot->probe->moved || touches_dirty_bucket(slot->buckets, slot->desc.mask, dirty)))
            refresh_probe(id, *slot);
    }
    ++update_count_;
}

std::uint32_t OverlapWorld::add_slot(const ShapeDesc& desc) {
    std::uint32_t index;
    if (free_slots_.empty()) {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        index = free_slots_.back();
        free_slots_.pop_back();
    }
    Slot& slot = slots_[index];
    // The first use of a slot is generation 1, which keeps slot 0's first id from being NONE; each
    // reuse changes the id.
    ++slot.generation;
    slot.alive = true;
    slot.desc = desc;
    slot.buckets = buckets_of(desc.position, desc.shape);
    if (desc.layers != 0) insert_into_buckets(index, slot.buckets);  // a shape on no layer is never found
    mark_dirty(slot.buckets, desc.layers);
    return index;
}

std::uint32_t OverlapWorld::index_of(ShapeId id) {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(id) & 0xffff'ffffu);
}

ShapeId OverlapWorld::id_of(std::uint32_t index) const {
    return ShapeId{(std::uint64_t{slots_[index].generation} << 32) | index};
}

OverlapWorld::Slot* OverlapWorld::live_slot(ShapeId id) {
    return const_cast<Slot*>(std::as_const(*this).live_slot(id));
}

const OverlapWorld::Slot* OverlapWorld::live_slot(ShapeId id) const {
    const std::uint32_t index = index_of(id);
    if (index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[index];
    return slot.alive && id_of(index) == id ? &slot : nullptr;
}

// Each Probe has its own allocation, so signals handed out or being emitted stay in place when
// slots_ grows.
OverlapWorld::Probe& OverlapWorld::probe_of(ShapeId id) const {
    const Slot* slot = live_slot(id);
    if (!slot || !slot->probe) std::abort();  // not a live probe
    return *slot->probe;
}

OverlapWorld::BucketRange OverlapWorld::buckets_of(Vec2 position, const OverlapShape& shape) const {
    const Vec2 half = half_extent(shape);
    // Rounding down keeps buckets the same size on both sides of 0: with 128-unit buckets, -10
    // falls in bucket -1. A shape at x = 100 reaching 40 each way spans 60 to 140, so buckets 0 to
    // 1.
    const auto bucket = [this](double v) {
        return static_cast<std::int64_t>(
            std::clamp(std::floor(v / bucket_size_), -kBucketLimit, kBucketLimit));
    };
    return {bucket(position.x - half.x), bucket(position.y - half.y), bucket(position.x + half.x),
            bucket(position.y + half.y)};
}

void OverlapWorld::insert_into_buckets(std::uint32_t index, const BucketRange& range) {
    for (std::int64_t x = range.min_x; x <= range.max_x; ++x) {
        for (std::int64_t y = range.min_y; y <= range.max_y; ++y) buckets_[bucket_key(x, y)].push_back(index);
    }
}

// The range must be the one the shape was inserted with. Order within a bucket does not matter, as
// query sorts, so the entry is swapped to the end and popped. Emptied buckets are erased so that
// the map does not grow as shapes travel.
void OverlapWorld::remove_from_buckets(std::uint32_t index, const BucketRange& range) {
    for (std::int64_t x = range.min_x; x <= range.max_x; ++x) {
        for (std::int64_t y = range.min_y; y <= range.max_y; ++y) {
            const std::int64_t key = bucket_key(x, y);
            std::vector<std::uint32_t>& members = buckets_.at(key);
            std::swap(*std::ranges::find(members, index), members.back());
            members.pop_back();
            if (members.empty()) buckets_.erase(key);
        }
    }
}

void OverlapWorld::mark_dirty(const BucketRange& range, std::uint32_t layers) {
    if (layers == 0) return;  // no probe can see the shape
    for (std::int64_t x = range.min_x; x <= range.max_x; ++x) {
        for (std::int64_t y = range.min_y; y <= range.max_y; ++y) dirty_buckets_[bucket_key(x, y)] |= layers;
    }
}

// True means only that something may have changed: a shape can share a bucket without touching the
// probe, and refresh_probe then finds no difference and emits nothing.
bool OverlapWorld::touches_dirty_bucket(const BucketRange& range, std::uint32_t mask,
                                        const DirtyBuckets& dirty) const {
    if (dirty.empty() || mask == 0) return false;
    for (std::int64_t x = range.min_x; x <= range.max_x; ++x) {
        for (std::int64_t y = range.min_y; y <= range.max_y; ++y) {
            const auto found = dirty.find(bucket_key(x, y));
            if (found != dirty.end() && (found->second & mask) != 0) return true;
        }
    }
    return false;
}

void OverlapWorld::refresh_probe(ShapeId id, const Slot& slot) {
    std::vector<ShapeId> now = query(slot.desc.position, slot.desc.shape, slot.desc.mask);
    // A probe on a layer of its own mask finds itself.
    std::erase(now, id);
    Probe& probe = *slot.probe;
    std::vector<ShapeId> left;
    std::vector<ShapeId> reached;
    // Both lists are ascending, as set_difference requires: from {1, 2, 3} to {2, 3, 5}, 1 has
    // left and 5 is reached.
    std::ranges::set_difference(probe.overlaps, now, std::back_inserter(left));
    std::ranges::set_difference(now, probe.overlaps, std::back_inserter(reached));
    // Stored before any event, so handlers that read overlaps() see the new state, and a handler
    // that moves this probe sets moved again for the next update. The slot is not used once
    // emit_events begins, as an add in a handler may reallocate slots_.
    probe.overlaps = std::move(now);
    probe.moved = false;
    emit_events(id, left, reached);
}

void OverlapWorld::emit_events(ShapeId id, const std::vector<ShapeId>& left,
                               const std::vector<ShapeId>& reached) {
    // Each handler may remove the probe: look it up again before every event.
    for (const ShapeId other : left) {
        if (!contains(id)) return;
        // The other shape may already be gone: exits are reported for removed shapes too.
        probe_of(id).exited.emit(other);
    }
    for (const ShapeId other : reached) {
        if (!contains(id)) return;
        Probe& probe = probe_of(id);
        if (contains(other)) {
            probe.entered.emit(other);
        } else {
            std::erase(probe.overlaps, other);  // removed by an earlier handler: never reached, never left
        }
    }
}

}  // namespace engine
