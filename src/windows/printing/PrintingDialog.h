#pragma once

#include "report/PrintSettings.h"

#include <QDialog>

#include <string>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace evenmarch {

class ArmyList;
class RadioGroup;
class MainWindow;
class Race;

// The Printing dialog: what to print (the army list or the selected unit), the order of the troop
// types, the template file (a shipped one, shown printing the current army, or another file), fast
// printing, the units in reserve and the reference sheet. It keeps its settings for the whole run.
class PrintingDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* kArmyListItem = "Print the Army List";
    static constexpr const char* kSelectedUnitItem = "Print the Selected Unit only";

    PrintingDialog(PrintSettings& settings, MainWindow& mainWindow, QWidget* parent = nullptr);

    // The selection group, rebuilt by each print command before the dialog is shown.
    RadioGroup* SelectionGroup() const { return selectionGroup; }
    // The troop type codes in the order shown.
    std::vector<std::string> PrintOrder() const;
    // Whether the army list is chosen rather than the selected unit.
    bool ArmyListChosen() const;
    // The choices as they stand, before OK keeps them.
    PrintSettings ChosenSettings() const;
    // What OK last kept.
    const PrintSettings& Settings() const { return settings_; }
    // The army the shipped templates' pictures show; none until set.
    void SetArmy(const Race& race, const ArmyList& list);

    // Handlers.
    void onShown();
    void onSelectionClicked();
    void onMoveUpClicked();
    void onMoveDownClicked();
    void onBrowseTemplateClicked();
    void onOkClicked();
    void onShippedTemplateClicked(int index);
    void onPreviewClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    PrintSettings& settings_;
    void EnablePrintOrder(bool enabled);
    // In PrintingDialogTemplates.cpp.
    void CreateShippedTemplateButtons(QBoxLayout* into);
    void ShowTemplatePictures();
    void AddPrintReserveChoice(QBoxLayout& layout);

    MainWindow& mainWindow_;
    RadioGroup* selectionGroup;
    QListWidget* printOrderList;
    QPushButton* moveUpButton;
    QPushButton* moveDownButton;
    QLineEdit* templateFileEdit;
    QPushButton* browseTemplateButton;
    QCheckBox* fastPrintingCheckBox;
    QCheckBox* referenceSheetCheckBox;
    std::vector<QPushButton*> shippedTemplateButtons;
    const Race* race_ = nullptr;
    const ArmyList* list_ = nullptr;
    QCheckBox* printReserveCheckBox = nullptr;
    QPushButton* okButton;
    QPushButton* previewButton;
    QPushButton* cancelButton;
};

} // namespace evenmarch
