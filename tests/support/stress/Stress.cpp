#include "support/stress/Stress.h"

#include <iostream>

#include <QDirIterator>

#include <gtest/gtest.h>

#include "access/keyboard/LearnedWords.h"
#include "communication/board/View_Main.h"
#include "communication/sentence/Favourites.h"
#include "communication/sidebook/AdditionalContMW.h"
#include "communication/tables/recording/AudioRecorder.h"
#include "data/Data.h"
#include "data/images/ImageUtility.h"
#include "data/images/OwnPictures.h"
#include "data/user/SymbolMarks.h"
#include "platform/AtomicFile.h"
#include "platform/Preferences.h"
#include "settings/UserConfig.h"
#include "settings/records/TaskLists.h"
#include "support/platform/TestBasics.h"
#include "support/settings/SettingsBench.h"

namespace ovra::test {
namespace {

constexpr int kI = 1071;
constexpr int kYou = 1072;
/// The name under which the recorder keeps its latest take.
constexpr auto kRecording = "myFile";
/// What the book that the edits add beside the standard one is called.
constexpr auto kSecondBook = "Szkoła";
/// The smallest level alone, so that the picture lies in one file of a known name.
constexpr ImageSize kPictureLevel = kImageSizes.front();

void AddTable(int number) {
    QList<CommandView> tables = UserConfig::GetCommunicationTables();
    tables.emplace_back().name = QString::number(number);
    UserConfig::SaveCommunicationTables(tables);
}

void LearnWord(int number) {
    LearnedWords words;
    words.TryAddToList("word" + QString::number(number));
    words.Save();
}

void ResizeBoard(int number) {
    // As the grid's settings panel does; the board itself reads the file when it is next shown.
    GridParameters parameters;
    parameters.Load("mainView");
    parameters.SetRC(3, 2 + number % 8);
    parameters.Flush();
}

void ToggleColourStrip(int /*number*/) {
    ContainerCascade& cascade = *View_Main::Instance()->Cascade();
    cascade.Open();
    cascade.Toggle(cascade.Strips().first());
    cascade.Forget();
}

void ChooseSideBook(int number) {
    AdditionalContMW::Instance()->SetCurrent(number % 2 == 0 ? QString() : Data::CurrentView());
}

void Record(int number) {
    (void)AudioRecorder::Save(kRecording, {{static_cast<float>(number % 100) / 100}});
}

/// As the task screens keep them: both lists are read and written whole.
void EditTask(QList<Task> TaskLists::*list, int number) {
    TaskLists lists;
    lists.LoadFromFile();
    QList<Task>& tasks = lists.*list;
    Task& task = tasks.isEmpty() ? tasks.emplace_back() : tasks.first();
    task.name = QString::number(number);
    task.pictograms = {{.pictogram = kI, .isDone = number % 2 != 0}};
    lists.SaveToFile();
}

/// The book's file is named when the book is added, so it is looked up in the profile. Until then the name stands for
/// a file that is not there.
QString SecondBookID(const QString& profile) {
    QStringList names = QDir(QDir(profile).filePath("data/Views")).entryList(QDir::Files, QDir::Name);
    names.removeIf([](const QString& name) { return name == "Standard" || WasSetAside(name); });
    return names.value(0, kSecondBook);
}

/// Renames the second book, as the list of books does, and adds it first where there is none.
void RenameSecondBook(const QString& id, int number) {
    ViewPtr book = Data::GetView(id);
    if (!book) {
        book = Data::AddView(kSecondBook, kDefaultViewCategory);
    }
    book->SetName(QString("%1 %2").arg(kSecondBook).arg(number));
}

QString OwnPictureFile() {
    return "data/CustomImages/" + ImageUtility::GetLocalCustomImagePath(QString("%1.jpg").arg(kI), kPictureLevel);
}

/// Waits for the picture, which is written in the background.
void DrawOwnPicture(int number) {
    constexpr int kHues = 360;
    constexpr int kHueStep = 37;
    const int side = PixelsOf(kPictureLevel);
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(QColor::fromHsv(number * kHueStep % kHues, 255, 255));
    const auto done = std::make_shared<bool>(false);
    OwnPictures::Write(Data::Instance(), *Data::GetPictogram(kI), picture, [done](bool) { *done = true; });
    EXPECT_TRUE(StepUntil([done] { return *done; }));
}

}  // namespace

bool IsFullRun() {
    return qEnvironmentVariableIsSet("OVRA_STRESS");
}

int Rounds(int brief, int full) {
    return IsFullRun() ? full : brief;
}

Chance::Chance() : generator_(qEnvironmentVariableIntValue("OVRA_SEED")) {
    std::cout << "OVRA_SEED=" << qEnvironmentVariableIntValue("OVRA_SEED") << std::endl;
}

QByteArray Chance::Noise(int size) {
    QByteArray noise(size, 0);
    std::ranges::generate(noise, [this] { return static_cast<char>(Below(256)); });
    return noise;
}

QByteArray Chance::Mutated(QByteArray bytes) {
    static const QByteArrayList lengths{"\xFF\xFF\xFF\x7F", "\xFF\xFF\xFF\xFF", QByteArray(4, 0),
                                        QByteArray("\0\0\0\x80", 4)};
    for (int changes = 1 + Below(4); changes > 0; --changes) {
        const int at = Below(bytes.size());
        const QByteArrayList replacements{Noise(1), Noise(Below(9)), AnyOf(lengths),
                                          bytes.mid(Below(bytes.size()), Below(40))};
        const QByteArray replacement = AnyOf(replacements);
        bytes.replace(at, Below(4) == 0 ? Below(12) : replacement.size(), replacement);
    }
    return Below(10) == 0 ? bytes.left(Below(bytes.size())) : bytes;
}

Json Chance::Mutated(Json json) {
    static const Json odd =
        Json::parse(R"([null, true, 0, -1, -2, 2, 1071, 2147483647, -2147483648, 1e300, "", "0", "x",
                                            "../../outside", "/etc/passwd", [], [0], [-2, -2], [[]], {}, {"id": 0}])");
    Json* node = &json;
    while (node->is_structured() && !node->empty() && Below(12) > 0) {
        node = &*std::next(node->begin(), Below(std::ssize(*node)));
    }
    *node = AnyOf(odd);
    return json;
}

