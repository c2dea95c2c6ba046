#include "access/keyboard/Keyboard.h"

#include "framework/scene/CommonManager.h"
#include "platform/Log.h"

namespace ovra {

void Keyboard::NewLine() {
    lines_.append(QList<Key>());
    Recalculate();
}

void Keyboard::NewKey(Key key) {
    lines_.isEmpty() ? Log::Info("Create line first!") : lines_.last().append(std::move(key));
    Recalculate();
}

void Keyboard::RemoveLine() {
    if (!lines_.isEmpty()) {
        lines_.removeLast();
        Log::Info("Line removed!");
    }
    Recalculate();
}

void Keyboard::RemoveKey() {
    if (lines_.isEmpty()) {
        Log::Info("There is no line!");
    } else if (lines_.last().isEmpty()) {
        Log::Info("There is no key!");
    } else {
        lines_.last().removeLast();
    }
    Recalculate();
}

void Keyboard::Clear() {
    lines_.clear();
    Recalculate();
}

void Keyboard::InvokeClick(const QString& content) const {
    if (clickAction_) {
        clickAction_(content);
    }
}

void Keyboard::Recalculate() {
    if (!std::exchange(recalculating_, true)) {
        CommonManager::Schedule(this, [this] {
            recalculating_ = false;
            emit rowsChanged();
        });
    }
}

QVariantList Keyboard::Rows() const {
    QVariantList rows;
    for (const QList<Key>& line : lines_) {
        QVariantList keys;
        std::ranges::transform(line, std::back_inserter(keys), [](const Key& key) { return QVariant::fromValue(key); });
        rows.append(QVariant(keys));
    }
    return rows;
}

double Keyboard::WidestRow() const {
    double widest = 0;
    for (const QList<Key>& line : lines_) {
        widest = std::max(widest, std::accumulate(line.begin(), line.end(), 0.0,
                                                  [](double width, const Key& key) { return width + key.aspect; }));
    }
    return widest;
}

}  // namespace ovra
