#pragma once

#include "model/ArmyRules.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace evenmarch {

class ArmyDocument;

// Asks for the game's points limit: a common size picked, any whole number typed, or no limit.
// OK sets it on the army document, one step; a limit it refuses keeps the dialog open after saying
// why.
class PointsLimitDialog : public QDialog {
    Q_OBJECT

public:
    explicit PointsLimitDialog(QWidget* parent = nullptr);

    // Shows the dialog on the list's limit until OK sets one or Cancel.
    void Edit(ArmyDocument& document);

    void onOkClicked();

private:
    ArmyDocument* document_ = nullptr;
    QComboBox* limitBox;
    QPushButton* okButton;
    QPushButton* cancelButton;
};

} // namespace evenmarch
