#pragma once

#include "model/ArmyRules.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace evenmarch {

class ArmyList;

// Asks for the game's points limit: a common size picked, any whole number typed, or no limit.
// OK sets it on the army list; a limit the list refuses keeps the dialog open after saying why.
class PointsLimitDialog : public QDialog {
    Q_OBJECT

public:
    explicit PointsLimitDialog(QWidget* parent = nullptr);

    // Shows the dialog on the list's limit until OK sets one or Cancel.
    void Edit(ArmyList& list);

    void onOkClicked();

private:
    ArmyList* list_ = nullptr;
    QComboBox* limitBox;
    QPushButton* okButton;
    QPushButton* cancelButton;
};

} // namespace evenmarch
