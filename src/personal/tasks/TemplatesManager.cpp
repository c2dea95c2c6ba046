/*
 * Lists the templates and carries out what is done to them: adding, choosing steps, removing,
 * copying to the temporary tasks and opening the editor. A row number is the position in the
 * screen's template list, so each change to that list is followed by a rebuild of the rows.
 * Questions and pickers answer later through callbacks wrapped in WhileOpen, which drops the
 * answer if the screen has been closed or opened anew meanwhile.
 */
#include "personal/tasks/TemplatesManager.h"

#include "data/Data.h"
#include "personal/tasks/View_TaskManager.h"
#include "settings/TextTranslationModule.h"
#include "ui/colours/ColorsController.h"
#include "ui/dialogs/Information.h"
#include "ui/dialogs/PopUpText.h"
#include "ui/dialogs/PopUpYesNo.h"
#include "ui/grid/Pickers.h"
#include "ui/shell/View_LeftMenu.h"

namespace ovra {
namespace {

// The result is shown as styled text, so the words are escaped and only the italic tags act as
// markup.
QString DescriptionOf(const Task& task) {
    if (task.IsScheduled()) {
        return task.GetSchedule(true).toHtmlEscaped();
    }
    return "<i>[" + TextTranslationModule::GetWord("Niezaplanowany"_pl).toHtmlEscaped() + "]</i>";
}

}  // namespace

TemplatesManager::TemplatesManager(View_TaskManager& screen) : QObject(&screen), screen_(screen) {}

void TemplatesManager::Enable() {
    rows_.clear();
    for (const Task& task : screen_.Lists().templates) {
        rows_.append(QVariantMap{{"name", task.name}, {"description", DescriptionOf(task)}, {"steps", StepsOf(task)}});
    }
    active_ = true;
    emit rowsChanged();
}

void TemplatesManager::Disable() {
    rows_.clear();
    active_ = false;
    emit rowsChanged();
}

// Emits rowsChanged twice, first with no rows and then with the new ones.
void TemplatesManager::Refresh() {
    Disable();
    Enable();
}

void TemplatesManager::AddTask() {
    PopUpText::Create({.title = "Podaj nazwę dla zadania:"_pl,
                       .placeholder = "...",
                       .onAccept = screen_.WhileOpen([this](const QString& name) {
                           Task task;
                           task.name = name;
                           // It has nothing done yet, so it counts as reset today: what is ticked off today stays.
                           task.currentDay = screen_.Now().date().day();
                           screen_.Lists().templates.append(task);
                           SaveAndRefresh();
                       }),
                       .characterLimit = kLongestName});
}

void TemplatesManager::AddElement(int row) {
    if (!Has(row)) {
        return;
    }
    InitEntries symbols;
    for (const auto& [id, symbol] : Data::Pictograms()) {
        symbols.append(symbol);
    }
    // PickCallback replaces the whole list of steps, so the present ones are handed over as
    // already chosen.
    QList<int> chosen;
    for (const TaskPictogram& step : screen_.Lists().templates[row].pictograms) {
        chosen.append(step.pictogram);
    }
    // A pick that returns no value is turned into an empty list, which PickCallback treats as no
    // change.
    SymbolPicker::Instance()->Pick({.categories = {{symbols, "Piktogramy"_pl, ColorsController::kPictogramColor}},
                                    .alreadyChoosen = chosen,
                                    .callback = screen_.WhileOpen([this, row](const std::optional<QList<int>>& ids) {
                                        PickCallback(row, ids.value_or(QList<int>()));
                                    }),
                                    .multiselect = true,
                                    .showMainCatalog = false,
                                    .title = "Wybierz piktogramy"_pl,
                                    .catalogMode = true,
                                    .pictogramMode = true,
                                    .addCatalogs = true,
                                    .maxPictogramNumbers = PickRequest::kNoLimit});
    // Hidden, not disabled: Disable would count as a closing, and WhileOpen would then drop the
    // pick.
    screen_.Hide();
}

void TemplatesManager::PickCallback(int row, const QList<int>& ids) {
    // Nothing chosen keeps the steps there were.
    if (!ids.isEmpty() && Has(row)) {
        Task& task = screen_.Lists().templates[row];
        // Every step starts undone, also one that was there before: with 4 ticked and 9 open,
        // picking 4, 9 and 12 gives three open steps.
        task.pictograms.clear();
        for (const int id : ids) {
            task.pictograms.append({.pictogram = id, .isDone = false});
        }
        screen_.SaveToFile();
    }
    // Runs after an empty pick too, as AddElement has hidden the screen in either case.
    View_LeftMenu::Instance()->SetActiveMenu(&screen_);
    screen_.Show();
    Refresh();
}

void TemplatesManager::RemoveStep(int row, int step) {
    // Has must come first, because the step's range is read from the template at that row.
    if (!Has(row) || step < 0 || step >= screen_.Lists().templates[row].pictograms.size()) {
        return;
    }
    PopUpYesNo::Create("Usunąć piktogram z zadania?"_pl, {}, screen_.WhileOpen([this, row, step] {
        screen_.Lists().templates[row].pictograms.removeAt(step);
        SaveAndRefresh();
    }));
}

void TemplatesManager::DeleteElement(int row) {
    if (!Has(row)) {
        return;
    }
    PopUpYesNo::Create("Usunąć zadanie?"_pl, {}, screen_.WhileOpen([this, row] {
        // Later templates move up by one, so the rows must be made again before another row number
        // is used.
        screen_.Lists().templates.removeAt(row);
        SaveAndRefresh();
    }));
}

void TemplatesManager::AcceptElement(int row) {
    if (!Has(row)) {
        return;
    }
    const Task& task = screen_.Lists().templates[row];
    if (task.pictograms.isEmpty()) {
        Information::Create("Uwaga!"_pl, "Najpierw dodaj piktogramy do zadania."_pl);
        return;
    }
    // The copy goes to the other list and the template stays as it is, so these rows need no
    // refresh; today's tab finds the copy when it is next enabled.
    screen_.Lists().tasks.append(task.OneOffCopy());
    screen_.SaveToFile();
    Information::Create("Sukces!"_pl, "Dodano tymczasowe zadanie."_pl);
}

void TemplatesManager::Edit(int row) {
    if (Has(row)) {
        screen_.Editor().Enable(row);
    }
}

// False for every row while the tab is not active, even if the template exists.
bool TemplatesManager::Has(int row) const {
    return active_ && row >= 0 && row < screen_.Lists().templates.size();
}

void TemplatesManager::SaveAndRefresh() {
    screen_.SaveToFile();
    Refresh();
}

}  // namespace ovra
