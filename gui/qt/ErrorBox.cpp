/*
 * Runs a critical message box from the stack and returns once it is closed.
 */
#include "gui/qt/ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

#include "gui/form/Application.h"
#include "gui/qt/FormWindow.h"

void ShowErrorBox(const QString& message) {
  QWidget* owner = FormWindow();
  // Without a form window the active window, possibly null, is the parent.
  QMessageBox box(QMessageBox::Critical, QString::fromUtf8(ErrorBoxTitle()), message, QMessageBox::Ok,
                  owner ? owner : QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}
