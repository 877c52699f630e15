#pragma once

#include <QDialog>

#include <cstdint>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace evenmarch {

class AbilityDetailsWindow;
class AddModelsDialog;
class StringGrid;
class UnitEditor;
class WeaponDetailsWindow;

// The squad editor: a squad's name and its model lines, their counts, points, characteristics,
// armour, weapons and abilities, with the four totals kept current by the squad points rule.
// It works on the squad under edit and the model list under edit, so Cancel needs no undo.
class SquadEditor : public QDialog {
    Q_OBJECT

public:
    explicit SquadEditor(UnitEditor& unitEditor, QWidget* parent = nullptr);
    void SetAddModels(AddModelsDialog* addModels) { addModels_ = addModels; }
    void SetDetailsWindows(WeaponDetailsWindow* weapons, AbilityDetailsWindow* abilities)
    {
        weaponDetails_ = weapons;
        abilityDetails_ = abilities;
    }

    // Prepared by the unit editor before showing.
    void Reset();
    void SetTroopLabel(const QString& text);
    void SetGridEditable(bool editable);

    // Offered to the add-models dialog.
    QString GridCell(int column, int row) const;
    int GridRowCount() const;
    // Refills the grid from the model list under edit once lines were added or removed.
    void ModelsChanged();

    // The squad total by the squad points rule over the grid as it stands; also refreshes the
    // four totals panels.
    std::int32_t RecomputeTotals();

    // Handlers.
    void onShown();
    void onGridClicked();
    void onCellSelected(int column, int row);
    void onCellEdited(int column, int row, const QString& text);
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
    bool SquadHasModels() const;
    bool GridHoldsModels() const;
    int CurrentModelIndex() const;
    int CurrentEntry() const;
    void FillGrid();
    void ColourPointsCell(int row);
    void ColourCharacteristicCell(int column, int row);
    void ColourArmourCells(int row);
    void ColourRow(int row);
    bool DefaultTest(int row) const;
    void AfterGridChange();
    void FillListsForSelectedRow();
    void UpdateCounters();
    int FreeWeaponPicks() const;
    int FreeAbilityPicks() const;

    UnitEditor& unitEditor_;
    AddModelsDialog* addModels_ = nullptr;
    WeaponDetailsWindow* weaponDetails_ = nullptr;
    AbilityDetailsWindow* abilityDetails_ = nullptr;

    std::int32_t unitTotalWithoutSquad_ = 0;
    int filledRow_ = -1;    // the grid row the seven lists were last filled for
    int filledSlot_ = -1;   // the replace slot the alternatives were last offered for

    QComboBox* squadNameBox;
    QLabel* troopIcon;
    QLabel* troopLabel;
    StringGrid* modelGrid;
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
    QPushButton* okButton;
    QPushButton* cancelButton;
};

} // namespace evenmarch
