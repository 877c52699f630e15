#pragma once

#include "EditorsFixture.h"
#include "windows/printing/BandArea.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>
#include <string>
#include <vector>

namespace evenmarch {

// The report generator opened from the main window, driven by the mouse and the keys on its bands,
// with the template document it designs.
class ReportDesignerTest : public EditorsTest {
protected:
    // Runs the action in the report generator, then closes it as a person would.
    void InDesigner(std::function<void(ReportDesigner&)> action)
    {
        modals.Expect<ReportDesigner>("ReportDesigner", [=](ReportDesigner& designer) {
            action(designer);
            Click(designer, "closeButton");
        });
        Find<QAction>(windows.mainWindow, "reportDesignerAction")->trigger();
    }

    static BandArea* Area(ReportDesigner& designer, Band band) { return designer.BandAreaFor(band); }

    void Press(ReportDesigner& designer, Band band, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(Area(designer, band), button, {}, at);
        held_ = button;
    }
    // The pointer moves over a band, with the button held since the last press, if any.
    void MoveTo(ReportDesigner& designer, Band band, QPoint at)
    {
        BandArea* area = Area(designer, band);
        QMouseEvent move(QEvent::MouseMove, at, area->mapToGlobal(at), Qt::NoButton, held_, Qt::NoModifier);
        QApplication::sendEvent(area, &move);
    }
    void Release(ReportDesigner& designer, Band band, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(Area(designer, band), button, {}, at);
        held_ = Qt::NoButton;
    }
    void Drag(ReportDesigner& designer, Band band, QPoint from, QPoint to)
    {
        MoveTo(designer, band, from);
        Press(designer, band, from);
        MoveTo(designer, band, to);
        Release(designer, band, to);
    }

    // Makes a label where the left button is released: with the Textbox tool, or a pending
    // variable. The properties dialog that follows is confirmed with OK unless told otherwise.
    void MakeLabel(
        ReportDesigner& designer, Band band, QPoint at, std::function<void(LabelPropertiesDialog&)> properties = {})
    {
        modals.Expect<LabelPropertiesDialog>("LabelPropertiesDialog", [properties](LabelPropertiesDialog& dialog) {
            if (properties)
                properties(dialog);
            if (dialog.isVisible())
                Click(dialog, "okButton");
        });
        Press(designer, band, at);
        Release(designer, band, at);
    }

    static void UseTextbox(ReportDesigner& designer) { Find<QToolButton>(designer, "textboxToolButton")->click(); }
    static void ChooseVariable(ReportDesigner& designer, const char* code) { Find<QAction>(designer, code)->trigger(); }
    static void Command(ReportDesigner& designer, const char* item) { Find<QAction>(designer, item)->trigger(); }
    TemplateDocument& Document() { return windows.templateDocument; }
    const std::vector<TemplateLabel>& Labels(Band band) { return Document().Labels(band); }
    // Changes a label or the defaults of new labels as the properties dialog would.
    void Relabel(Band band, std::size_t index, const std::function<void(TemplateLabel&)>& change)
    {
        TemplateLabel label = Labels(band).at(index);
        change(label);
        Document().ChangeLabelProperties(band, index, label);
    }
    void SetDefaults(const std::function<void(TemplateLabel&)>& change)
    {
        TemplateLabel defaults = Document().LabelDefaults();
        change(defaults);
        Document().SetLabelDefaults(defaults);
    }
    static QString Title(const std::string& file)
    {
        return QStringLiteral("Report Generator <") + QString::fromStdString(file) + QStringLiteral(">[*]");
    }

    QTemporaryDir folder;
    Qt::MouseButtons held_ = Qt::NoButton;
};

} // namespace evenmarch
