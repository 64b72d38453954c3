#pragma once

#include <QHash>
#include <QList>
#include <QStringList>
#include <QWidget>

namespace kolvanti {

// A tab strip that wraps into rows of a fixed number of equally wide tabs, as
// the program's classic tab controls did (Qt's own tab bar does not wrap). The
// row holding the selected tab is always drawn last, next to the page.
class MultiRowTabBar : public QWidget {
    Q_OBJECT
public:
    explicit MultiRowTabBar(QWidget* parent = nullptr);

    // Captions may carry "&" mnemonics; "&&" shows one "&".
    void setTabs(const QStringList& captions, int tabsPerRow);
    int count() const { return int(captions_.size()); }
    int tabsPerRow() const { return perRow_; }
    int rowCount() const;
    QString tabText(int index) const;  // as shown on screen

    int currentIndex() const { return current_; }
    void setCurrentIndex(int index);
    void step(int delta, bool wrap);  // by `delta` tabs; past either end round to the other, or stop

    QRect tabRect(int index) const;
    int visualRow(int index) const;  // 0 is the top row
    int tabAt(const QPoint& pos) const;
    QRect markerRect(const QRect& tab) const;  // the bar that marks the selected tab
    QColor markerColor() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct CaptionWidths {
        int line;        // the whole caption on one line
        int widestWord;
    };

    const QList<CaptionWidths>& captionWidths() const;
    int rowHeight(int width) const;
    int measureRowHeight(int width) const;
    int textFlags(int index, int textWidth) const;
    void forgetMeasures();
    int tabWidthFor(int widestText) const;
    QRect textRect(const QRect& tab) const;

    QStringList captions_;
    int perRow_ = 1;
    int current_ = -1;
    // Layouts probe many widths a pass: row heights by width, and each
    // caption's widths, measured once per font.
    mutable QHash<int, int> rowHeights_;
    mutable QList<CaptionWidths> widths_;
};

// A strip over a framed page area; the frame is drawn so the selected tab
// opens into it.
class TabPane : public QWidget {
    Q_OBJECT
public:
    TabPane(MultiRowTabBar* bar, QWidget* body, QWidget* parent = nullptr);
    MultiRowTabBar* bar() const { return bar_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    MultiRowTabBar* bar_;
    QWidget* body_;
};

}  // namespace kolvanti
