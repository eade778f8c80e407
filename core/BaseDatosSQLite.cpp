/*
 * Wraps an SQLite connection and its prepared statements, so that destructors release the handles
 * and a failure to open, prepare, bind or step throws ErrorSQLite. BaseDatosSQLite owns the
 * connection; each SentenciaSQLite borrows it and owns its statement. A statement is bound,
 * stepped with paso while that returns true, and its columns read between steps; reinicia readies
 * it for another run.
 */
#include "core/BaseDatosSQLite.h"

#include <sqlite3.h>

namespace {

// Call it straight after the failing call, since the next SQLite call on the connection can
// replace the message.
[[noreturn]] void falla(sqlite3* db, const std::string& que) {
  throw ErrorSQLite(que + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}

}  // namespace

BaseDatosSQLite::BaseDatosSQLite(const std::string& ruta) { abre(ruta); }

BaseDatosSQLite::~BaseDatosSQLite() { cierra(); }

BaseDatosSQLite::BaseDatosSQLite(BaseDatosSQLite&& o) noexcept : db_(o.db_) { o.db_ = nullptr; }

BaseDatosSQLite& BaseDatosSQLite::operator=(BaseDatosSQLite&& o) noexcept {
  if (this != &o) {
    cierra();
    db_ = o.db_;
    o.db_ = nullptr;
  }
  return *this;
}

// Any open database is closed first, so a failed open leaves the object closed and not on the old
// file.
void BaseDatosSQLite::abre(const std::string& ruta) {
  cierra();
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(ruta.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite can return a handle even when opening fails. The message belongs to it, so it is
    // copied before the close.
    std::string msg = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    throw ErrorSQLite("cannot open " + ruta + ": " + msg);
  }
  db_ = db;
}

void BaseDatosSQLite::cierra() {
  if (db_) {
    // The v2 close waits for statements not yet finalized, so a SentenciaSQLite may outlive this
    // call.
    sqlite3_close_v2(db_);
    db_ = nullptr;
  }
}

void BaseDatosSQLite::ejecuta(const std::string& sql) {
  char* err = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
    std::string msg = err ? err : "error";
    // SQLite allocated the message, so it is copied and freed before the throw.
    sqlite3_free(err);
    throw ErrorSQLite(msg);
  }
}

SentenciaSQLite BaseDatosSQLite::prepara(const std::string& sql) { return SentenciaSQLite(db_, sql); }

void BaseDatosSQLite::ejecuta(const std::string& sql, const std::vector<std::string>& parametros) {
  SentenciaSQLite s(db_, sql);
  for (size_t i = 0; i < parametros.size(); ++i) s.enlaza(static_cast<int>(i + 1), parametros[i]);
  // Rows are discarded; stepping to the end completes the statement.
  while (s.paso()) {
  }
}

std::int64_t BaseDatosSQLite::ultimoId() const { return sqlite3_last_insert_rowid(db_); }

std::int64_t BaseDatosSQLite::inserta(const std::string& tabla, const std::vector<std::string>& columnas,
                                      const std::vector<std::string>& valores) {
  if (columnas.size() != valores.size()) throw ErrorSQLite("inserta: columns and values differ in number");
  std::string sql = "INSERT INTO " + identificador(tabla) + " (";
  std::string marcas;
  for (size_t i = 0; i < columnas.size(); ++i) {
    if (i) {
      sql += ", ";
      marcas += ", ";
    }
    sql += identificador(columnas[i]);
    marcas += '?';
  }
  // Table t with columns a and b gives INSERT INTO "t" ("a", "b") VALUES (?, ?).
  sql += ") VALUES (" + marcas + ")";
  ejecuta(sql, valores);
  return ultimoId();
}

std::string BaseDatosSQLite::identificador(const std::string& nombre) {
  std::string out = "\"";
  for (char c : nombre) {
    // An inner quote is doubled: a"b becomes "a""b".
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

SentenciaSQLite::SentenciaSQLite(sqlite3* db, const std::string& sql) : db_(db) {
  if (!db_) throw ErrorSQLite("database not open");
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st_, nullptr) != SQLITE_OK) falla(db_, "prepare");
}

SentenciaSQLite::~SentenciaSQLite() { sqlite3_finalize(st_); }

// Only the statement is cleared in the source, as the connection is borrowed.
SentenciaSQLite::SentenciaSQLite(SentenciaSQLite&& o) noexcept : db_(o.db_), st_(o.st_) { o.st_ = nullptr; }

SentenciaSQLite& SentenciaSQLite::enlaza(int i, const std::string& texto) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may be a temporary; the
  // explicit length keeps embedded zero bytes.
  if (sqlite3_bind_text(st_, i, texto.data(), static_cast<int>(texto.size()), SQLITE_TRANSIENT) != SQLITE_OK)
    falla(db_, "bind");
  return *this;
}

SentenciaSQLite& SentenciaSQLite::enlaza(int i, double valor) {
  if (sqlite3_bind_double(st_, i, valor) != SQLITE_OK) falla(db_, "bind");
  return *this;
}

SentenciaSQLite& SentenciaSQLite::enlaza(int i, std::int64_t valor) {
  if (sqlite3_bind_int64(st_, i, valor) != SQLITE_OK) falla(db_, "bind");
  return *this;
}

SentenciaSQLite& SentenciaSQLite::enlazaNulo(int i) {
  if (sqlite3_bind_null(st_, i) != SQLITE_OK) falla(db_, "bind");
  return *this;
}

bool SentenciaSQLite::paso() {
  int rc = sqlite3_step(st_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  falla(db_, "step");
}

void SentenciaSQLite::reinicia() {
  sqlite3_reset(st_);
  // A reset alone keeps the old bindings; once cleared, a parameter not bound again is NULL.
  sqlite3_clear_bindings(st_);
}

int SentenciaSQLite::columnas() const { return sqlite3_column_count(st_); }

std::string SentenciaSQLite::nombreColumna(int i) const {
  const char* n = sqlite3_column_name(st_, i);
  return n ? n : "";
}

std::string SentenciaSQLite::texto(int i) const {
  const unsigned char* t = sqlite3_column_text(st_, i);
  // The length is asked for after the text, because fetching the text may convert the value and
  // change its size.
  int n = sqlite3_column_bytes(st_, i);
  return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(n)) : std::string();
}

double SentenciaSQLite::real(int i) const { return sqlite3_column_double(st_, i); }

std::int64_t SentenciaSQLite::entero(int i) const { return sqlite3_column_int64(st_, i); }

bool SentenciaSQLite::esNulo(int i) const { return sqlite3_column_type(st_, i) == SQLITE_NULL; }

// The comparison is exact, including case, and the first of several equal names wins.
int SentenciaSQLite::indice(const std::string& nombre) const {
  for (int i = 0; i < columnas(); ++i)
    if (nombreColumna(i) == nombre) return i;
  throw ErrorSQLite("no column " + nombre);
}
