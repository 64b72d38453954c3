#pragma once

#include <QWidget>

class QTextBrowser;

namespace kolvanti {

// The help window: one instance, not modal, showing the HTML help file.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    static HelpViewer* open(const QString& file);  // shows and raises the one instance
    static HelpViewer* instance();
    static void closeInstance();

    QTextBrowser* browser() const { return browser_; }

private:
    HelpViewer();
    void load(const QString& file);

    QTextBrowser* browser_;
};

}  // namespace kolvanti
