#include "platform/ExtensionIcons.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <memory>

namespace evenmarch {
namespace {

QImage Painted(const QIcon& icon, const QRect& place, qreal pixelRatio, QIcon::Mode mode, QIcon::State state)
{
    QImage image(QSize(48, 48) * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, place, Qt::AlignCenter, mode, state);
    return image;
}

// Read when first drawn, the extension buttons' pictures are the style's own at every size, mode,
// state and pixel ratio, and the application's style is wrapped once.
TEST(ExtensionIcons, ReadWhenDrawnTheyAreTheStylesOwn)
{
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QApplication::style()->name()));
    ASSERT_NE(plain, nullptr);
    ReadExtensionIconsWhenDrawn();
    QStyle* const wrapped = QApplication::style();
    ReadExtensionIconsWhenDrawn();
    EXPECT_EQ(QApplication::style(), wrapped);

    for (const QStyle::StandardPixmap which :
        {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon expected = plain->standardIcon(which);
        ASSERT_FALSE(expected.isNull());
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
                // A fresh icon for each question: the first question is the one that reads it.
                EXPECT_EQ(
                    wrapped->standardIcon(which).availableSizes(mode, state), expected.availableSizes(mode, state));
                EXPECT_FALSE(wrapped->standardIcon(which).isNull());
                // From two pixels: at one the picture shrinks to nothing, and nothing is drawn.
                for (int side = 2; side <= 40; side += 3) {
                    const QSize size(side, side + 1);
                    EXPECT_EQ(wrapped->standardIcon(which).actualSize(size, mode, state),
                        expected.actualSize(size, mode, state))
                        << side;
                    for (const qreal ratio : {1.0, 1.5, 2.0}) {
                        const QPixmap shown = wrapped->standardIcon(which).pixmap(size, ratio, mode, state);
                        const QPixmap own = expected.pixmap(size, ratio, mode, state);
                        EXPECT_EQ(shown.devicePixelRatio(), own.devicePixelRatio()) << side << " " << ratio;
                        EXPECT_EQ(shown.toImage(), own.toImage()) << side << " " << ratio;
                    }
                    for (const qreal ratio : {1.0, 2.0}) {
                        const QRect place(3, 5, side, side + 4);
                        EXPECT_EQ(Painted(wrapped->standardIcon(which), place, ratio, mode, state),
                            Painted(expected, place, ratio, mode, state))
                            << side << " " << ratio;
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace evenmarch
