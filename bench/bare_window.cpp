// The floor for start-up with this toolkit: a bare Qt window of the game's
// size holding a 360 x 360 image, a combo box and a button. On a screen of
// more pixels the image has them too, as the game's board does.

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <cmath>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("bare"));
  window.move(312, 172);
  window.resize(765, 700);
  const int detail = static_cast<int>(std::ceil(app.devicePixelRatio() - 1e-6));
  QImage image(360 * detail, 360 * detail, QImage::Format_BGR888);
  image.setDevicePixelRatio(detail);
  image.fill(Qt::darkCyan);
  auto* label = new QLabel(&window);
  label->setPixmap(QPixmap::fromImage(image));
  label->setGeometry(24, 24, 360, 360);
  auto* combo = new QComboBox(&window);
  for (const char* item : {"3 x 3", "4 x 4", "5 x 5", "6 x 6", "8 x 8", "9 x 9", "10 x 10"}) combo->addItem(item);
  combo->setGeometry(32, 400, 145, 21);
  auto* button = new QPushButton(QStringLiteral("Start"), &window);
  button->setGeometry(200, 400, 75, 25);
  window.show();
  return QApplication::exec();
}
