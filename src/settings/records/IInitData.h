#pragma once

#include <memory>

#include <QList>
#include <QString>

namespace ovra {

class IInitData;
using InitEntries = QList<std::shared_ptr<IInitData>>;

/// An entry that a grid or a tree list shows.
class IInitData {
public:
    virtual ~IInitData() = default;

    /// The entries to show inside this one.
    [[nodiscard]] virtual InitEntries GetChildrenInits(bool onlyVisible) const = 0;
    [[nodiscard]] virtual int GetID() const = 0;
    [[nodiscard]] virtual QString GetName() const = 0;
};

/// An entry that shows a symbol.
class IPictogramElement : public IInitData {
public:
    static constexpr int kNoReference = -1;

    [[nodiscard]] virtual int GetPictogramID() const = 0;
    [[nodiscard]] virtual int GetReferenceID() const = 0;
    [[nodiscard]] virtual bool IsPictogram() const = 0;
};

}  // namespace ovra
