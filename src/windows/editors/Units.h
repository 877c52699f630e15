#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace evenmarch {

class StringGrid;
class TForm1;
class TForm3;
class TForm8;
class TForm9;

// The unit editor: a unit's name and its ordered squads, composed on a working copy of the unit
// (a fresh one, or a deep copy of the stored unit), so Cancel needs no undo.
class TForm2 : public QDialog {
    Q_OBJECT

public:
    explicit TForm2(TForm1& mainWindow, QWidget* parent = nullptr);
    void SetSquadEditor(TForm3* squadEditor) { squadEditor_ = squadEditor; }
    void SetSpecificationWindows(TForm8* weapons, TForm9* abilities)
    {
        weaponSpecs_ = weapons;
        abilitySpecs_ = abilities;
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
    void FormActivate();
    void CoolEdit1Change(const QString& text);
    void CoolStringGrid1Click();
    void CoolBtn1Click();
    void CoolBtn3Click();
    void CoolBtn2Click();
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ClearSquadLists();
    void FillSquadLists(int squadIndex);
    void OpenSquadEditor(const QString& caption);

    TForm1& mainWindow_;
    TForm3* squadEditor_ = nullptr;
    TForm8* weaponSpecs_ = nullptr;
    TForm9* abilitySpecs_ = nullptr;

    QLabel* CoolLabel1;
    QLineEdit* CoolEdit1;
    QLabel* Image1;
    QLabel* Label1;
    QLabel* Panel1;
    QLabel* CoolLabel2;
    StringGrid* CoolStringGrid1;
    QPushButton* CoolBtn1;
    QPushButton* CoolBtn3;
    QPushButton* CoolBtn2;
    QListWidget* ListBox1;
    QListWidget* ListBox2;
    QListWidget* ListBox3;
    QListWidget* ListBox4;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
};

} // namespace evenmarch
