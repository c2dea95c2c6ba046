#pragma once

#include <QtGlobal>

namespace ovra {

/// Gives a class of which one object exists at a time its static `Instance`. Someone else owns the object; the
/// accessor is null before it is built and after it is destroyed.
template <typename T>
class Published {
public:
    [[nodiscard]] static T* Instance() { return static_cast<T*>(current_); }

protected:
    Published() { current_ = this; }
    ~Published() {
        if (current_ == this) {
            current_ = nullptr;
        }
    }

private:
    Q_DISABLE_COPY_MOVE(Published)

    static inline Published* current_ = nullptr;
};

}  // namespace ovra
