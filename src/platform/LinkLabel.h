#pragma once

#include <QLabel>

namespace evenmarch {

// A label shown as a link (underlined, hand cursor) that reports a click, or Enter or Space while
// it has the focus, so it is reachable from the keyboard too.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace evenmarch
