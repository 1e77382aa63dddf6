#pragma once

#include "core/content/records/animal_resource.h"
#include "core/content/records/building_resource.h"
#include "core/content/records/decoration_resource.h"
#include "core/content/records/expedition_resource.h"
#include "core/content/records/fence_resource.h"
#include "core/content/records/fixture_resource.h"
#include "core/content/records/lake_resource.h"
#include "core/content/records/marketing_campaign_resource.h"
#include "core/content/records/marketing_focus_resource.h"
#include "core/content/records/path_resource.h"
#include "core/content/records/product_resource.h"
#include "core/content/records/rock_resource.h"
#include "core/content/records/shelter_resource.h"
#include "core/content/records/terrain_resource.h"
#include "core/content/records/tree_resource.h"
#include "core/content/records/vegetation_resource.h"
#include "core/content_record.h"

namespace zoo {

namespace card_detail {

template <typename... Kinds, typename Visit>
bool visit_as(const ContentRecord& record, Visit& visit) {
    const auto try_kind = [&]<typename Kind>() {
        const auto* typed = dynamic_cast<const Kind*>(&record);
        if (typed) visit(*typed);
        return typed != nullptr;
    };
    return (try_kind.template operator()<Kinds>() || ...);
}

}  // namespace card_detail

// Calls `visit` with the record as its own class when it is of a kind that a card can show: one with
// a translated name (`tr_name`) and a look to draw its picture from. False for any other kind.
template <typename Visit>
bool visit_card_record(const ContentRecord& record, Visit visit) {
    return card_detail::visit_as<animal_resource, building_resource, product_resource, tree_resource,
                                 vegetation_resource, rock_resource, decoration_resource, fixture_resource,
                                 terrain_resource, path_resource, fence_resource, shelter_resource,
                                 lake_resource, expedition_resource, marketing_campaign_resource,
                                 marketing_focus_resource>(record, visit);
}

}  // namespace zoo
