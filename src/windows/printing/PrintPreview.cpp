#include "PrintPreview.h"

#include "document/TemplateDocument.h"
#include "model/ArmyList.h"
#include "model/Race.h"
#include "platform/QtSurface.h"
#include "platform/TextConversion.h"
#include "platform/WindowPlacement.h"
#include "report/PrintEngine.h"
#include "windows/WindowLook.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace evenmarch {

namespace {

// The page: one page frame wide, with room below the frame for the credit line.
class PreviewPage : public QWidget {
public:
    PreviewPage(const PrintPreview& preview, QWidget* parent)
        : QWidget(parent)
        , preview_(preview)
    {
        setObjectName(QStringLiteral("pageView"));
        setFixedSize(680, 1000);
        setAutoFillBackground(true);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QtSurface surface(painter, nullptr);
        preview_.RenderPage(surface);
    }

private:
    const PrintPreview& preview_;
};

} // namespace

PrintPreview::PrintPreview(const Race& race, const PrintSettings& printSettings, const TemplateDocument& document,
    const ArmyList& list, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , race_(race)
    , printSettings_(printSettings)
    , document_(document)
    , list_(list)
{
    setObjectName(QStringLiteral("PrintPreview"));
    setModal(true);
    pageScrollArea = new QScrollArea(this);
    pageScrollArea->setObjectName(QStringLiteral("pageScrollArea"));
    pageScrollArea->setBackgroundRole(QPalette::Base);
    // The page view's default size, which grows with the window.
    pageScrollArea->setMinimumSize(701, 737);
    pageView = new PreviewPage(*this, pageScrollArea);
    pageScrollArea->setWidget(pageView);
    okButton = MakeButton(this, "okButton", QStringLiteral("OK"));
    okButton->setDefault(true);

    auto* side = new QVBoxLayout;
    side->addStretch();
    side->addWidget(okButton);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(pageScrollArea, 1);
    layout->addLayout(side);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    new WindowPlacement(*this); // owned by the window
}

void PrintPreview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    onShown();
}

void PrintPreview::onShown()
{
    // Named as the report generator names the template it designs.
    const QString file = document_.FileName().empty() ? QStringLiteral("No File") : ToQt(document_.FileName());
    setWindowTitle(QStringLiteral("Preview <") + file + QStringLiteral(">"));
    pageScrollArea->verticalScrollBar()->setValue(0);
}

void PrintPreview::RenderPage(Surface& surface) const
{
    if (list_.Empty())
        return;
    const TemplateModel& model = document_.Template();
    PrintEngine engine(race_, list_.Units(), model, surface, PrintEngine::kPreviewZoom, printSettings_.fastPrinting,
        std::to_string(list_.ArmyTotal()));
    engine.SetPointsLimit(list_.Limit());
    for (const UnitRec& unit : list_.Units()) {
        if (!engine.StartPending() && model.pageBreakOn)
            break;
        engine.RenderUnit(unit);
    }
    engine.EndPage();
}

} // namespace evenmarch
