#pragma once

#include <QHash>
#include <QIconEngine>
#include <QSize>
#include <memory>
#include <optional>

class QSvgRenderer;

// An icon drawn from an SVG file only when it is first painted. Making the
// icon reads nothing, so a window can set up all of its commands' pictures
// at no cost and pays only for those it shows (a menu's, when it opens).
// Every size, mode and state is drawn once and kept; the disabled and
// selected looks come from the style, as for any other icon.
class SvgIconEngine : public QIconEngine
{
public:
    explicit SvgIconEngine(const QString &path);

    // The icon of the SVG file at path (a resource or a file).
    static QIcon icon(const QString &path);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    QSvgRenderer *renderer();
    QPixmap draw(const QSize &size, QIcon::Mode mode);

    QString m_path;
    std::optional<bool> m_exists;
    std::shared_ptr<QSvgRenderer> m_renderer;
    QHash<quint64, QPixmap> m_drawn;
};
