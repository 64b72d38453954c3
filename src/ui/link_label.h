#pragma once

#include <QColor>
#include <QLabel>
#include <QUrl>

namespace kolvanti {

// A label acting as a link: dark blue at first, red while the mouse moves over
// it; its owner turns it blue again when the mouse moves elsewhere.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    static inline const QColor kOpening{0, 0, 192};
    static inline const QColor kHover{255, 0, 0};
    static inline const QColor kIdle{0, 0, 255};

    LinkLabel(const QString& text, QUrl target, QWidget* parent = nullptr);

    QColor color() const { return color_; }  // as named above, whatever the theme
    void setColor(const QColor& color);
    QColor shownColor() const;  // lightened or darkened against the background until readable
    QUrl target() const { return target_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QUrl target_;
    QColor color_;
};

}  // namespace kolvanti
