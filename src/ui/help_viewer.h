#pragma once

#include <QWidget>

class QTextBrowser;

namespace kolvanti {

// The help window: one instance, not modal, showing the HTML help file.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    // Shows and raises the one instance, at the section named `topic` when the file has one.
    static HelpViewer* open(const QString& file, const QString& topic = {});
    static HelpViewer* instance();
    static void closeInstance();

    QTextBrowser* browser() const { return browser_; }
    QString topic() const { return topic_; }  // the section last asked for

protected:
    void keyPressEvent(QKeyEvent* event) override;  // Esc closes, as in the program's dialogs

private:
    HelpViewer();
    void load(const QString& file);

    QTextBrowser* browser_;
    QString topic_;
};

}  // namespace kolvanti
