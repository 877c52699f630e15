#pragma once

#include "model/UnitDraft.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace evenmarch {

class ArmyDocument;
class Race;

class AbilityDetailsWindow;
class SquadEditor;
class GridView;
class UnitNoteBox;
class UnitSquadsModel;
class WeaponDetailsWindow;

// The unit editor: a unit's name, its ordered squads, its note and reserve mark, composed on a draft of the unit (a new
// one, or a copy of a stored one). OK commits the draft to the army document, Cancel drops it.
class UnitEditor : public QDialog {
    Q_OBJECT

public:
    UnitEditor(const Race& race, ArmyDocument& document, QWidget* parent = nullptr);
    void SetSquadEditor(SquadEditor* squadEditor) { squadEditor_ = squadEditor; }
    void SetDetailsWindows(WeaponDetailsWindow* weapons, AbilityDetailsWindow* abilities)
    {
        weaponDetails_ = weapons;
        abilityDetails_ = abilities;
    }

    // Shows the editor on the draft until OK or Cancel.
    void Edit(UnitDraft draft, const QString& caption, int iconIndex, const QString& troopWord);
    // The draft while the editor shows one.
    const UnitDraft* Draft() const { return draft_ ? &*draft_ : nullptr; }

    // Handlers.
    void onShown();
    void onNameEdited(const QString& text);
    void onSquadClicked();
    void onAddSquadClicked();
    void onEditSquadClicked();
    void onDeleteSquadClicked();
    void onOkClicked();
    void onCancelClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Race& race_;
    ArmyDocument& document_;
    // Shows the draft's squads, the one in the row given (or the nearest row) selected.
    void RefreshSquadGrid(int rowToSelect);
    int SelectedRow() const;
    bool RowHoldsSquad(int row) const;
    void ClearSquadLists();
    void FillSquadLists(int squadIndex);
    // Shows the squad editor on the draft, then what became of the unit's squads.
    void OpenSquadEditor(SquadDraft draft, const QString& caption);

    std::optional<UnitDraft> draft_;
    SquadEditor* squadEditor_ = nullptr;
    WeaponDetailsWindow* weaponDetails_ = nullptr;
    AbilityDetailsWindow* abilityDetails_ = nullptr;

    QLabel* unitNameCaption;
    QLineEdit* unitNameEdit;
    QLabel* troopIcon;
    QLabel* troopWordLabel;
    QLabel* unitTotalLabel;
    QLabel* pointsLeftLabel;
    QLabel* squadsCaption;
    UnitSquadsModel* squadsModel_;
    GridView* squadGrid;
    QPushButton* addSquadButton;
    QPushButton* editSquadButton;
    QPushButton* deleteSquadButton;
    QListWidget* standardWeaponsList;
    QListWidget* replaceWeaponsList;
    QListWidget* additionalWeaponsList;
    QListWidget* abilitiesList;
    UnitNoteBox* noteBox;
    QPushButton* okButton;
    QPushButton* cancelButton;
};

} // namespace evenmarch
