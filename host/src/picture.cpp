#include <utility>

#include "host/interfaces.h"

namespace host {
namespace {
class Picture final : public IPicture {
public:
    Picture(std::int32_t w, std::int32_t h, std::vector<std::uint32_t> px) : w_(w), h_(h), px_(std::move(px)) {}
    std::int32_t Width() override { return w_; }
    std::int32_t Height() override { return h_; }
    std::vector<std::uint32_t> Pixels() override { return px_; }

private:
    std::int32_t w_, h_;
    std::vector<std::uint32_t> px_;
};
}  // namespace

Ptr<IPicture> MakePicture(std::int32_t width, std::int32_t height, std::vector<std::uint32_t> pixels) {
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw Failure(kFail, "picture: size and pixels disagree");
    return std::make_shared<Picture>(width, height, std::move(pixels));
}
}  // namespace host
