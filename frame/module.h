// The loaded component file: where it lies, and whether anything still keeps it in use
// (live objects it handed out and server locks its class factories hold).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace frame {

// Counts of what keeps the component in use.
std::int32_t LiveObjects();
std::int32_t ServerLocks();
bool CanUnloadNow();  // no live object and no lock

void AddServerLock();
void ReleaseServerLock();  // an unlock without a lock is ignored

// Makes a new T whose life the component counts: the count drops when the last owner lets go.
// Every object the component hands out (class factories included) is made this way, since
// releasing one runs code of the component.
void AddObject();
void ReleaseObject();
template <class T, class... Args>
std::shared_ptr<T> MakeCounted(Args&&... args) {
    auto* p = new T(std::forward<Args>(args)...);
    AddObject();
    return std::shared_ptr<T>(p, [](T* q) {
        delete q;
        ReleaseObject();
    });
}

// The full path of the component file as it was loaded (the file holding this code), and the
// folder it lies in, with no separator at its end ("/" for a file in the root folder).
// Fail when the platform cannot tell.
std::string ComponentFile();
std::string ComponentFolder();
std::string FolderOf(const std::string& filePath);

}  // namespace frame
