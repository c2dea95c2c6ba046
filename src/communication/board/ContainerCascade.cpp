/*
 * Sorts the current book's symbols by colour category and makes one strip for each category that
 * has any. Strips are shown or hidden at once, but their grids are built from a queue, one per
 * frame. Which strips are shown is read from a JSON file on opening and written back at each
 * toggle.
 */
#include "communication/board/ContainerCascade.h"

#include "data/Data.h"
#include "framework/files/IO.h"
#include "framework/scene/CommonManager.h"
#include "platform/Profile.h"
#include "ui/colours/ColorsController.h"

namespace ovra {

void ContainerCascade::OpenClose() {
    if (opened_) {
        Close(false);
    } else {
        Open();
    }
}

void ContainerCascade::Open() {
    const ColorsController& colors = *ColorsController::Instance();
    const QStringList names = colors.CategoryNames();
    // One bucket per category name. Names, colours and the ids from GetMyTypeColorID share the
    // same index.
    QList<InitEntries> members(names.size());
    for (const auto& [id, reference] : Data::GetCurrentView()->References()) {
        if (const PictogramPtr symbol = reference->GetPictogram(); symbol && symbol->id != kRootSymbol) {
            members[colors.GetMyTypeColorID(symbol->type)].append(reference);
        }
    }

    Clear();
    opened_ = true;
    colorCode_ = colors.ColorCode();
    for (qsizetype category = 0; category < names.size(); ++category) {
        if (!members[category].isEmpty()) {
            strips_.append(
                new CategoryStrip(names[category], colors.CategoryColors()[category], members[category], this));
        }
    }
    // Needs the strips and colorCode_ to be in place, as it picks the file by that code and then
    // sets each strip.
    LoadJson();
    emit changed();
}

void ContainerCascade::Close(bool remember) {
    // A second Close changes nothing, not even remember_: after Close(true), a further
    // Close(false) still lets Return reopen the panel. That is why Forget resets the flag itself.
    if (!opened_) {
        return;
    }
    remember_ = remember;
    opened_ = false;
    Clear();
    emit changed();
}

void ContainerCascade::Return() {
    // Taking the flag back at once means that one remembered closing leads to one reopening.
    if (std::exchange(remember_, false)) {
        Open();
    }
}

void ContainerCascade::Forget() {
    Close(false);
    remember_ = false;
}

void ContainerCascade::Toggle(CategoryStrip* strip) {
    // Only the pointer is compared, so a strip from an earlier opening is ignored without being
    // touched.
    if (strips_.contains(strip)) {
        SetActive(*strip, !strip->IsShown());
        SaveJson();
    }
}

void ContainerCascade::Clear() {
    // The queue holds raw pointers to the strips deleted below. A build already scheduled then
    // finds it empty and just resets initializing_.
    waiting_.clear();
    for (CategoryStrip* strip : std::exchange(strips_, {})) {
        strip->Container()->Clear();
        strip->deleteLater();
    }
}

void ContainerCascade::SetActive(CategoryStrip& strip, bool shown) {
    strip.SetShown(shown);
    waiting_.append(&strip);
    // Starts a chain of builds only if none is running. Three strips queued together are thus
    // handled in three successive frames.
    if (!std::exchange(initializing_, true)) {
        CommonManager::Schedule(
            this, [this] { BuildNextStrip(); }, Frames{1});
    }
}

void ContainerCascade::BuildNextStrip() {
    if (!waiting_.isEmpty()) {
        waiting_.takeFirst()->Build();
    }
    initializing_ = !waiting_.isEmpty();
    if (initializing_) {
        CommonManager::Schedule(
            this, [this] { BuildNextStrip(); }, Frames{1});
    }
}

QString ContainerCascade::SettingsPath() const {
    return Profile::DataPath(QString("Config/cascade_container%1").arg(colorCode_));
}

void ContainerCascade::LoadJson() {
    jsonParams_ = Json::object();
    // What cannot be read is set aside before the panel writes its own choices over it.
    const QString path = SettingsPath();
    IO::LoadUserJson(path, [&](const Json& stored) {
        if (!stored.is_object()) {
            return false;
        }
        jsonParams_ = stored;
        // An object with some value that is not a boolean is still used, but the file is kept
        // first.
        if (!std::ranges::all_of(stored, [](const Json& shown) { return shown.is_boolean(); })) {
            IO::KeepBeforeWriting(path);
        }
        return true;
    });
    for (CategoryStrip* strip : std::as_const(strips_)) {
        const auto shown = jsonParams_.find(strip->Name().toStdString());
        // Only a stored false hides a strip; a missing key or a value of another type shows it.
        SetActive(*strip, shown == jsonParams_.end() || *shown != false);
    }
}

void ContainerCascade::SaveJson() {
    // Only the present strips' keys are overwritten, so choices loaded for categories absent from
    // this book survive the save.
    for (const CategoryStrip* strip : std::as_const(strips_)) {
        jsonParams_[strip->Name().toStdString()] = strip->IsShown();
    }
    IO::SaveJson(SettingsPath(), jsonParams_);
}

}  // namespace ovra
