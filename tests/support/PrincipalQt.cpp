// Entry of the widget tests: one QApplication on main's stack, gone before the
// process's static objects are, so the X connection and the platform plugin are torn
// down in order (a function-static application outlived Qt's own globals and crashed at
// exit under a real X server).
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Headless runs (ctest by hand without a display) draw offscreen.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY") &&
      !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  int codigo = 0;
  {
    QApplication app(argc, argv);
    codigo = RUN_ALL_TESTS();
  }
  return codigo;
}
