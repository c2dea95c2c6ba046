#pragma once

#include <functional>
#include <optional>

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// What the passport keeps: its file, the size of its photo and the greeting. None of it needs a window.
namespace ovra::passport {

/// The description and both strips, as the passport file holds them.
struct Content {
    QString description;
    QList<int> likes;
    QList<int> dislikes;

    bool operator==(const Content&) const = default;
};

/// The photo's width; its height follows the picture.
inline constexpr int kAvatarWidth = 200;
/// Past this a photo is cut to fit, so that a thin strip of a picture cannot become a giant one.
inline constexpr int kTallestAvatar = 8 * kAvatarWidth;
/// Of the name that the user can give.
inline constexpr int kLongestName = 40;

/// Reads the file. A missing or empty one gives nothing; keys that are missing keep their defaults. A file that is
/// not a passport is set aside, so that the next save does not wipe it. Ids that `exists` rejects are left out.
[[nodiscard]] Content Load(const QString& path, const std::function<bool(int id)>& exists);
/// Through the one atomic save, which tells the user of a failure.
bool Save(const QString& path, const Content& content);

/// The size that a picture of `source` is stored at, or none for a picture without pixels.
[[nodiscard]] std::optional<QSize> AvatarSize(QSize source);

/// The picture as it is stored: `AvatarSize` wide and high, smooth, from the top of a picture that is cut. Null for a
/// picture without pixels.
[[nodiscard]] QImage ScaledAvatar(const QImage& source);

/// The greeting as styled text: the translated opening and the name in bold, escaped.
[[nodiscard]] QString StyledGreeting(const QString& opening, const QString& name);
/// The same greeting with the name not in bold, as it reads right after a rename.
[[nodiscard]] QString PlainGreeting(const QString& opening, const QString& name);

}  // namespace ovra::passport
