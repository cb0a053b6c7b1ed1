#include "host/failure.h"

#include <utility>

namespace host {

Failure::Failure(std::int32_t code, std::string text) : code_(code), text_(std::move(text)) {}
Failure::~Failure() = default;

}  // namespace host
