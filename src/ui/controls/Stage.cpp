#include "ui/controls/Stage.h"

#include <QGuiApplication>
#include <QQmlListReference>

#include "platform/Log.h"

namespace ovra {

StageItem& StageItem::operator=(StageItem&& other) noexcept {
    Reset();
    item_ = std::exchange(other.item_, nullptr);
    context_ = std::exchange(other.context_, nullptr);
    return *this;
}

void StageItem::Reset() {
    const QPointer<QQuickItem> item = std::exchange(item_, nullptr);
    // Without its context no binding runs, so the objects that the item shows are free to die before it does.
    delete std::exchange(context_, nullptr).data();
    if (item) {
        item->setVisible(false);
        item->deleteLater();
    }
}

void StageItem::Raise() const {
    if (const QQuickItem* front = item_->parentItem()->childItems().constLast(); front != item_) {
        item_->stackAfter(front);
    }
}

Stage::Stage(QQuickWindow& window) : window_(window) {
    // A text that names no type is in the app's too, rather than in the system's, which would be read in for it.
    QGuiApplication::setFont(QFont(kTypeFamily));
    engine_.addImportPath("qrc:/");
    root_.reset(Instantiate(window.contentItem(), "Ovra/Ui/controls/StageLayers.qml", {}, engine_.rootContext()));
}

Stage::~Stage() = default;

StageItem Stage::Show(Layer layer, const QString& file, const QVariantMap& properties) {
    return Create(Instance()->LayerItem(layer), file, properties);
}

StageItem Stage::Create(QQuickItem* parent, const QString& file, const QVariantMap& properties) {
    Stage& stage = *Instance();
    auto* context = new QQmlContext(&stage.engine_, stage.root_.get());
    QQuickItem* item = stage.Instantiate(parent, file, properties, context);
    if (item) {
        item->setParent(stage.root_.get());
    }
    return {item, context};
}

void Stage::Retranslate() {
    engine_.setUiLanguage(QString::number(++languageChanges_));
}

QQuickItem* Stage::LayerItem(Layer layer) const {
    return qobject_cast<QQuickItem*>(QQmlListReference(root_.get(), "layers").at(static_cast<qsizetype>(layer)));
}

QQuickItem* Stage::Instantiate(QQuickItem* parent, const QString& file, QVariantMap properties, QQmlContext* context) {
    const QUrl url("qrc:/" + file);
    // One is kept so that the file is compiled once. A fresh one does the work, as an item may show another like
    // itself while it is being made.
    components_.try_emplace(file, &engine_, url);
    QQmlComponent component(&engine_, url);

    properties.insert("parent", QVariant::fromValue(parent));
    auto* item = component.isReady()
                     ? qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties, context))
                     : nullptr;
    if (!item) {
        Log::Error(QString("Cannot show %1: %2").arg(file, component.errorString()));
    }
    return item;
}

}  // namespace ovra
