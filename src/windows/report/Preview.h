#pragma once

#include <QDialog>

class QPushButton;
class QScrollArea;

namespace evenmarch {

class Surface;
class TForm1;

// The print preview: the first page the template in memory prints for the army list, drawn by the
// print engine in preview mode at every repaint.
class TForm12 : public QDialog {
    Q_OBJECT

public:
    explicit TForm12(TForm1& mainWindow, QWidget* parent = nullptr);

    // Lays the first page out on a surface, as every repaint of the page does.
    void RenderPage(Surface& surface) const;

    QScrollArea* ScrollBox() const { return ScrollBox1; }
    QWidget* PaintBox() const { return PaintBox1; }

    void FormActivate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TForm1& mainWindow_;
    QScrollArea* ScrollBox1;
    QWidget* PaintBox1;
    QPushButton* BitBtn1;
};

} // namespace evenmarch
