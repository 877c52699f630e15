#include "ExtensionIcons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

#include <functional>
#include <utility>

namespace evenmarch {

namespace {

// An icon whose pictures are read on the first question about them; every answer is the read
// icon's own. The sizes an engine is asked about are in device pixels.
class IconReadWhenDrawn : public QIconEngine {
public:
    explicit IconReadWhenDrawn(std::function<QIcon()> read)
        : read_(std::move(read))
    {
    }

    // The picture fills the rectangle, which the icon has fitted to it.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }
    // What the icon gives for a size is as large as it is for that size.
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Read().pixmap(size, 1.0, mode, state).size();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Read().pixmap(size, 1.0, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Read().availableSizes(mode, state);
    }
    bool isNull() override { return Read().isNull(); }
    QIconEngine* clone() const override { return new IconReadWhenDrawn(*this); }

private:
    const QIcon& Read()
    {
        if (read_)
            icon_ = std::exchange(read_, nullptr)();
        return icon_;
    }

    std::function<QIcon()> read_;
    QIcon icon_;
};

class ExtensionIconsReadWhenDrawn : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        // An option lives only for the call; an icon asked for with one is read at once.
        if ((which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton) || option)
            return QProxyStyle::standardIcon(which, option, widget);
        const QPointer<QStyle> base = baseStyle();
        const QPointer<QWidget> asker = const_cast<QWidget*>(widget); // only to be handed back
        return QIcon(new IconReadWhenDrawn([base, asker, which] {
            return (base ? base.data() : QApplication::style())->standardIcon(which, nullptr, asker.data());
        }));
    }
};

} // namespace

void ReadExtensionIconsWhenDrawn()
{
    if (dynamic_cast<ExtensionIconsReadWhenDrawn*>(QApplication::style()))
        return;
    if (QStyle* base = QStyleFactory::create(QApplication::style()->name()))
        QApplication::setStyle(new ExtensionIconsReadWhenDrawn(base));
}

} // namespace evenmarch
