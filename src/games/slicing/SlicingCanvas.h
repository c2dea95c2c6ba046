#pragma once

#include <QPointer>
#include <QQuickPaintedItem>

#include "games/slicing/NinjaGame.h"

namespace ovra {

/// Draws the slicing game's field in one pass, and hands every move of the mouse (with or without a button) and of
/// a finger to the game as the blade's place.
class SlicingCanvas : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ovra::NinjaGame* game READ Game WRITE SetGame NOTIFY gameChanged)

public:
    explicit SlicingCanvas(QQuickItem* parent = nullptr);

    [[nodiscard]] NinjaGame* Game() const { return game_; }
    void SetGame(NinjaGame* game);

    void paint(QPainter* painter) override;

signals:
    void gameChanged();

protected:
    void hoverMoveEvent(QHoverEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;

private:
    void PaintBody(QPainter& painter, const SlicingField::Body& body) const;
    void PaintEffect(QPainter& painter, const SlicingField::Effect& effect) const;
    void PaintBlade(QPainter& painter) const;

    QPointer<NinjaGame> game_;
};

}  // namespace ovra
