/*
 * Keeps one founder, a name and a picture, and publishes them as a label, an image and a flag for
 * whether to show them. Start-up loads both from the device, Set asks for the name and then opens
 * the gallery, and Remove clears both. Changes go through SetString and SetTexture, which update
 * the shared flag and emit the one signal.
 */
#include "web/sponsor/Founder.h"

#include <QBuffer>
#include <QDir>

#include "framework/files/IO.h"
#include "framework/scene/Notices.h"
#include "framework/system/Native.h"
#include "platform/Preferences.h"
#include "platform/Profile.h"
#include "settings/TextTranslationModule.h"
#include "settings/language/Lang.h"

namespace ovra {
namespace {

QString StartText() {
    return TextTranslationModule::GetWord("Fundator aplikacji: "_pl);
}

}  // namespace

Founder::Founder() {
    // The label holds a translated prefix, so a change of language builds it again from the stored
    // name.
    Lang::AddListener(this, [this] { SetString(Preferences::GetString(kNameKey)); });
}

QString Founder::PicturePath() {
    return QDir(Profile::DataPath(kFolder)).filePath(kPictureName);
}

void Founder::OnAppStart() {
    // The folder has to exist before a picked picture can be saved into it.
    QDir().mkpath(Profile::DataPath(kFolder));
    if (const auto bytes = IO::BytesFromFile(PicturePath())) {
        SetTexture(QImage::fromData(*bytes));
    }
    SetString(Preferences::GetString(kNameKey));
}

void Founder::Set() {
    Notices::Instance()->AskText({.title = "Ustaw fundatora"_pl,
                                  .placeholder = "Kto jest fundatorem aplikacji"_pl,
                                  .onAccept = WhileAlive(this,
                                                         [this](const QString& name) {
                                                             if (name.trimmed().isEmpty()) {
                                                                 return;
                                                             }
                                                             Preferences::SetString(kNameKey, name);
                                                             SetString(name);
                                                             // The name is already stored when the gallery opens,
                                                             // so a cancelled pick still leaves the new name.
                                                             SetImage();
                                                         }),
                                  .characterLimit = 200});
}

void Founder::Remove() {
    Notices::Instance()->AskYesNo(
        "Usunąć fundatora?"_pl, [] {}, WhileAlive(this, [this] {
            // The picture goes before SetString runs, as SetString would keep the founder shown
            // while a picture is left.
            picture_ = {};
            Preferences::DeleteKey(kNameKey);
            QFile::remove(PicturePath());
            // The label goes at once, not at the next start.
            SetString({});
        }));
}

void Founder::SetImage() {
    Native::LoadImage::FromGallery(this, [this](const QImage& picture) { OnImagePicked(picture); });
}

void Founder::OnImagePicked(const QImage& picture) {
    if (picture.isNull()) {
        return;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    // The picture on show changes only once the file is written, so the next start shows the same
    // one.
    if (IO::SaveToFile(PicturePath(), png)) {
        SetTexture(picture);
    }
}

void Founder::SetString(const QString& name) {
    label_ = StartText() + name;
    // Worked out afresh from both parts, so this is where the flag can fall back to false;
    // SetTexture can only raise it.
    shown_ = !name.isEmpty() || !picture_.isNull();
    emit changed();
}

void Founder::SetTexture(const QImage& picture) {
    // 4000 x 3000 becomes 400 x 300, while 300 x 200 stays as it is and is not enlarged.
    picture_ = picture.isNull() || std::max(picture.width(), picture.height()) <= kShownSize
                   ? picture
                   : picture.scaled(kShownSize, kShownSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    shown_ = shown_ || !picture_.isNull();
    emit changed();
}

}  // namespace ovra
