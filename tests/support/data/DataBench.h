#pragma once

#include "data/Data.h"
#include "support/data/SampleDatabase.h"
#include "support/settings/SettingsBench.h"

namespace ovra::test {

/// A scene whose model is loaded from `database`, without any network. Its pictures lie in the profile at the two
/// smallest levels. `Restart` loads the user's layer from disk again.
class DataBench : public SettingsBench {
protected:
    void Build(Scene& scene) override;
    /// The last step of `Build`. A test of starting up overrides it to leave the model empty.
    virtual void LoadDatabase();

    [[nodiscard]] static Pictogram& Symbol(int id);
    /// Answers the new own symbol's id.
    static int AddOwnSymbol(const QString& name, int catalog = kRootSymbol);
    /// Writes the two smallest levels, in the colour `sample::PictureColor(id)`.
    static void GivePicture(int ownSymbol);
    [[nodiscard]] static QStringList Names(const InitEntries& entries);

    /// Change it in the fixture's constructor, or before a restart.
    Json database = sample::Document();
};

}  // namespace ovra::test
