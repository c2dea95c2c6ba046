/*
 * Shows and edits the user's passport: greeting, photo, description and two strips of symbols.
 * `Enable` fills the members from the files and the user's settings, and `Disable` saves and
 * empties them. Edits to the description and the strips go through `content_`, which is announced
 * by `contentChanged` and written by `SaveContent`. The photo has a file of its own, is read
 * asynchronously, and shares `avatarLoading_` between the reading and the replacing code. New
 * names and photos are also sent to the server.
 */
#include "personal/passport/View_Passport.h"

#include <QBuffer>
#include <QFile>

#include "communication/speech/SpeakerController.h"
#include "data/Data.h"
#include "framework/files/IO.h"
#include "framework/net/ServerManager.h"
#include "framework/scene/CommonManager.h"
#include "framework/system/Native.h"
#include "platform/Profile.h"
#include "settings/Settings.h"
#include "settings/TextTranslationModule.h"
#include "settings/UserConfig.h"
#include "ui/colours/ColorsController.h"
#include "ui/dialogs/ListController.h"
#include "ui/dialogs/PopUpText.h"
#include "ui/dialogs/PopUpYesNo.h"
#include "ui/dialogs/Toast.h"
#include "ui/grid/Pickers.h"
#include "ui/shell/View_LeftMenu.h"

