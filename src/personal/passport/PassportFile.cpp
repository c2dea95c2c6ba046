/*
 * Reads and writes the passport record, and works out the stored photo and the greeting text.
 * `Load` drops the ids that its caller does not know, and `ScaledAvatar` takes its target from
 * `AvatarSize`.
 */
#include "personal/passport/PassportFile.h"

#include "framework/files/IO.h"
#include "framework/files/JsonRecords.h"

namespace ovra::passport {
namespace {

QList<int> Known(const QList<int>& ids, const std::function<bool(int id)>& exists) {
    QList<int> known;
    std::ranges::copy_if(ids, std::back_inserter(known), exists);
    return known;
}

}  // namespace

Content Load(const QString& path, const std::function<bool(int id)>& exists) {
    Content content;
    IO::LoadUserJson(path, [&](const Json& record) {
        // The fields are read into a separate value first, so `content` changes only once all
        // three have been read.
        Content read;
        ReadField(record, "description", read.description);
        ReadField(record, "pictogramsLike", read.likes);
        ReadField(record, "pictogramsNotLike", read.dislikes);
        content = {read.description, Known(read.likes, exists), Known(read.dislikes, exists)};
        return true;
    });
    return content;
}

bool Save(const QString& path, const Content& content) {
    const Json record{{"description", content.description},
                      {"pictogramsLike", content.likes},
                      {"pictogramsNotLike", content.dislikes}};
    return IO::SaveJson(path, record);
}

std::optional<QSize> AvatarSize(QSize source) {
    if (source.width() <= 0 || source.height() <= 0) {
        return std::nullopt;
    }
    // In 64 bits, so that the product cannot overflow. 400x300 gives 300 * 200 / 400 = 150;
    // 100x5000 gives 10000, cut to 1600; 1000x2 gives 0, raised to 1.
    const qint64 height = qint64{source.height()} * kAvatarWidth / source.width();
    return QSize(kAvatarWidth, static_cast<int>(std::clamp<qint64>(height, 1, kTallestAvatar)));
}

QImage ScaledAvatar(const QImage& source) {
    const auto size = AvatarSize(source.size());
    if (!size) {
        return {};
    }
    // Only the part that fits is scaled, which keeps a very tall picture from taking all the memory first.
    const qint64 usedHeight = qint64{size->height()} * source.width() / kAvatarWidth;
    // For 100x5000 the target is 200x1600, so the top 1600 * 100 / 200 = 800 rows are used.
    const QImage used =
        source.copy(0, 0, source.width(), static_cast<int>(std::clamp<qint64>(usedHeight, 1, source.height())));
    return used.scaled(*size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QString StyledGreeting(const QString& opening, const QString& name) {
    return opening.toHtmlEscaped() + " <b>" + name.toHtmlEscaped() + "</b>";
}

// Still escaped, since the title is shown as styled text: a name such as "A<b" would otherwise be
// taken for markup.
QString PlainGreeting(const QString& opening, const QString& name) {
    return opening.toHtmlEscaped() + " " + name.toHtmlEscaped();
}

}  // namespace ovra::passport
