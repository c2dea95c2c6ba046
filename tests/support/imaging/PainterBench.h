#pragma once

#include <QImage>
#include <QList>

#include "imaging/colour/ColorPicker.h"
#include "imaging/painter/FloodFill.h"
#include "imaging/painter/Painter.h"
#include "support/ui/ShellBench.h"

namespace ovra::test {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

/// The painter with the tools it calls, opened on a white picture of 1000 x 1000; its answers are kept.
class PainterBench : public ShellBench {
protected:
    void Build(Scene& built) override {
        ShellBench::Build(built);
        built.Add<FloodFill>();
        built.Add<ColorPicker>();
        painter = &built.Add<Painter>();
    }

    void SetUp() override {
        ShellBench::SetUp();
        Painter::Open(1000, 1000, [this](const QImage& picture) { answers.append(picture); });
    }

    Painter* painter = nullptr;
    QList<QImage> answers;
};

}  // namespace ovra::test
