// The time from a press delivered to the board widget until the changed
// area has been painted, under Qt's offscreen platform:
//   QT_QPA_PLATFORM=offscreen build/bench/press_to_paint
// and on a screen of twice the pixels, where the board holds them too:
//   QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 build/bench/press_to_paint
// Each iteration is an accepted move; the label gives the area painted.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWidget>
#include <memory>

#include "gui/form/Application.h"
#include "gui/qt/FormWindow.h"
#include "gui/qt/ScreenFollower.h"
#include "window/Source.h"

namespace {

// Counts the paints of a widget and remembers the last area painted.
class PaintWatch : public QObject {
 public:
  int paints = 0;
  QRect area;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      area = static_cast<QPaintEvent*>(event)->rect();
    }
    return false;
  }
};

void PressToPaint(benchmark::State& state) {
  TApplication application(nullptr);
  application.SetScreenDetail(PrimaryScreenDetail());  // as the program's own makes its window
  TForm1 form(&application);
  form.ComboBox1->ItemIndex = static_cast<int>(state.range(0));
  form.ComboBox1Change(form.ComboBox1);
  form.Button1Click(form.Button1);
  std::unique_ptr<QWidget> window =
      MakeFormWindow(form, [&](const std::function<void()>& handler) { application.Deliver(handler); });
  window->show();
  QApplication::processEvents();
  QWidget* board = window->findChild<QWidget*>("Image1");
  PaintWatch watch;
  board->installEventFilter(&watch);

  const int s = 360 / form.GridSize, y = 360 - s / 2;
  for (auto _ : state) {
    const int x = form.BlankCol == form.GridSize - 1 ? 360 - s - s / 2 : 360 - s / 2;
    const int before = watch.paints;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, y), board->mapToGlobal(QPointF(x, y)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(board, &press);
    while (watch.paints == before) QApplication::processEvents();
  }
  state.SetLabel("detail " + std::to_string(form.Image1->Picture.Bitmap().Detail()) + ", " +
                 std::to_string(form.GridSize) + " x " + std::to_string(form.GridSize) + ", painted " +
                 std::to_string(watch.area.width()) + " x " + std::to_string(watch.area.height()));
  board->removeEventFilter(&watch);
  Application = nullptr;
}

BENCHMARK(PressToPaint)->Arg(0)->Arg(6)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
