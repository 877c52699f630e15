#pragma once

#include "report/PrintSettings.h"

#include <QDialog>

class QPushButton;
class QScrollArea;

namespace evenmarch {

class Race;

class ArmyList;
class Surface;
class TemplateDocument;

// The print preview: the first page the template being designed prints for the army list, drawn by
// the print engine in preview mode at every repaint.
class PrintPreview : public QDialog {
    Q_OBJECT

public:
    PrintPreview(const Race& race, const PrintSettings& printSettings, const TemplateDocument& document,
        const ArmyList& list, QWidget* parent = nullptr);

    // Lays the first page out on a surface, as every repaint of the page does.
    void RenderPage(Surface& surface) const;

    QScrollArea* PageScrollArea() const { return pageScrollArea; }
    QWidget* PageView() const { return pageView; }

    void onShown();

protected:
    void showEvent(QShowEvent* event) override;

private:
    const Race& race_;
    const PrintSettings& printSettings_;
    const TemplateDocument& document_;
    const ArmyList& list_;
    QScrollArea* pageScrollArea;
    QWidget* pageView;
    QPushButton* okButton;
};

} // namespace evenmarch
