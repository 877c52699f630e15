#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QSlider;

namespace evenmarch {

class SquadDraft;

// The add-models dialog: one catalogue entry of the squad's troop type and a number of its models,
// within the entry's limits and the models the squad already holds, added as one line or as one
// line per model. Typing into the filter box above the entries narrows them to those whose names
// hold what is typed; Down goes on into them, Enter picks one.
class AddModelsDialog : public QDialog {
    Q_OBJECT

public:
    explicit AddModelsDialog(QWidget* parent = nullptr);

    // Shows the dialog on the squad; true when models were chosen and OK clicked.
    bool Choose(SquadDraft& squad);

    // Handlers.
    void onShown();
    void onEntrySelected();
    void onFilterChanged(const QString& text);
    void onCountChanged(int position);
    void onOkClicked();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetLimits();
    // The count bar as it starts, with no entry chosen.
    void ForgetChoice();
    QListWidgetItem* FirstShownEntry() const;
    // Picks the current entry, or the first one shown when the current one is not; then the
    // number of models is next. Nothing when no entry is shown.
    void PickShownEntry();

    SquadDraft* squad_ = nullptr;
    int chosenEntry_ = 0; // catalogue index, 0 for none

    QLabel* entriesCaption;
    QLineEdit* entryFilterEdit;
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
