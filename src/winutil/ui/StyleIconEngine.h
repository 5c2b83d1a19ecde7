#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>
#include <memory>
#include <optional>

// A standard icon of a style, asked of the style only when it is first drawn
// or measured: until then making it costs nothing. Every question is then
// answered by the style's own icon, so it looks exactly as that one does.
// Copies share the icon once asked.
class StyleIconEngine : public QIconEngine
{
public:
    // The style is asked as QStyle::standardIcon() would be, with the
    // option's direction and the widget, if it is still there.
    StyleIconEngine(const QStyle *style, QStyle::StandardPixmap which, const QStyleOption *option,
        const QWidget *widget);

    static QIcon icon(const QStyle *style, QStyle::StandardPixmap which,
        const QStyleOption *option = nullptr, const QWidget *widget = nullptr);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(
        const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString iconName() override;
    bool isNull() override;
    QIconEngine *clone() const override;
    QString key() const override;

    // Whether the style has been asked yet.
    bool asked() const { return *m_icon != nullptr; }

private:
    const QIcon &styleIcon();

    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_which;
    std::optional<QStyleOption> m_option;
    QPointer<const QWidget> m_widget;
    std::shared_ptr<std::unique_ptr<QIcon>> m_icon;
};
