#include "frame/module.h"

#include <dlfcn.h>

#include <atomic>
#include <filesystem>

#include "host/failure.h"

namespace frame {
namespace {
std::atomic<std::int32_t> objects{0};
std::atomic<std::int32_t> locks{0};

void DecrementAboveZero(std::atomic<std::int32_t>& n) {
    auto v = n.load();
    while (v > 0 && !n.compare_exchange_weak(v, v - 1)) {
    }
}
}  // namespace

std::int32_t LiveObjects() {
    return objects.load();
}
std::int32_t ServerLocks() {
    return locks.load();
}
bool CanUnloadNow() {
    return LiveObjects() == 0 && ServerLocks() == 0;
}

void AddServerLock() {
    ++locks;
}
void ReleaseServerLock() {
    DecrementAboveZero(locks);
}
void AddObject() {
    ++objects;
}
void ReleaseObject() {
    DecrementAboveZero(objects);
}

std::string ComponentFile() {
    Dl_info info{};
    if (dladdr(static_cast<const void*>(&objects), &info) == 0 || info.dli_fname == nullptr ||
        info.dli_fname[0] == '\0')
        throw host::Failure(host::kFail, "the platform cannot tell where the component was loaded from");
    std::error_code ec;
    auto path = std::filesystem::absolute(info.dli_fname, ec);
    if (ec) throw host::Failure(host::kFail, "the component's path cannot be made absolute: " + ec.message());
    return path.lexically_normal().string();
}

std::string FolderOf(const std::string& filePath) {
    const auto slash = filePath.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return filePath.substr(0, slash);
}

std::string ComponentFolder() {
    return FolderOf(ComponentFile());
}

}  // namespace frame
