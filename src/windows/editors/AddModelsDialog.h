#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;

namespace evenmarch {

class SquadEditor;

// The add-models dialog: one catalogue entry of the current troop type and a number of its models,
// within the entry's limits and the models the squad already holds, added as one line or as one
// line per model.
class AddModelsDialog : public QDialog {
    Q_OBJECT

public:
    explicit AddModelsDialog(SquadEditor& squadEditor, QWidget* parent = nullptr);

    // The most models one line can hold: a line keeps its count in one byte.
    static constexpr int kMostModelsPerLine = 255;

    // Handlers.
    void onShown();
    void onEntrySelected();
    void onCountChanged(int position);
    void onOkClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetLimits();

    SquadEditor& squadEditor_;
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
