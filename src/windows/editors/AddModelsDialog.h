#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;

namespace evenmarch {

class SquadDraft;

// The add-models dialog: one catalogue entry of the squad's troop type and a number of its models,
// within the entry's limits and the models the squad already holds, added as one line or as one
// line per model.
class AddModelsDialog : public QDialog {
    Q_OBJECT

public:
    explicit AddModelsDialog(QWidget* parent = nullptr);

    // Shows the dialog on the squad; true when models were chosen and OK clicked.
    bool Choose(SquadDraft& squad);

    // Handlers.
    void onShown();
    void onEntrySelected();
    void onCountChanged(int position);
    void onOkClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetLimits();

    SquadDraft* squad_ = nullptr;
    int chosenEntry_ = 0;   // catalogue index, 0 for none

    QLabel* entriesCaption;
    QListWidget* entryList;
    QSlider* countSlider;
    QLabel* minimumLabel;
    QLabel* maximumLabel;
    QLabel* countLabel;
    QGroupBox* linesGroup;
    QRadioButton* sameCharacteristicsButton;
    QRadioButton* differentCharacteristicsButton;
    QPushButton* okButton;
    QPushButton* cancelButton;
};

} // namespace evenmarch
