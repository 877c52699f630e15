#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace evenmarch {

class RadioGroup;
class TForm1;

// The Printing dialog: what to print (the army list or the selected unit), the order of the troop
// types, the template file and fast printing. It keeps its settings for the whole run.
class TForm6 : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* kArmyListItem = "Print the Army List";
    static constexpr const char* kSelectedUnitItem = "Print the Selected Unit only";

    explicit TForm6(TForm1& mainWindow, QWidget* parent = nullptr);

    // The selection group, rebuilt by each print command before the dialog is shown.
    RadioGroup* SelectionGroup() const { return CoolCheckRadioGroup1; }
    // The troop type codes in the chosen print order.
    std::vector<std::string> PrintOrder() const;

    // Handlers.
    void FormActivate();
    void CoolCheckRadioGroup1Click();
    void UpButtonClick();
    void DownButtonClick();
    void BitBtn3Click();
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void EnableOrder(bool enabled);

    TForm1& mainWindow_;
    RadioGroup* CoolCheckRadioGroup1;
    QListWidget* ListBox1;
    QPushButton* UpButton;
    QPushButton* DownButton;
    QLineEdit* Edit1;
    QPushButton* BitBtn3;
    QCheckBox* CoolCheckRadioBox1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
};

} // namespace evenmarch
