// The refresh relations: for each, the variables of its first list (WatchItems) and of its second
// (UpdateItems).
#pragma once

#include "recipes/relation.h"

namespace items {

extern const recipes::RefreshRelationDesc pv_mapping_tf_refresh;

}  // namespace items
