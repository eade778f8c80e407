/*
 * Wraps one name of a model object so that writes funnel into cambia while reads go straight to
 * the string held inside. The assignments, += and clear first drop a write that would leave the
 * text as it is, then hand cambia the complete new text. No non-const reference, pointer or
 * iterator to the text is given out, so outside code cannot alter it past that path. The owner
 * pointer and the Campo tag travel with the text to say whose name it is, and which one.
 */
#pragma once
// A model object's name as the containers above it index it: the text can only be
// replaced whole, and every replacement is told to those containers, so their lookups
// by name stay exact. Reads behave as those of a std::string.
#include <compare>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

// Declared only, because ObjetoBase.h includes this header and holds these names by value; an
// include here would be circular.
class ObjetoBase;

class NombreIndexado {
 public:
  enum Campo : unsigned char { kNombre = 0, kNombreCompleto = 1 };

  // Stores the first text without calling cambia. The owner is still under construction at this
  // point, so its pointer is kept and not used.
  NombreIndexado(ObjetoBase* dueno, Campo campo, std::string texto = {})
      : dueno_(dueno), campo_(campo), texto_(std::move(texto)) {}
  // A copy would carry the owner pointer of another object; code that wants the text alone takes a
  // std::string.
  NombreIndexado(const NombreIndexado&) = delete;
  // Between two objects' names only the text passes.
  NombreIndexado& operator=(const NombreIndexado& otro) { return *this = otro.texto_; }
  NombreIndexado& operator=(const std::string& texto) {
    if (texto != texto_) cambia(std::string(texto));
    return *this;
  }
  // An equal text returns early, so setting a name to its present value does not touch the index.
  NombreIndexado& operator=(std::string&& texto) {
    if (texto != texto_) cambia(std::move(texto));
    return *this;
  }
  // The pointer must not be null, since a std::string is built from it.
  NombreIndexado& operator=(const char* texto) { return *this = std::string(texto); }
  // The sum is built as a new string before cambia runs, so mas may be a view into this same name.
  NombreIndexado& operator+=(std::string_view mas) {
    if (!mas.empty()) cambia(texto_ + std::string(mas));
    return *this;
  }
  NombreIndexado& operator+=(char c) { return *this += std::string_view(&c, 1); }
  void clear() { *this = std::string(); }

  // The reference follows later changes of the name, but a view, c_str() pointer or iterator taken
  // from it must not be kept across a write, which may reallocate the text.
  operator const std::string&() const { return texto_; }
  operator std::string_view() const { return texto_; }
  const std::string& str() const { return texto_; }

  const char* c_str() const { return texto_.c_str(); }
  const char* data() const { return texto_.data(); }
  bool empty() const { return texto_.empty(); }
  std::size_t size() const { return texto_.size(); }
  std::size_t length() const { return texto_.length(); }
  char operator[](std::size_t i) const { return texto_[i]; }
  char front() const { return texto_.front(); }
  char back() const { return texto_.back(); }
  std::string::const_iterator begin() const { return texto_.begin(); }
  std::string::const_iterator end() const { return texto_.end(); }
  std::string substr(std::size_t pos = 0, std::size_t n = std::string::npos) const { return texto_.substr(pos, n); }
  template <class... A>
  std::size_t find(A&&... a) const { return texto_.find(std::forward<A>(a)...); }
  template <class... A>
  std::size_t rfind(A&&... a) const { return texto_.rfind(std::forward<A>(a)...); }
  template <class... A>
  std::size_t find_first_of(A&&... a) const { return texto_.find_first_of(std::forward<A>(a)...); }
  template <class... A>
  std::size_t find_last_of(A&&... a) const { return texto_.find_last_of(std::forward<A>(a)...); }
  template <class... A>
  std::size_t find_first_not_of(A&&... a) const { return texto_.find_first_not_of(std::forward<A>(a)...); }
  template <class... A>
  int compare(A&&... a) const { return texto_.compare(std::forward<A>(a)...); }
  bool starts_with(std::string_view s) const { return texto_.starts_with(s); }
  bool ends_with(std::string_view s) const { return texto_.ends_with(s); }

  // Only the text counts: names of different objects, or a nombre and a nombreCompleto, are equal
  // when their bytes are.
  friend bool operator==(const NombreIndexado& a, const NombreIndexado& b) { return a.texto_ == b.texto_; }
  friend bool operator==(const NombreIndexado& a, std::string_view b) { return std::string_view(a.texto_) == b; }
  friend std::strong_ordering operator<=>(const NombreIndexado& a, const NombreIndexado& b) {
    return a.texto_ <=> b.texto_;
  }
  // Order is by byte value, not alphabetical: "Zona" comes before "aula" because 'Z' is 0x5A and
  // 'a' is 0x61.
  friend std::strong_ordering operator<=>(const NombreIndexado& a, std::string_view b) {
    return std::string_view(a.texto_) <=> b;
  }
  // Concatenation gives a plain std::string, tied to no object and no index.
  friend std::string operator+(const NombreIndexado& a, const NombreIndexado& b) { return a.texto_ + b.texto_; }
  friend std::string operator+(const NombreIndexado& a, std::string_view b) { return a.texto_ + std::string(b); }
  friend std::string operator+(std::string_view a, const NombreIndexado& b) { return std::string(a) + b.texto_; }
  friend std::string operator+(const NombreIndexado& a, char b) { return a.texto_ + b; }
  friend std::string operator+(char a, const NombreIndexado& b) { return a + b.texto_; }
  friend std::ostream& operator<<(std::ostream& o, const NombreIndexado& n) { return o << n.texto_; }

 private:
  void cambia(std::string nuevo);  // in Contenedor.cpp, beside the index it keeps

  ObjetoBase* dueno_;
  Campo campo_;
  std::string texto_;
};
