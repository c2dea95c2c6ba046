#pragma once

#include "framework/files/DeferredSave.h"
#include "framework/scene/SefuBehaviour.h"
#include "platform/Published.h"
#include "settings/records/CommandView.h"
#include "settings/records/PictogramStatistic.h"
#include "settings/records/Task.h"

namespace ovra {

/// Where the user's small files lie, as names for `Profile::DataPath`. "CONFIG" is not the "Config" of the settings.
namespace UserFiles {

inline const QString kVisibles = "CONFIG/visibles.cfg";
inline const QString kSuggestions = "CONFIG/suggestions.cfg";
inline const QString kCommandsViews = "Commands/views";
inline const QString kTaskTemplates = "Tasks/templates";
inline const QString kAvatars = "Messanger/Contacts/";
inline const QString kStatistics = "Statistics/statistics.cfg";

}  // namespace UserFiles

/// Who the user is, the layout of the data folder, the user's tables and task templates, and how often they chose each
/// symbol.
class UserConfig : public SefuBehaviour, public Published<UserConfig> {
    Q_OBJECT

public:
    void OnAppStart() override;

    /// The base address of the web service's community methods.
    [[nodiscard]] static QString ServerURL();

    [[nodiscard]] static QList<CommandView> GetCommunicationTables();
    static bool SaveCommunicationTables(const QList<CommandView>& tables);
    [[nodiscard]] static QList<Task> GetTaskTemplates();

    /// Creates an empty file when there is none.
    static void CheckFile(const QString& path);

    /// Goes home and opens the screen of how often each symbol was chosen.
    void ShowStatisticsForPictograms();

    /// Records that a symbol was chosen; the file is written a little later, with the uses that follow.
    static void AddStatistic(int pictogramID, int source);
    /// The uses stored for this user, in place of those in memory. A damaged file is set aside and gives none.
    void LoadStatistics();
    /// Writes the uses soon, without holding up the frame that changed them.
    void SaveStatistics();
    /// The symbol chosen most often; the first of them on a tie, 0 when none was chosen.
    [[nodiscard]] static int GetMostWantedPictogram();

    /// How often each symbol was chosen on this device, in the last year.
    SymbolUsage statistics;

signals:
    void statisticsRequested();

public:
    int USER_ID = 1;
    QString USER_FRIEND_KEY;
    QString USER_LOGIN;
    QString USER_NAME;

private:
    void WriteStatistics();

    DeferredSave statisticsSave_{[this] { WriteStatistics(); }};
    bool statisticsSaveScheduled_ = false;
};

}  // namespace ovra
