/*
 * Checks that number formatting and parsing use the full stop as decimal mark while a
 * comma-decimal locale is in force. Each test holds a guard object that switches the process
 * locale for its lifetime and puts the former one back; on a machine with none of the listed
 * locales the same checks run under the locale already active.
 */
#include "core/NumeroC.h"

#include <clocale>
#include <gtest/gtest.h>

namespace {

// Puts a comma-decimal locale in force when the machine has one.
class ConLocaleComa {
 public:
  ConLocaleComa() {
    const char* viejo = std::setlocale(LC_ALL, nullptr);
    // Copied into a string, because a later setlocale call may overwrite the text behind the
    // returned pointer.
    anterior_ = viejo ? viejo : "C";
    for (const char* n : {"es_ES.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "es_ES", "de_DE"})
      if (std::setlocale(LC_ALL, n)) {
        activo_ = true;
        break;
      }
  }
  ~ConLocaleComa() { std::setlocale(LC_ALL, anterior_.c_str()); }
  bool activo() const { return activo_; }

 private:
  std::string anterior_;
  bool activo_ = false;
};

}  // namespace

TEST(NumeroC, FormatsWithFullStop) {
  ConLocaleComa coma;
  EXPECT_EQ(numeroc::formato("%14.7g", 0.5), "           0.5");
  EXPECT_EQ(numeroc::formato("%f", 3.0), "3.000000");
  EXPECT_EQ(numeroc::formato("%14.7g", 1234567.891), "       1234568");
  std::string largo(300, 'x');
  EXPECT_EQ(numeroc::formato("%s", largo.c_str()), largo);
}

TEST(NumeroC, ParsesWithFullStopOnly) {
  ConLocaleComa coma;
  double v = 0;
  EXPECT_TRUE(numeroc::leeReal(" 2.5 ", v));
  EXPECT_DOUBLE_EQ(v, 2.5);
  EXPECT_FALSE(numeroc::leeReal("2,5", v));
  EXPECT_FALSE(numeroc::leeReal("", v));
  EXPECT_FALSE(numeroc::leeReal("abc", v));
  EXPECT_DOUBLE_EQ(numeroc::atofC("1.5e3xyz"), 1500.0);
  EXPECT_EQ(numeroc::atoiC(" 42abc"), 42);
  long n = 0;
  EXPECT_TRUE(numeroc::leeEntero("-7", n));
  EXPECT_EQ(n, -7);
  EXPECT_FALSE(numeroc::leeEntero("7.5", n));
  size_t fin = 0;
  numeroc::strtodC("  3.25, 4", &fin);
  // Two blanks plus the four characters of 3.25 put the end offset at 6, on the comma.
  EXPECT_EQ(fin, 6u);
}
