#pragma once

#include <QDialog>

namespace kolvanti {

class AppServices;
class LinkLabel;

inline constexpr const char* kHomePage = "https://kolvanti.example.org";
inline constexpr const char* kMailAddress = "kolvanti@example.org";

// "Tietoja ohjelmasta": title, version, maker, links and the help button.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(AppServices& services, QWidget* parent = nullptr);
    static void showModal(AppServices& services, QWidget* parent);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;  // over the box itself: links back to blue

private:
    LinkLabel* mail_;
    LinkLabel* home_;
};

// "Matemaattisia vitsejä": one label, closed with the close box.
class JokesDialog : public QDialog {
    Q_OBJECT
public:
    explicit JokesDialog(QWidget* parent = nullptr);
    static void showModal(QWidget* parent);
};

}  // namespace kolvanti
