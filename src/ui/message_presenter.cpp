#include "ui/message_presenter.h"

#include <QMessageBox>

namespace kolvanti {

void BoxPresenter::show(const Message& message, QWidget* parent)
{
    QMessageBox box(message.icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon,
                    QString::fromStdString(message.title), QString::fromStdString(message.text),
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace kolvanti
