#pragma once

#include "framework/scene/Curtain.h"
#include "ui/controls/Stage.h"

namespace ovra {

/// Stops every binding on the stage before the objects that they read are destroyed, in whatever order.
class StageCurtain : public Curtain {
public:
    void Fall() override {
        qDeleteAll(Stage::Instance()->Root()->findChildren<QQmlContext*>(Qt::FindDirectChildrenOnly));
    }
};

}  // namespace ovra