namespace ovra {
namespace {

constexpr auto kNameSetting = "name";
constexpr auto kHiddenCategory = "hidden";
const QString kPassportFile = "Passport/passport.ovra";
const QString kGreeting = "Witaj, nazywam się"_pl;

QString Tr(const QString& polish) {
    return TextTranslationModule::GetWord(polish);
}

InitEntries AllSymbols() {
    InitEntries symbols;
    for (const auto& [id, symbol] : Data::Pictograms()) {
        symbols.append(symbol);
    }
    return symbols;
}

// Creates the setting in the hidden category on first use, then fetches it again, so callers work
// on the object that `Settings` holds and not on the temporary given to `Add`.
std::shared_ptr<InputFieldObj> NameSetting() {
    if (auto setting = Settings::Get<InputFieldObj>(kNameSetting)) {
        return setting;
    }
    Settings::Add(InputFieldObj(kNameSetting, {}, InputFieldObj::InputFieldType::Name), {.category = kHiddenCategory});
    return Settings::Get<InputFieldObj>(kNameSetting);
}

}  // namespace

View_Passport::View_Passport()
    : View({.qml = "Ovra/Personal/passport/PassportScreen.qml", .title = "Paszport"_pl, .icon = "passport"}) {}

QString View_Passport::PassportPath() {
    return Profile::DataPath(kPassportFile);
}

// Named after the user's id, so each id has its own photo: id 7 gives "7.png" in the avatars
// folder.
QString View_Passport::AvatarPath() {
    return Profile::DataPath(UserFiles::kAvatars + QString::number(UserConfig::Instance()->USER_ID) + ".png");
}

void View_Passport::Enable() {
    View::Enable();
    LoadAvatar();
    ShowTitle();
    LoadContent();
}

void View_Passport::Disable() {
    View::Disable();
    // Must come before `content_` is emptied, or an empty passport would be written over the
    // user's file.
    SaveContent();
    content_ = {};
    emit contentChanged();
    ClearAvatar();
    SpeakerController::Silencio();
}

void View_Passport::LoadContent() {
    // Symbols that no longer exist are dropped here, and the next save then removes their ids from
    // the file too.
    content_ = passport::Load(PassportPath(), [](int id) { return Data::Pictograms().Contains(id); });
    emit contentChanged();
}

void View_Passport::SaveContent() const {
    passport::Save(PassportPath(), content_);
}

void View_Passport::SetDescription(const QString& description) {
    // An unchanged text neither signals nor writes the file; every real change does both at once.
    if (description != content_.description) {
        content_.description = description;
        emit contentChanged();
        SaveContent();
    }
}

QVariantList View_Passport::Tiles(const QList<int>& ids) {
    QVariantList tiles;
    for (const int id : ids) {
        tiles.append(QVariantMap{{"id", id}, {"name", Data::GetPictogramName(id)}});
    }
    return tiles;
}

void View_Passport::LoadAvatar() {
    const QString path = AvatarPath();
    // Nothing is asked for when a photo is already held, a read is still pending or the user has
    // no photo file.
    if (!avatar_.isNull() || avatarLoading_ || !QFile::exists(path)) {
        return;
    }
    avatarLoading_ = true;
    IO::AddRequest(this, path, [this](const std::optional<QByteArray>& bytes, IO::Tag) {
        // A photo set meanwhile is newer than the file that was asked for.
        if (std::exchange(avatarLoading_, false) && bytes && IsActive()) {
            avatar_ = QImage::fromData(*bytes);
            emit avatarChanged();
        }
    });
}

void View_Passport::ClearAvatar() {
    avatarLoading_ = false;
    avatar_ = {};
    emit avatarChanged();
}

void View_Passport::ShowTitle() {
    title_ = passport::StyledGreeting(Tr(kGreeting), UserConfig::Instance()->USER_NAME);
    emit titleChanged();
}

void View_Passport::ReadTitle() const {
    // Built again from its parts, because `title_` holds markup and escaped characters that should
    // not be read aloud.
    SpeakerController::Read(Tr(kGreeting) + " " + UserConfig::Instance()->USER_NAME, true);
}

void View_Passport::ReadTopBar() const {
    ReadStrip("Lubię"_pl, content_.likes);
}

void View_Passport::ReadBottomBar() const {
    ReadStrip("Nie lubię"_pl, content_.dislikes);
}

void View_Passport::ReadStrip(const QString& opening, const QList<int>& ids) const {
    if (ids.isEmpty()) {
        Toast::Create("Brak tekstu do przeczytania."_pl);
        return;
    }
    QString text = Tr(opening);
    for (const int id : ids) {
        // An id without a symbol is skipped, so the rest of the strip is still read.
        if (const PictogramPtr symbol = Data::GetPictogram(id)) {
            text += " " + symbol->GetName();
        }
    }
    SpeakerController::Read(text, true);
}

void View_Passport::ReadInputField() const {
    SpeakerController::Read(content_.description, true);
}

// The present name is both the starting text and the placeholder, so the user edits it, and still
// sees it after clearing the field. `WhileAlive` ties the answer to this screen's lifetime.
void View_Passport::ChangeName() {
    const QString current = NameSetting()->GetValue();
    PopUpText::Create({.title = "Zmień swoje imię:"_pl,
                       .placeholder = current,
                       .onAccept = WhileAlive(this, [this](const QString& name) { Rename(name); }),
                       .text = current,
                       .characterLimit = passport::kLongestName});
}

// Brings the setting, the user's configuration, the title and the server in line with the new
// name. The same name again returns early, so nothing is signalled or sent.
void View_Passport::Rename(const QString& name) {
    const auto setting = NameSetting();
    if (name == setting->GetValue()) {
        return;
    }
    setting->SetValue(name);
    UserConfig::Instance()->USER_NAME = name;
    // Plain after a rename; the name is bold again when the screen is next opened.
    title_ = passport::PlainGreeting(Tr(kGreeting), name);
    emit titleChanged();
    Settings::Add(setting, {.category = kHiddenCategory, .overrideIfExist = true});
    const QString id = QString::number(UserConfig::Instance()->USER_ID);
    ServerManager::SendForm(this, {{"id", id}, {"name", name}}, ServerManager::MethodUrl("ChangeName"), {});
}

// Opens the symbol picker over all symbols with the strip's present ids already chosen, and hides
// this screen until the answer comes. The callback is set before the request is moved into `Pick`,
// and it captures which strip to fill, not a reference to its list.
void View_Passport::PickFor(Strip strip) {
    PickRequest request{.categories = {{AllSymbols(), "Piktogramy"_pl, ColorsController::kPictogramColor}},
                        .alreadyChoosen = Ids(strip),
                        .multiselect = true,
                        .title = "Wybierz piktogramy"_pl,
                        .catalogMode = true};
    request.callback = WhileAlive(this, [this, strip](const std::optional<QList<int>>& ids) {
        Show();
        // A declined or empty choice leaves the strip as it was, so the picker cannot clear a
        // strip; its last tile goes through `RemoveTile`.
        if (ids && !ids->isEmpty()) {
            Ids(strip) = *ids;
            emit contentChanged();
        }
        View_LeftMenu::Instance()->SetActiveMenu(this);
        SaveContent();
    });
    Hide();
    SymbolPicker::Instance()->Pick(std::move(request));
}

void View_Passport::RemoveTile(bool likes, int index) {
    const Strip strip = likes ? Strip::Likes : Strip::Dislikes;
    if (index < 0 || index >= Ids(strip).size()) {
        return;
    }
    // The id is remembered with the index to recognise the tile later. If index 1 held id 8 and
    // the strip is now {5, 9}, the ids differ and nothing is removed.
    const int id = Ids(strip).at(index);
    PopUpYesNo::Create("Usunąć piktogram z listy?"_pl, {}, WhileAlive(this, [this, strip, index, id] {
                           // The strip may have changed while the question was open.
                           QList<int>& ids = Ids(strip);
                           if (index < ids.size() && ids.at(index) == id) {
                               ids.removeAt(index);
                               emit contentChanged();
                               SaveContent();
                           }
                       }));
}

void View_Passport::AddAvatar() {
    ListController::CreateSimple("Dodaj zdjęcie"_pl,
                                 {{Tr("Aparat"_pl), WhileAlive(this, [this] { AddAvatarFromCam(); })},
                                  {Tr("Galeria"_pl), WhileAlive(this, [this] { AddAvatarFromFile(); })}});
}

void View_Passport::AddAvatarFromCam() {
    Native::LoadImage::FromCamera(this, [this](const QImage& picture) { AddAvatarCallback(picture); });
}

void View_Passport::AddAvatarFromFile() {
    Native::LoadImage::FromGallery(this, [this](const QImage& picture) { AddAvatarCallback(picture); });
}

// Both the camera and the gallery end here. A picture without pixels is ignored, and the present
// photo stays.
void View_Passport::AddAvatarCallback(const QImage& picture) {
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) {
        return;
    }
    // The picture is captured by value, so the scheduled work does not depend on the caller's
    // image.
    CommonManager::Schedule(this, [this, picture] {
        const QImage scaled = passport::ScaledAvatar(picture);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        scaled.save(&buffer, "PNG");
        // The old photo stays until the new one is safely written.
        if (!IO::SaveToFile(AvatarPath(), png)) {
            return;
        }
        // Drops a read still under way, whose older bytes would otherwise replace the photo just
        // stored.
        avatarLoading_ = false;
        avatar_ = scaled;
        emit avatarChanged();
        const QString id = QString::number(UserConfig::Instance()->USER_ID);
        // Bytes go as a file part: a form with one is sent as multipart.
        ServerManager::SendMultipartForm(
            this, {{.name = "id", .value = id.toUtf8()}, {.name = "photo", .value = png, .isFile = true}},
            ServerManager::MethodUrl("AddAvatar"), {});
    });
}

}  // namespace ovra
