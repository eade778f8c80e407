#pragma once
// The folders a run writes into: the user's own, and only through real folders.
//
// A folder another user can change (a link he planted, a folder of his, one anyone may
// write into) would let him choose where this user's results, reports and engine inputs
// go, or replace them. So every step below a trusted root is opened without following a
// link, made when missing (private to the user), and refused when it is a link, another
// user's folder or writable by everyone. The roots are the user's data, cache and config
// homes (checked by RechazoCasa) or a scratch installation's own folder.
#include <string>

namespace carpetasusuario {

// Makes, when missing, the folder relativa ("a/b/c", "/" separated) inside the folder
// raiz, every step a real folder of this user's. "" when done; otherwise why not, naming
// the folder at fault (a link is named with where it points) and what to do.
// With crea false nothing is made: what is missing is no fault (it will be made real).
std::string Prepara(const std::string& raiz, const std::string& relativa, bool crea = true);

// Why this user has no home to keep his files in ("" when he has): HOME unset with no
// account home, a relative HOME, one that does not exist, is no folder, is another
// user's or cannot be written; the same for the XDG data, cache and config homes it
// leads to (or their nearest existing folder when they are still to be made).
std::string RechazoCasa();

}  // namespace carpetasusuario
