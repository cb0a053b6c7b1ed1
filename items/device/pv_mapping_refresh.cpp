// The transfer function and the primary-variable mapping code, tied for the host.
#include "items/device/refresh_relations.h"

namespace items {

namespace {
constexpr std::string_view kTransferFunction[] = {"transfer_function"};
constexpr std::string_view kPvMapping[] = {"primary_variable_code"};
}  // namespace

constexpr recipes::RefreshRelationDesc pv_mapping_tf_refresh{
    .name = "pv_mapping_tf_refresh",
    .watchItems = kTransferFunction,
    .updateItems = kPvMapping,
};

}  // namespace items
