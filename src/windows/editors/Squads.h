#pragma once

#include <QDialog>

#include <cstdint>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace evenmarch {

class StringGrid;
class TForm2;
class TForm5;
class TForm8;
class TForm9;

// The squad editor: a squad's name and its model lines, their counts, points, characteristics,
// armour, weapons and abilities, with the four totals kept current by the squad points rule.
// It works on the squad under edit and the model list under edit, so Cancel needs no undo.
class TForm3 : public QDialog {
    Q_OBJECT

public:
    explicit TForm3(TForm2& unitEditor, QWidget* parent = nullptr);
    void SetAddModels(TForm5* addModels) { addModels_ = addModels; }
    void SetSpecificationWindows(TForm8* weapons, TForm9* abilities)
    {
        weaponSpecs_ = weapons;
        abilitySpecs_ = abilities;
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
    void FormActivate();
    void CoolStringGrid1Click();
    void CoolStringGrid1SelectCell(int column, int row);
    void CoolStringGrid1SetEditText(int column, int row, const QString& text);
    void CoolBtn1Click();
    void CoolBtn2Click();
    void CoolBtn3Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void ListBox2Click();
    void ListBox5Click();
    void ListBox3Click();
    void ListBox6Click();
    void ListBox4Click();
    void ListBox7Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();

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

    TForm2& unitEditor_;
    TForm5* addModels_ = nullptr;
    TForm8* weaponSpecs_ = nullptr;
    TForm9* abilitySpecs_ = nullptr;

    std::int32_t unitTotalWithoutSquad_ = 0;
    int filledRow_ = -1;    // the grid row the seven lists were last filled for
    int filledSlot_ = -1;   // the replace slot the alternatives were last offered for

    QComboBox* ComboBox1;
    QLabel* Image1;
    QLabel* Label4;
    StringGrid* CoolStringGrid1;
    QPushButton* CoolBtn1;
    QPushButton* CoolBtn2;
    QPushButton* CoolBtn3;
    QListWidget* ListBox1;
    QListWidget* ListBox2;
    QListWidget* ListBox3;
    QListWidget* ListBox4;
    QListWidget* ListBox5;
    QListWidget* ListBox6;
    QListWidget* ListBox7;
    QLabel* CoolLabel5;
    QLabel* CoolLabel6;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QLabel* Panel5;
    QLabel* Panel1;
    QLabel* Panel2;
    QLabel* Panel3;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
};

} // namespace evenmarch
