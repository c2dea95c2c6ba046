#pragma once

#include <memory>

namespace ovra {

/// Keeps a picture on show. Destroying or replacing it lets the picture go, and no callback comes after that.
/// It may outlive the scene.
class [[nodiscard]] ImageHandle {
public:
    ImageHandle() = default;
    explicit ImageHandle(std::shared_ptr<void> claim) : claim_(std::move(claim)) {}
    ImageHandle(ImageHandle&&) = default;
    ImageHandle& operator=(ImageHandle&&) = default;

    void Release() { claim_.reset(); }
    explicit operator bool() const { return claim_ != nullptr; }

private:
    std::shared_ptr<void> claim_;
};

}  // namespace ovra
