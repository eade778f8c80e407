#pragma once
// Thin RAII layer over the SQLite C API. Every value goes in as a bound parameter;
// SQL text is never assembled from values.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class ErrorSQLite : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SentenciaSQLite;

class BaseDatosSQLite {
 public:
  BaseDatosSQLite() = default;
  explicit BaseDatosSQLite(const std::string& ruta);  // opens or creates; throws ErrorSQLite
  ~BaseDatosSQLite();
  BaseDatosSQLite(const BaseDatosSQLite&) = delete;
  BaseDatosSQLite& operator=(const BaseDatosSQLite&) = delete;
  BaseDatosSQLite(BaseDatosSQLite&& o) noexcept;
  BaseDatosSQLite& operator=(BaseDatosSQLite&& o) noexcept;

  void abre(const std::string& ruta);
  void cierra();
  bool abierta() const { return db_ != nullptr; }

  // Runs statements that take no parameters (schema, BEGIN/COMMIT).
  void ejecuta(const std::string& sql);
  SentenciaSQLite prepara(const std::string& sql);
  // Runs one statement with its parameters bound as text, in order.
  void ejecuta(const std::string& sql, const std::vector<std::string>& parametros);
  std::int64_t ultimoId() const;
  // Inserts one row, every value bound as text in column order; the new row's id.
  std::int64_t inserta(const std::string& tabla, const std::vector<std::string>& columnas,
                       const std::vector<std::string>& valores);

  // Quotes an identifier (table or column name) for SQL text: the one place where a
  // name, not a value, enters a statement.
  static std::string identificador(const std::string& nombre);

 private:
  sqlite3* db_ = nullptr;
};

class SentenciaSQLite {
 public:
  SentenciaSQLite(sqlite3* db, const std::string& sql);
  ~SentenciaSQLite();
  SentenciaSQLite(const SentenciaSQLite&) = delete;
  SentenciaSQLite& operator=(const SentenciaSQLite&) = delete;
  SentenciaSQLite(SentenciaSQLite&& o) noexcept;

  // Parameters are counted from 1.
  SentenciaSQLite& enlaza(int i, const std::string& texto);
  SentenciaSQLite& enlaza(int i, double valor);
  SentenciaSQLite& enlaza(int i, std::int64_t valor);
  SentenciaSQLite& enlazaNulo(int i);

  // Steps once: true while a row is available.
  bool paso();
  void reinicia();

  int columnas() const;
  std::string nombreColumna(int i) const;
  std::string texto(int i) const;
  double real(int i) const;
  std::int64_t entero(int i) const;
  bool esNulo(int i) const;
  // Column by name; throws ErrorSQLite when there is none.
  int indice(const std::string& nombre) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* st_ = nullptr;
};
