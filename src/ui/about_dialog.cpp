/*
 * Builds two fixed-size modal dialogs from plain-text labels, link labels and nested layouts. The
 * about dialog tags itself with a help topic so its Help button and F1 open its own section, and
 * it returns both links to their idle colour whenever the pointer moves over the dialog itself.
 * The jokes dialog holds one wrapped label and nothing else.
 */
#include "ui/about_dialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/app_services.h"
#include "ui/link_label.h"
#include "ui/ui_support.h"

namespace kolvanti {
namespace {

QLabel* Label(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Plain text keeps any markup-like characters in a caption from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QFrame* Line(int element, QWidget* parent)
{
    auto* line = new QFrame(parent);
    // Both separators share one array name and differ only by their element index.
    line->setObjectName(ElementName("Line1", element));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}  // namespace

AboutDialog::AboutDialog(AppServices& services, QWidget* parent) : QDialog(parent)
{
    setObjectName("frmTietoja");
    // Its object name is the help topic that AppServices::showHelp finds by walking up from the
    // active window.
    setProperty(AppServices::kHelpTopic, objectName());
    setWindowTitle("Tietoja ohjelmasta");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Without tracking, pointer moves with no button held would never reach mouseMoveEvent, so the
    // links would not be reset.
    setMouseTracking(true);

    auto* icon = Label("picTietojaIcon", {}, this);
    // The icon is four text lines high, so with a 16-pixel line it is a 64 by 64 pixmap, and it
    // scales with the font.
    const int side = fontMetrics().height() * 4;
    icon->setPixmap(QIcon(":/kolvanti/kolvanti.svg").pixmap(side, side));
    icon->setAlignment(Qt::AlignTop);

    auto* title = Label("lblTietojaOtsikko", "Zuvarededeza KOLVANTI", this);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    title->setFont(big);

    mail_ = new LinkLabel(kMailAddress, QUrl(QString("mailto:") + kMailAddress), this);
    mail_->setObjectName("lblTietojaSahkoposti");
    home_ = new LinkLabel(kHomePage, QUrl(kHomePage), this);
    home_->setObjectName("lblTietojaKotisivut");

    auto* head = new QVBoxLayout;
    head->addWidget(title);
    head->addWidget(Label("lblTietojaKuvaus(0)", "Versio 2.3", this));
    head->addWidget(Label("lblTietojaKuvaus(4)", "Koulumatematiikan kaavalaskin, vapaasti käytettävissä.", this));
    head->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addSpacing(fontMetrics().averageCharWidth() * 2);
    top->addLayout(head, 1);

    auto* facts = new QGridLayout;
    facts->setColumnStretch(1, 1);
    facts->addWidget(Label("lblTietojaKuvaus(1)", "Tekijä:", this), 0, 0);
    facts->addWidget(Label("lblTietojaTekija", "Kolvanti-työryhmä", this), 0, 1);
    facts->addWidget(Label("lblTietojaKuvaus(3)", "Sähköposti:", this), 1, 0);
    facts->addWidget(mail_, 1, 1);
    facts->addWidget(Label("lblTietojaKuvaus(2)", "Kotisivut:", this), 2, 0);
    facts->addWidget(home_, 2, 1);

    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("cmdTietojaOK");
    ok->setDefault(true);
    auto* help = new QPushButton("O&hje", this);
    help->setObjectName("cmdOhje");
    // Only OK is the default, so Enter closes the dialog instead of opening the help.
    help->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, &services, &AppServices::showHelp);
    auto* buttons = new QHBoxLayout;
    // The blank label takes all spare width, pushing Help and OK to the right.
    buttons->addWidget(Label("lblTietojaDisclaimer", " ", this), 1);
    buttons->addWidget(help);
    buttons->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Line(0, this));
    layout->addLayout(facts);
    layout->addWidget(Line(1, this));
    layout->addLayout(buttons);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void AboutDialog::showModal(AppServices& services, QWidget* parent)
{
    ShowWindowModal<AboutDialog>(services, parent);
}

void AboutDialog::mouseMoveEvent(QMouseEvent* event)
{
    mail_->setColor(LinkLabel::kIdle);
    home_->setColor(LinkLabel::kIdle);
    QDialog::mouseMoveEvent(event);
}

JokesDialog::JokesDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmVitsit");
    setWindowTitle("Matemaattisia vitsejä");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* label = Label("lblVitsit", "Onko sinilause vai on kosinilause? Poistetaan sulut - suistetaan polut.", this);
    label->setWordWrap(true);
    // A minimum of 40 average characters gives the wrapped text a width to break at inside the
    // fixed-size layout.
    label->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(label);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void JokesDialog::showModal(QWidget* parent)
{
    ShowWindowModal<JokesDialog>(parent);
}

}  // namespace kolvanti