bool HasWrongKinds(const Json& sound, const Json& damaged) {
    // A name such as "2" is still a text: any text may stand where one was.
    const auto sameKind = [](const Json& one, const Json& other) {
        const auto integral = [](const Json& value) {
            return value.is_number() || (value.is_string() && AsInt(value));
        };
        return one.type() == other.type() || (one.is_number() && other.is_number()) ||
               (integral(one) && integral(other));
    };
    return std::ranges::any_of(Json::diff(sound, damaged), [&](const Json& change) {
        const Json& value = Member(change, "value");
        return change["op"] == "replace" && !value.is_null() &&
               !sameKind(value, sound.at(Json::json_pointer(change["path"].get<std::string>())));
    });
}

QMap<QString, QByteArray> Snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (entry.isFile()) {
            files.insert(entry.fileName(), ReadFile(entry.filePath()));
        } else if (entry.fileName() != "Images") {
            const auto inner = Snapshot(entry.filePath());
            for (const auto& [name, content] : inner.asKeyValueRange()) {
                files.insert(entry.fileName() + u'/' + name, content);
            }
        }
    }
    return files;
}

QMap<QString, std::function<void(int)>> UserEdits(const QString& profile) {
    const QString secondBook = SecondBookID(profile);
    return {
        {"data/CustomAppStruct",
         [](int number) { Data::GetPictogram(Data::AddPictogram(0))->SetName(QString::number(number)); }},
        {"data/Views/Standard", [](int number) { Data::GetCurrentView()->Rename(1, QString::number(number)); }},
        {"data/Config/settings", [](int number) { Choose("volume", number % 2 == 0 ? "quiet" : "medium"); }},
        {"data/Config/keyboard_ditionary", LearnWord},
        {"data/Commands/views", AddTable},
        {"data/CONFIG/favourites.cfg",
         [](int number) {
             Favourites::Instance()->favourites.append({kI, number});
             Favourites::SaveFavourites();
         }},
        {"data/CONFIG/suggestions.cfg",
         [](int number) {
             Data::GetPictogram(kI)->Suggestions[kYou] = number + 2;
             SymbolMarks::SaveSuggestions();
         }},
        {"data/CONFIG/visibles.cfg",
         [](int number) {
             Data::GetPictogram(kYou)->visible = number % 2 != 0;
             SymbolMarks::SaveVisibles();
         }},
        {"preferences.ini", [](int number) { Preferences::SetInt("edits", number); }},
        {"data/GridsConfig/mainView", ResizeBoard},
        // The panel keeps a file for each colour scheme, and this is the one of the scheme that a profile starts with.
        {"data/Config/cascade_container1", ToggleColourStrip},
        {"data/Config/additionalContainer", ChooseSideBook},
        {QString("data/Audios/%1.wav").arg(kRecording), Record},
        {"data/Tasks/templates", [](int number) { EditTask(&TaskLists::templates, number); }},
        {"data/Tasks/tasks", [](int number) { EditTask(&TaskLists::tasks, number); }},
        {"data/Views/" + secondBook, [secondBook](int number) { RenameSecondBook(secondBook, number); }},
        {OwnPictureFile(), DrawOwnPicture},
    };
}

QStringList WrittenWhole() {
    return {QString("data/Audios/%1.wav").arg(kRecording), OwnPictureFile()};
}

}  // namespace ovra::test
