/*
 * Builds a fixed-size dialog with two option frames, angle unit and clipboard copying, and checks
 * the choices from the current settings. Ok saves the selection through the settings store and
 * closes only when saving succeeds; otherwise it shows the failure and stays open. Both Ok and
 * Cancel call unloadSettings before closing. The dialog, frames and buttons are given object
 * names, and the dialog's own name serves as its help topic.
 */
#include "ui/settings_dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/app_services.h"
#include "ui/ui_support.h"

namespace kolvanti {
namespace {

// A captioned frame with two option buttons named as elements 0 and 1 of one array.
QGroupBox* OptionFrame(const char* name, const QString& caption, const char* array, const QString& first,
                       const QString& second, QRadioButton*& a, QRadioButton*& b, QWidget* parent)
{
    // The QButtonGroup, owned by the frame, makes the two buttons exclusive. The buttons reach the
    // caller through the reference parameters.
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    a = new QRadioButton(first, frame);
    b = new QRadioButton(second, frame);
    a->setObjectName(ElementName(array, 0));
    b->setObjectName(ElementName(array, 1));
    auto* group = new QButtonGroup(frame);
    group->addButton(a);
    group->addButton(b);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(a);
    layout->addWidget(b);
    return frame;
}

}  // namespace

SettingsDialog::SettingsDialog(AppServices& services, QWidget* parent) : QDialog(parent), services_(services)
{
    setObjectName("frmAsetukset");
    // The help topic is the dialog's object name.
    setProperty(AppServices::kHelpTopic, objectName());
    setWindowTitle("Asetukset");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* angles = OptionFrame("frmAsteetVaiRadiaanit", "Asteet vai radiaanit", "optAsteetVaiRadiaanit",
                               "Asteet", "Radiaanit", degrees_, radians_, this);
    auto* clipboard = OptionFrame("fraLeikepoyta", "Kopioidaanko vastaus leikepöydälle?", "optLeikepoyta",
                                  "Kyllä", "Ei", copy_, noCopy_, this);

    auto* ok = new QPushButton("Ok", this);
    ok->setObjectName("cmdAsetuksetOK");
    ok->setDefault(true);
    auto* cancel = new QPushButton("Peruuta", this);
    cancel->setObjectName("cmdAsetuksetPeruuta");
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &SettingsDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &SettingsDialog::reject);

    auto* frames = new QHBoxLayout;
    frames->addWidget(angles);
    frames->addWidget(clipboard);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(buttons);
    // With SetFixedSize the dialog keeps its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // This is the settings' load: a bad stored value is reported here once and
    // its option keeps its default choice.
    const Settings s = services_.currentSettings(parent);
    (s.angleUnit == AngleUnit::Degrees ? degrees_ : radians_)->setChecked(true);
    (s.copyResults ? copy_ : noCopy_)->setChecked(true);
}

// Only forwards to ShowWindowModal with the services and parent.
void SettingsDialog::showModal(AppServices& services, QWidget* parent)
{
    ShowWindowModal<SettingsDialog>(services, parent);
}

Settings SettingsDialog::selection() const
{
    Settings s;
    // The selection is read straight from the buttons; any state other than Degrees checked yields
    // Radians.
    s.angleUnit = degrees_->isChecked() ? AngleUnit::Degrees : AngleUnit::Radians;
    s.copyResults = copy_->isChecked();
    return s;
}

void SettingsDialog::accept()
{
    // save returns a failure when it fails; that failure is shown over this dialog.
    if (const auto failure = services_.settingsStore().save(selection())) {
        services_.presenter().show(*failure, this);
        return;  // stays open, the choice still on screen
    }
    // unloadSettings runs only after a successful save; reject calls it as well.
    services_.unloadSettings();
    QDialog::accept();
}

void SettingsDialog::reject()
{
    services_.unloadSettings();
    QDialog::reject();
}

}  // namespace kolvanti
