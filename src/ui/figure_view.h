#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "calculators/scene.h"

class QSvgRenderer;

namespace kolvanti {

// Shows one of the figure drawings (":/figures/<name>.svg") in the palette's
// text colour, scaled to the widget with its proportions kept; after a
// calculation, the figure drawn to scale from its numbers instead.
class FigureView : public QWidget {
    Q_OBJECT
public:
    explicit FigureView(const QString& name, QWidget* parent = nullptr);
    ~FigureView() override;

    const QString& name() const { return name_; }
    void setName(const QString& name);  // a page's mode may change its figure
    bool hasFigure() const;  // false for an unknown name: the view stays empty

    // A calculation's figure in place of the fixed one, until clearScene().
    void setScene(Scene scene);
    void clearScene();
    const std::optional<Scene>& scene() const { return scene_; }
    // The figure as shown, in print colours, into an SVG or PNG file.
    bool save(const QString& file) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The colour every figure is drawn in; replaced by the palette's text colour.
    static constexpr const char* kInkToken = "#010203";

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void reload();

    QString name_;
    void describe();

    std::shared_ptr<QSvgRenderer> renderer_;
    std::optional<Scene> scene_;  // shared by every view of the same drawing
};

}  // namespace kolvanti
