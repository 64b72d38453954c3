/*
 * Keeps one help window for the program in a guarded pointer that clears itself when the window is
 * deleted on close, so open() builds and loads a new window only when none is alive. Later calls
 * reuse the loaded page: they only scroll to the asked-for anchor and bring the window to the
 * front.
 */
#include "ui/help_viewer.h"

#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace kolvanti {
namespace {

QPointer<HelpViewer>& Instance()
{
    // QPointer becomes null once the window is destroyed, which WA_DeleteOnClose does on every
    // close, so a closed viewer is never reused.
    static QPointer<HelpViewer> viewer;
    return viewer;
}

}  // namespace

HelpViewer::HelpViewer() : browser_(new QTextBrowser(this))
{
    setObjectName("frmOhje");
    setWindowTitle("Zuvarededeza KOLVANTI - Ohje");
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);  // the program ends with its last category window
    browser_->setObjectName("txtOhje");
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(fontMetrics().averageCharWidth() * 90, fontMetrics().height() * 36);
}

HelpViewer* HelpViewer::instance() { return Instance().data(); }

HelpViewer* HelpViewer::open(const QString& file, const QString& topic)
{
    if (!Instance()) {
        Instance() = new HelpViewer;
        // The file is read only when the window is made; opening again with another file name
        // keeps showing the text already loaded.
        Instance()->load(file);
    }
    HelpViewer* viewer = Instance();
    // An empty topic leaves both the scroll position and the stored topic as they were.
    if (!topic.isEmpty()) {
        viewer->topic_ = topic;
        viewer->browser_->scrollToAnchor(topic);
    }
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

void HelpViewer::closeInstance()
{
    if (Instance()) Instance()->close();
}

void HelpViewer::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

void HelpViewer::load(const QString& file)
{
    QFile f(file);
    // A missing or unreadable file still opens the window, which then shows the path it tried
    // instead of the help.
    if (!f.open(QIODevice::ReadOnly)) {
        browser_->setPlainText(QString("Ohjetiedostoa ei löytynyt:\n%1\n\n"
                                       "Ohjetiedoston \"Ohje.hlp\" pitää olla samassa kansiossa kuin ohjelma "
                                       "tai asennettuna kansiossa share/kolvanti.")
                                   .arg(file));
        return;
    }
    browser_->setHtml(QString::fromUtf8(f.readAll()));
}

}  // namespace kolvanti
