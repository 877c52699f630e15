#pragma once

#include "model/ModelLines.h"
#include "model/SquadDraft.h"

#include <QDialog>

#include <cstddef>
#include <optional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace evenmarch {

class Race;

class AbilityDetailsWindow;
class AddModelsDialog;
class GridView;
class SquadLinesModel;
class WeaponDetailsWindow;

// The squad editor: a squad's name and its model lines, their counts, points, characteristics,
// armour, weapons and abilities, with the four totals. It shows a squad draft and hands it what
// the user does; OK commits the draft into its unit draft, Cancel drops it.
class SquadEditor : public QDialog {
    Q_OBJECT

public:
    explicit SquadEditor(const Race& race, QWidget* parent = nullptr);
    void SetAddModels(AddModelsDialog* addModels) { addModels_ = addModels; }
    void SetDetailsWindows(WeaponDetailsWindow* weapons, AbilityDetailsWindow* abilities)
    {
        weaponDetails_ = weapons;
        abilityDetails_ = abilities;
    }

    // Shows the editor on the draft until OK or Cancel; true when the draft was committed.
    bool Edit(SquadDraft draft, const QString& caption, const QString& troopLabelText);
    void SetGridEditable(bool editable);
    // The draft while the editor shows one.
    const SquadDraft* Draft() const { return draft_ ? &*draft_ : nullptr; }

    // Handlers.
    void onShown();
    void onGridClicked();
    void onCellSelected();
    void onLineEdited();
    void onAddModelsClicked();
    void onDeleteLineClicked();
    void onDefaultClicked();
    void onOkClicked();
    void onCancelClicked();
    void onSlotSelected();
    void onReplacementSelected();
    void onHeldWeaponSelected();
    void onOfferedWeaponSelected();
    void onHeldAbilitySelected();
    void onOfferedAbilitySelected();
    void onSwapReplacementClicked();
    void onSwapWeaponClicked();
    void onSwapAbilityClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Race& race_;
    bool SquadHasModels() const;
    // The line of the grid's current row, -1 (or, as a position, out of range) for none.
    int CurrentModelIndex() const;
    std::size_t CurrentLine() const;
    // Shows the draft's lines once lines were added or removed.
    void ModelsChanged();
    bool CurrentLineDiffersFromCatalogue() const;
    void ShowDefaultState();
    // The four totals panels.
    void RecomputeTotals();
    void AfterGridChange();
    void FillListsForSelectedRow();
    void ShowHeldAndOffered();
    void AfterSwap(QPushButton* swap);
    void UpdateCounters();

    AddModelsDialog* addModels_ = nullptr;
    WeaponDetailsWindow* weaponDetails_ = nullptr;
    AbilityDetailsWindow* abilityDetails_ = nullptr;

    std::optional<SquadDraft> draft_;
    StringList nameSuggestions_; // the name box's items
    std::optional<int> filledRow_; // the grid row the seven lists were last filled for
    int filledSlot_ = -1; // the replace slot the alternatives were last offered for
    ReplacementOffer offer_; // what the alternatives list shows

    QComboBox* squadNameBox;
    QLabel* troopIcon;
    QLabel* troopLabel;
    SquadLinesModel* linesModel_;
    GridView* modelGrid;
    QPushButton* addModelsButton;
    QPushButton* deleteLineButton;
    QPushButton* defaultButton;
    QListWidget* standardWeaponsList;
    QListWidget* replaceWeaponsList;
    QListWidget* additionalWeaponsList;
    QListWidget* abilitiesList;
    QListWidget* replacementsList;
    QListWidget* offeredWeaponsList;
    QListWidget* offeredAbilitiesList;
    QLabel* additionalWeaponsCaption;
    QLabel* abilitiesCaption;
    QPushButton* swapReplacementButton;
    QPushButton* swapWeaponButton;
    QPushButton* swapAbilityButton;
    QLabel* modelTotalLabel;
    QLabel* squadTotalLabel;
    QLabel* unitTotalLabel;
    QLabel* armyTotalLabel;
    QLabel* pointsLeftLabel;
    QPushButton* okButton;
    QPushButton* cancelButton;
};

} // namespace evenmarch
