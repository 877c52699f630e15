#pragma once

#include "model/Template.h"

#include <QWidget>

#include <vector>

namespace evenmarch {

class ReportDesigner;

// One band's drawing area in the report generator: it paints the band's labels, the grid and the
// selection handles, and hands every mouse press, move and release, and every key, to the window.
class BandArea : public QWidget {
public:
    BandArea(Band band, ReportDesigner& designer, QWidget* parent);

    Band WhichBand() const { return band_; }

    // Grid line positions: 19, then the running sums of 18.9 rounded halves to even, below limit.
    static std::vector<int> GridPositions(int limit);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Band band_;
    ReportDesigner& designer_;
};

// Draws a label as the designer shows it on an area of the given size: frame, fill and text clipped
// to the box inside the frame.
void PaintDesignerLabel(QPainter& painter, const TemplateLabel& label, const QSize& area);

} // namespace evenmarch
