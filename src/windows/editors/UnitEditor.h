#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace evenmarch {

class AbilityDetailsWindow;
class SquadEditor;
class StringGrid;
class TForm1;
class WeaponDetailsWindow;

// The unit editor: a unit's name and its ordered squads, composed on a working copy of the unit
// (a fresh one, or a deep copy of the stored unit), so Cancel needs no undo.
class UnitEditor : public QDialog {
    Q_OBJECT

public:
    explicit UnitEditor(TForm1& mainWindow, QWidget* parent = nullptr);
    void SetSquadEditor(SquadEditor* squadEditor) { squadEditor_ = squadEditor; }
    void SetDetailsWindows(WeaponDetailsWindow* weapons, AbilityDetailsWindow* abilities)
    {
        weaponDetails_ = weapons;
        abilityDetails_ = abilities;
    }

    // Prepared by the main window before showing.
    void Reset();
    void PrepareOpening(const QString& caption, int iconIndex, const QString& troopWord);

    // Offered to the squad editor.
    void RefreshSquadGrid();
    void RemoveSelectedSquad();
    int SelectedRow() const;
    bool RowHoldsSquad(int row) const;
    QString UnitTotalText() const;
    void SetUnitTotalText(const QString& text);
    // The Add row appended for a new squad is dropped again when that squad is cancelled.
    void DropUnplacedRow();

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
    void ClearSquadLists();
    void FillSquadLists(int squadIndex);
    void OpenSquadEditor(const QString& caption);

    TForm1& mainWindow_;
    SquadEditor* squadEditor_ = nullptr;
    WeaponDetailsWindow* weaponDetails_ = nullptr;
    AbilityDetailsWindow* abilityDetails_ = nullptr;

    QLabel* unitNameCaption;
    QLineEdit* unitNameEdit;
    QLabel* troopIcon;
    QLabel* troopWordLabel;
    QLabel* unitTotalLabel;
    QLabel* squadsCaption;
    StringGrid* squadGrid;
    QPushButton* addSquadButton;
    QPushButton* editSquadButton;
    QPushButton* deleteSquadButton;
    QListWidget* standardWeaponsList;
    QListWidget* replaceWeaponsList;
    QListWidget* additionalWeaponsList;
    QListWidget* abilitiesList;
    QPushButton* okButton;
    QPushButton* cancelButton;
};

} // namespace evenmarch
