#pragma once

#include <QDialog>

#include "core/settings_store.h"

class QRadioButton;

namespace kolvanti {

class AppServices;

// "Asetukset": the angle unit and the clipboard choice. Building it is the
// settings' load; Ok stores both values; Peruuta, Esc and the close box store nothing.
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SettingsDialog(AppServices& services, QWidget* parent = nullptr);

    static void showModal(AppServices& services, QWidget* parent);

    Settings selection() const;

public slots:
    void accept() override;
    void reject() override;

private:
    AppServices& services_;
    QRadioButton* degrees_;
    QRadioButton* radians_;
    QRadioButton* copy_;
    QRadioButton* noCopy_;
    QRadioButton* showWorked_;
    QRadioButton* hideWorked_;
};

}  // namespace kolvanti
