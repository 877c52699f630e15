/*
 * Draws two bar charts in a dock panel, the army by troop type and the units of one troop type.
 * Refresh asks for the troop type, gets the figures from PointsChartOf and hands them to DrawArmy
 * and DrawUnits. These turn them into bars, let DrawBars rebuild the chart and put the same
 * numbers into the accessible description. While the panel is hidden Refresh does nothing, so Show
 * calls it again after a change of visibility. The user's choice is read by ShowAsLastChosen and
 * written by onShowChosen.
 */
#include "PointsChartPanel.h"

#include "model/ArmyList.h"
#include "model/PointsChart.h"
#include "platform/TextConversion.h"
#include "platform/UserSettings.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <optional>
#include <utility>

namespace evenmarch {

namespace {

const char* const kShownKey = "View/PointsChart";
// Beyond this many, a troop type's last bar stands for the rest of its units.
constexpr std::size_t kMostUnitBars = 30;
constexpr int kSmallestChartWidth = 340;
constexpr int kSmallestChartHeight = 220;
// The army's seven bars need this to keep their names whole.
constexpr int kSmallestArmyChartHeight = 320;

// One bar before it is drawn: the name on the axis beside it and its length in points.
struct Bar {
    QString category;
    std::int64_t points;
};

// The parent owns the view and the view owns its chart, so the caller deletes neither.
QChartView* MakeChartView(QWidget* parent, const char* name, const QString& accessibleName)
{
    auto* view = new QChartView(new QChart, parent);
    view->setObjectName(QLatin1String(name));
    view->setAccessibleName(accessibleName);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(kSmallestChartWidth, kSmallestChartHeight);
    view->chart()->legend()->setAlignment(Qt::AlignBottom);
    view->chart()->layout()->setContentsMargins(0, 0, 0, 0);
    view->chart()->setBackgroundRoundness(0);
    return view;
}

// The chart's bars afresh, each with its number, and the limit as a line across them when given.
// The bars lie flat, the first at the top, so that names of any length read in full beside them.
void DrawBars(QChart& chart, const QString& title, const std::vector<Bar>& bars, std::optional<std::int64_t> limit)
{
    // removeAllSeries deletes the series, but removeAxis hands the axis back to the caller. The
    // loop therefore deletes each axis itself, or every redraw would leave the old ones behind.
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
    chart.setTitle(title);
    if (bars.empty())
        return;

    auto* points = new QBarSet(QStringLiteral("Points"));
    points->setLabelColor(chart.palette().color(QPalette::WindowText));
    QStringList categories;
    // Starting from the limit keeps its line within the axis even when every bar is shorter.
    std::int64_t highest = limit.value_or(0);
    // A horizontal bar series is drawn from the bottom up, so the bars are added last to first to
    // put the first one on top. Values and categories are added in the same pass, which keeps each
    // name beside its own bar.
    for (auto bar = bars.rbegin(); bar != bars.rend(); ++bar) {
        points->append(static_cast<qreal>(bar->points));
        categories << bar->category;
        highest = std::max(highest, bar->points);
    }
    auto* series = new QHorizontalBarSeries;
    series->append(points);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setLabelsPrecision(18); // whole numbers, never in exponent form
    // The series and each axis must be in the chart before attachAxis can join them.
    chart.addSeries(series);

    auto* categoryAxis = new QBarCategoryAxis;
    categoryAxis->append(categories);
    chart.addAxis(categoryAxis, Qt::AlignLeft);
    series->attachAxis(categoryAxis);
    auto* pointsAxis = new QValueAxis;
    // Room above the highest bar for its number.
    pointsAxis->setRange(0, std::max<qreal>(1, static_cast<qreal>(highest) * 1.15));
    // With a highest value of 2000 the range ends at 2300 before this call adjusts it to round
    // tick values. With nothing above 0 it ends at 1, so the axis always has some length.
    pointsAxis->applyNiceNumbers();
    pointsAxis->setLabelFormat(QStringLiteral("%d"));
    chart.addAxis(pointsAxis, Qt::AlignBottom);
    series->attachAxis(pointsAxis);

    if (limit) {
        auto* line = new QLineSeries;
        line->setObjectName(QStringLiteral("limitLine"));
        line->setName(QStringLiteral("Limit %1").arg(*limit));
        // Two points with the same x make an upright line: a limit of 1500 runs from (1500, 0) to
        // (1500, 1).
        line->append(static_cast<qreal>(*limit), 0);
        line->append(static_cast<qreal>(*limit), 1);
        chart.addSeries(line);
        // The line runs the chart's whole height, on an axis of its own that is not drawn.
        auto* acrossAxis = new QValueAxis;
        acrossAxis->setRange(0, 1);
        acrossAxis->setVisible(false);
        chart.addAxis(acrossAxis, Qt::AlignLeft);
        line->attachAxis(acrossAxis);
        // Sharing the bars' points axis puts the line on the same scale as their lengths.
        line->attachAxis(pointsAxis);
    }
    // Without a limit the bars are the only series and need no legend; with one, the legend gives
    // the limit's number.
    chart.legend()->setVisible(limit.has_value());
}

// "Army 1500, Headquarters 300": what the bars say, for a screen reader.
QString BarsText(const std::vector<Bar>& bars)
{
    QStringList parts;
    for (const Bar& bar : bars)
        parts << QStringLiteral("%1 %2").arg(bar.category).arg(bar.points);
    return parts.join(QStringLiteral(", "));
}

} // namespace

PointsChartPanel::PointsChartPanel(
    const ArmyList& list, QMainWindow& window, QMenu& viewMenu, std::function<std::string()> troopType)
    : QDockWidget(QStringLiteral("Points Chart"), &window)
    , list_(list)
    , window_(window)
    , troopType_(std::move(troopType))
{
    setObjectName(QStringLiteral("pointsChartPanel"));
    // The panel has no close button and cannot be dragged or floated; the menu action shows and
    // hides it.
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    setAccessibleName(QStringLiteral("Points chart"));
    setAccessibleDescription(QStringLiteral("Where the army's points go: the army, each troop type and the "
                                            "reserve, then each unit of the troop type worked on."));
    auto* charts = new QWidget(this);
    auto* layout = new QVBoxLayout(charts);
    armyChartView = MakeChartView(charts, "armyChartView", QStringLiteral("Points per troop type"));
    // Has to follow MakeChartView, which sets the smaller height that both charts start with.
    armyChartView->setMinimumHeight(kSmallestArmyChartHeight);
    unitsChartView = MakeChartView(charts, "unitsChartView", QStringLiteral("Points per unit"));
    layout->addWidget(armyChartView);
    layout->addWidget(unitsChartView);
    setWidget(charts);
    window.addDockWidget(Qt::RightDockWidgetArea, this);

    pointsChartAction = viewMenu.addAction(QStringLiteral("&Points Chart"));
    pointsChartAction->setObjectName(QStringLiteral("pointsChartAction"));
    pointsChartAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+B")));
    pointsChartAction->setCheckable(true);
    // Hidden from the start, so the Refresh at the end draws nothing yet; ShowAsLastChosen decides
    // later.
    hide();
    // triggered is not emitted by setChecked, so restoring the tick in ShowAsLastChosen does not
    // write the setting back.
    connect(pointsChartAction, &QAction::triggered, this, &PointsChartPanel::onShowChosen);

    list_.AddObserver(*this);
    Refresh();
}

void PointsChartPanel::ShowAsLastChosen()
{
    const auto settings = UserSettings::Read();
    // Settings that cannot be read and a choice never made both leave the panel hidden.
    const bool shown = settings && settings->value(QLatin1String(kShownKey), false).toBool();
    pointsChartAction->setChecked(shown);
    Show(shown);
}

PointsChartPanel::~PointsChartPanel()
{
    // The list must still exist when the panel is destroyed.
    list_.RemoveObserver(*this);
}

void PointsChartPanel::Show(bool shown)
{
    // isHidden tells whether the panel itself was hidden. isVisible would also be false while the
    // main window is not yet on screen, and a panel already set to show would look hidden.
    if (shown == !isHidden())
        return;
    // The main window keeps its designed size as its least, so the panel makes room for itself
    // rather than squeezing the troop lists, and gives it back when it hides.
    if (shown)
        sizeWithoutPanel_ = window_.size();
    // The old size is recorded above this line, and the least size is asked for below it, once the
    // panel counts in the layout.
    setVisible(shown);
    if (shown)
        window_.resize(window_.size().expandedTo(window_.minimumSizeHint()));
    else if (sizeWithoutPanel_.isValid())
        window_.resize(sizeWithoutPanel_);
    // Comes after setVisible, as Refresh returns at once for a hidden panel. Showing the panel
    // thus catches up on the changes made meanwhile.
    Refresh();
}

void PointsChartPanel::onShowChosen(bool shown)
{
    Show(shown);
    UserSettings::Change([shown](QSettings& settings) { settings.setValue(QLatin1String(kShownKey), shown); });
}

void PointsChartPanel::Refresh()
{
    if (isHidden())
        return;
    const std::string troopType = troopType_();
    // Both charts are drawn from this one set of figures, so they describe the same state of the
    // list.
    const PointsChartFigures figures = PointsChartOf(list_, troopType, kMostUnitBars);
    DrawArmy(figures);
    DrawUnits(figures, troopType);
}

void PointsChartPanel::DrawArmy(const PointsChartFigures& figures)
{
    std::vector<Bar> bars{{QStringLiteral("Army"), figures.army}};
    // The figures are matched to the troop types by index, so figures.troopTypes must keep the
    // order of kTroopTypes.
    for (std::size_t i = 0; i < kTroopTypes.size(); ++i)
        bars.push_back({QString::fromLatin1(kTroopTypes[i].plural), figures.troopTypes[i]});
    bars.push_back({QStringLiteral("In reserve"), figures.reserve});
    std::optional<std::int64_t> limit;
    if (figures.limit)
        limit = *figures.limit;
    DrawBars(*armyChartView->chart(), QStringLiteral("Points per troop type"), bars, limit);
    QString described = QStringLiteral("Bars of the army's points, each troop type's and the reserve's: ")
        + BarsText(bars) + QLatin1Char('.');
    if (limit)
        described += QStringLiteral(" The points limit, %1, is a line across them.").arg(*limit);
    armyChartView->setAccessibleDescription(described);
}

void PointsChartPanel::DrawUnits(const PointsChartFigures& figures, const std::string& troopType)
{
    const TroopTypeInfo* type = FindTroopType(troopType);
    std::vector<Bar> bars;
    for (const UnitBar& unit : figures.units) {
        // A count in others marks the bar that stands for the remaining units: 12 gives "12 more
        // units", and the unit's name is not used.
        QString category = unit.others > 0 ? QStringLiteral("%1 more units").arg(unit.others) : ToQt(unit.name);
        if (unit.inReserve)
            category += QStringLiteral(" (reserve)");
        bars.push_back({category, unit.points});
    }
    const QString title = type ? QStringLiteral("Points per unit: %1").arg(QString::fromLatin1(type->plural))
                               : QStringLiteral("Points per unit: choose a troop type's list");
    DrawBars(*unitsChartView->chart(), title, bars, std::nullopt);
    // With no known troop type there is nothing to name, so the title, which asks for a choice,
    // also serves the screen reader.
    if (!type)
        unitsChartView->setAccessibleDescription(title + QLatin1Char('.'));
    else
        unitsChartView->setAccessibleDescription(QStringLiteral("Bars of the points of each unit of the %1: %2.")
                                                     .arg(QString::fromLatin1(type->plural), BarsText(bars)));
}

} // namespace evenmarch
