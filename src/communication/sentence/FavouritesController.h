#pragma once

#include "ui/controls/AccessState.h"

namespace ovra {

/// The list of favourite sentences. A row can be read aloud, put into the sentence or deleted.
class FavouritesController : public QObject, public Published<FavouritesController> {
    Q_OBJECT

public:
    /// Opens the list.
    Q_INVOKABLE void Enable() const;
};

struct FavouritesControllerForQml {
    Q_GADGET
    QML_FOREIGN(ovra::FavouritesController)
    QML_NAMED_ELEMENT(FavouritesController)
    QML_SINGLETON

public:
    static FavouritesController* create(QQmlEngine* /*engine*/, QJSEngine* /*script*/) {
        return LendToQml<FavouritesController>();
    }
};

}  // namespace ovra
