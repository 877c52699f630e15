/*
 * Gives the printing dialog one button for each shipped template, shows on it a small picture of
 * the current army printed with that template, and turns a click into that template's file path. A
 * button's position in shippedTemplateButtons is also its position in kShippedTemplates, so the
 * index alone leads to the right file and picture. The buttons have to be created before pictures
 * can be shown on them; the army may be set or replaced at another time, since it is read when the
 * pictures are drawn.
 */
#include "PrintingDialog.h"

#include "model/ArmyList.h"
#include "model/Race.h"
#include "platform/DataFiles.h"
#include "platform/TemplatePicture.h"
#include "platform/TextConversion.h"
#include "report/PrintRun.h"
#include "report/ShippedTemplates.h"
#include "report/TemplateFile.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace evenmarch {

namespace {

constexpr int kPictureWidth = 96;

std::string ShippedFile(std::size_t index)
{
    return ShippedTemplateFile(QCoreApplication::applicationDirPath(), kShippedTemplates[index].name);
}

} // namespace

void PrintingDialog::SetArmy(const Race& race, const ArmyList& list)
{
    // Only the addresses are kept, so both objects must live as long as ShowTemplatePictures may
    // run.
    race_ = &race;
    list_ = &list;
}

void PrintingDialog::CreateShippedTemplateButtons(QBoxLayout* into)
{
    auto* row = new QHBoxLayout;
    for (std::size_t index = 0; index < kShippedTemplates.size(); ++index) {
        const QByteArray name = QByteArray("shippedTemplateButton_") + kShippedTemplates[index].name;
        auto* button = new QPushButton(QString::fromLatin1(kShippedTemplates[index].title), this);
        button->setObjectName(QString::fromLatin1(name));
        // The box has A4's proportions, 210 by 297. Multiplying first matters in integers: 96 *
        // 297 / 210 gives 135, whereas 297 / 210 alone would be cut to 1.
        button->setIconSize(QSize(kPictureWidth, kPictureWidth * 297 / 210));
        connect(
            button, &QPushButton::clicked, this, [this, index] { onShippedTemplateClicked(static_cast<int>(index)); });
        shippedTemplateButtons.push_back(button);
        row->addWidget(button);
    }
    row->addStretch();
    into->addLayout(row);
}

void PrintingDialog::ShowTemplatePictures()
{
    // The pictures show the army as it stands each time the dialog opens; an empty army, or one not
    // given, leaves the buttons their names alone.
    const bool army = race_ && list_ && !list_->Empty();
    const std::vector<std::string> order = settings_.order.empty() ? DefaultPrintOrder() : settings_.order;
    for (std::size_t index = 0; index < shippedTemplateButtons.size(); ++index) {
        TemplateModel model;
        // Without an army no file is read. A template that fails either test gets an empty icon,
        // which also clears a picture left from an earlier opening.
        const bool read = army && ReadTemplate(ShippedFile(index), model) && BodyFitsOnPage(model);
        shippedTemplateButtons[index]->setIcon(read ? QIcon(QPixmap::fromImage(TemplatePicture(*race_, list_->Units(),
                                                   list_->Limit(), order, model, kPictureWidth)))
                                                    : QIcon());
    }
}

void PrintingDialog::onShippedTemplateClicked(int index)
{
    templateFileEdit->setText(ToQt(ShippedFile(static_cast<std::size_t>(index))));
    okButton->setEnabled(true);
    previewButton->setEnabled(true);
}

} // namespace evenmarch
