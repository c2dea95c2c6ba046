#pragma once

#include <memory>

#include <QHash>
#include <QList>

#include "platform/Published.h"

namespace ovra {

/// An element that can release what it holds before it is destroyed or used again.
class IClear {
public:
    virtual ~IClear() = default;
    virtual void Clear() = 0;
};

/// Elements to be cleaned up together, by category. It does not keep them alive.
class Garbage : public Published<Garbage> {
public:
    void AddTrash(const QString& category, std::weak_ptr<IClear> element) {
        garbage_[category].append(std::move(element));
    }
    void AddTrash(std::weak_ptr<IClear> element) { AddTrash({}, std::move(element)); }

    void ClearCategory(const QString& category) {
        for (const std::weak_ptr<IClear>& entry : garbage_.take(category)) {
            try {
                if (const auto element = entry.lock()) {
                    element->Clear();
                }
            } catch (const std::exception&) {
                continue;  // The others must still be cleaned.
            }
        }
    }
    void ClearNoCategory() { ClearCategory({}); }

private:
    QHash<QString, QList<std::weak_ptr<IClear>>> garbage_;
};

}  // namespace ovra
