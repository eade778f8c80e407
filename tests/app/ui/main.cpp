#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  // Headless runs (CI, ctest by hand) draw offscreen; under xvfb-run the real X server.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplicacion(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
