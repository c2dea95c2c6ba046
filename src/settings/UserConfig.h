#pragma once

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

/// Who the user is, the layout of the data folder, and the user's tables and task templates.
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

    /// Where a symbol is chosen. It records nothing: what a user says stays theirs, and the usage screen shows its
    /// headings only. A usage file that an earlier version wrote is deleted at the next start.
    static void AddStatistic(int pictogramID, int source);
    /// Nothing is stored, so nothing is read or written.
    void LoadStatistics();
    void SaveStatistics();
    /// The symbol chosen most often; the first of them on a tie, 0 when none was chosen.
    [[nodiscard]] static int GetMostWantedPictogram();

    /// How often each symbol was chosen; empty, since nothing records it.
    SymbolUsage statistics;

signals:
    void statisticsRequested();

public:
    int USER_ID = 1;
    QString USER_FRIEND_KEY;
    QString USER_LOGIN;
    QString USER_NAME;
};

}  // namespace ovra
