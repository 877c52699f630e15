#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;

namespace evenmarch {

class TForm3;

// The add-models dialog: one catalogue entry of the current troop type and a number of its models,
// within the entry's limits and the models the squad already holds, added as one line or as one
// line per model.
class TForm5 : public QDialog {
    Q_OBJECT

public:
    explicit TForm5(TForm3& squadEditor, QWidget* parent = nullptr);

    // The most models one line can hold: a line keeps its count in one byte.
    static constexpr int kMostModelsPerLine = 255;

    // Handlers.
    void FormActivate();
    void CoolListBox1Click();
    void TrackBar1Change(int position);
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetLimits();

    TForm3& squadEditor_;
    int chosenEntry_ = 0;   // catalogue index, 0 for none

    QLabel* CoolLabel1;
    QListWidget* CoolListBox1;
    QSlider* TrackBar1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Panel1;
    QGroupBox* CoolCheckRadioGroup1;
    QRadioButton* sameCharacteristics_;
    QRadioButton* differentCharacteristics_;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
};

} // namespace evenmarch
