#pragma once

#include <QLabel>

class QPainter;

namespace kolvanti {

// The caption of a field. Its text stays the caption as the page describes it
// ("Lävistäjä &d₂:"), so the mnemonic and its buddy work as in any label; it
// draws subscript digits as real subscripts of a readable size, and the
// mnemonic's underline apart from the letter, so that "i" never reads as "j".
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    explicit CaptionLabel(const QString& caption, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The caption as rich text: subscript digits in <sub>, no mnemonic mark.
    static QString RichText(const QString& caption);
    // How wide the caption is drawn in `font`, without the label's margins.
    static int CaptionWidth(const QString& caption, const QFont& font);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintPlain();  // a caption without subscripts, drawn without a text document
    void drawMnemonic(QPainter& p, const QColor& colour, qreal left, qreal right, qreal baseline) const;
    bool drawsItself() const;
    QSize drawnSize() const;

    mutable QString measuredText_;
    mutable QFont measuredFont_;
    mutable QSize measured_;
};

}  // namespace kolvanti
