/*
 * Walks an item tree depth first, gathers the texts of its text items and logs counts, repeats and
 * a JSON array. Hidden items are included, because visibility is not checked.
 */
#include "ui/console/TextFinder.h"

#include <QQuickItem>

#include "platform/Json.h"
#include "platform/Log.h"

namespace ovra {
namespace {

bool ShowsText(const QQuickItem& item) {
    // Compared by class name, as these Qt Quick classes are private; derived types match too.
    return item.inherits("QQuickText") || item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit");
}

void CollectTexts(const QQuickItem& item, QStringList& texts) {
    if (ShowsText(item)) {
        texts.append(item.property("text").toString());
    }
    for (const QQuickItem* child : item.childItems()) {
        CollectTexts(*child, texts);
    }
}

}  // namespace

void FindTexts(const QQuickItem& root) {
    QStringList texts;
    CollectTexts(root, texts);
    Log::Info("Text elements: " + QString::number(texts.size()));
    texts.removeAll(QString());
    Log::Info("All not empty: " + QString::number(texts.size()));

    // For A, B, A, A `unique` becomes A, B and `repeated` holds A with 3: the second sighting
    // enters it with 2, the third adds one.
    QStringList unique;
    QList<std::pair<QString, int>> repeated;
    for (const QString& text : std::as_const(texts)) {
        if (!unique.contains(text)) {
            unique.append(text);
        } else if (const auto counted = std::ranges::find(repeated, text, &std::pair<QString, int>::first);
                   counted != repeated.end()) {
            ++counted->second;
        } else {
            repeated.append({text, 2});
        }
    }
    Log::Info("Repeated: " + QString::number(repeated.size()));
    Log::Info("Unique: " + QString::number(unique.size()));
    for (const auto& [text, count] : std::as_const(repeated)) {
        Log::Info(text + " - " + QString::number(count));
    }

    const QString array = QString::fromStdString(Json(unique).dump(2));
    Log::Info(array);
    // Only the layout's line breaks go, since JSON escapes those inside a text.
    Log::Info(QString(array).remove(u'\n'));
}

}  // namespace ovra
