#include "host/component.h"

#include <cstdio>

namespace host {

std::string ToString(const Guid& g) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.data1,
                  static_cast<unsigned>(g.data2), static_cast<unsigned>(g.data3), g.data4[0], g.data4[1], g.data4[2],
                  g.data4[3], g.data4[4], g.data4[5], g.data4[6], g.data4[7]);
    return buf;
}

Registry& Registry::Machine() {
    static Registry registry;
    return registry;
}

void Registry::Set(const std::string& key, const std::string& value) {
    values_[key] = value;
}

void Registry::Remove(const std::string& keyPrefix) {
    for (auto it = values_.lower_bound(keyPrefix); it != values_.end() && it->first.starts_with(keyPrefix);) {
        const auto& k = it->first;
        if (k.size() == keyPrefix.size() || k[keyPrefix.size()] == '\\') {
            it = values_.erase(it);
        } else {
            ++it;
        }
    }
}

std::optional<std::string> Registry::Get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::map<std::string, std::string> Registry::Below(const std::string& keyPrefix) const {
    std::map<std::string, std::string> out;
    for (auto it = values_.lower_bound(keyPrefix); it != values_.end() && it->first.starts_with(keyPrefix); ++it) {
        const auto& k = it->first;
        if (k.size() == keyPrefix.size() || k[keyPrefix.size()] == '\\') out.insert(*it);
    }
    return out;
}

}  // namespace host
