#include "ui/message_presenter.h"

#include <QMessageBox>

namespace kolvanti {

void BoxPresenter::show(const Message& message, QWidget* parent)
{
    QMessageBox box(message.icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon,
                    QString::fromStdString(message.title), QString::fromStdString(message.text),
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    // Blocks its window only: the help stays usable while a message is shown.
    box.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    box.exec();
}

}  // namespace kolvanti
