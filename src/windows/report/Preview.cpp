/*
 * Shows the report as a page in a modal dialog. Opening the dialog runs FormActivate, which sets
 * the title and scrolls to the top; each repaint of the page widget calls RenderPage, which builds
 * a new PrintEngine from the current ComVars and draws through a QtSurface. No rendered page is
 * kept between paints.
 */
#include "Preview.h"

#include "model/ComVars.h"
#include "platform/QtSurface.h"
#include "platform/TextConversion.h"
#include "report/PrintEngine.h"
#include "windows/WindowLook.h"
#include "windows/main/Main.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace evenmarch {

namespace {

// The page: one page frame wide, with room below the frame for the credit line.
class PagePaintBox : public QWidget {
public:
    PagePaintBox(const TForm12& preview, QWidget* parent)
        : QWidget(parent)
        , preview_(preview)
    {
        setObjectName(QStringLiteral("PaintBox1"));
        setFixedSize(680, 1000);
        // Qt fills the widget with white before paintEvent, so the page is blank paper even when
        // RenderPage draws nothing.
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
    const TForm12& preview_;
};

} // namespace

TForm12::TForm12(TForm1& mainWindow, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("Form12"));
    setModal(true);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setBackgroundRole(QPalette::Base);
    ScrollBox1->setFixedSize(701, 737);
    // The page only stores the reference here and uses it later, when it is painted.
    PaintBox1 = new PagePaintBox(*this, ScrollBox1);
    ScrollBox1->setWidget(PaintBox1);
    BitBtn1 = MakeButton(this, "BitBtn1", QStringLiteral("OK"));
    BitBtn1->setDefault(true);

    auto* side = new QVBoxLayout;
    side->addStretch();
    side->addWidget(BitBtn1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(ScrollBox1);
    layout->addLayout(side);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TForm12::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TForm12::FormActivate()
{
    setWindowTitle(QStringLiteral("Preview <") + ToQt(comVars().TemplateFileName) + QStringLiteral(">"));
    // A dialog shown again would otherwise keep its last scroll position.
    ScrollBox1->verticalScrollBar()->setValue(0);
}

void TForm12::RenderPage(Surface& surface) const
{
    const ComVars& vars = comVars();
    if (vars.Units.empty())
        return;
    PrintEngine engine(vars, vars.Template, surface, PrintEngine::kPreviewZoom, vars.FastPrinting,
        FromQt(mainWindow_.ArmyTotalText()));
    for (const UnitRec& unit : vars.Units) {
        // With page breaks on, the loop ends at the first unit for which the engine has no start
        // pending. With them off, all units are rendered onto the same surface.
        if (!engine.StartPending() && vars.Template.PageBreakOn)
            break;
        engine.RenderUnit(unit);
    }
    // Runs after an early break too, so the page is ended either way.
    engine.EndPage();
}

} // namespace evenmarch
