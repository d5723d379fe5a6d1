#pragma once
// Schemes as a whole: the scheme list, creating a scheme, and deleting a scheme
// with all its rows and its background pictures.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs.h"
#include "platform/record_set.h"
#include "store/database.h"
#include "store/store.h"

namespace tolvani::store {

// Fills names and paths with the Schemaname and Programmpfad of every tblTastatur
// row in the table's order, plus one closing empty entry each. When the database
// cannot be read the user is told, both lists hold only the empty entry and the result is false.
bool SchemaListeLesen(platform::DialogService& dialogs, const std::string& file,
                      std::vector<std::string>& names, std::vector<std::string>& paths);

// Creates place's scheme with the program path path. True only when the scheme
// was new and is now stored. For a name that is a scheme already (see storedSchemeName) the
// user may replace its program path; the result is then false whatever the answer.
// storedName, when given, gets the name the scheme is stored under once it exists; it stays
// as it was when the database failed.
bool SchemaSpeichern(platform::DialogService& dialogs, const SchemaOrt& place,
                     const std::string& path, std::string* storedName = nullptr);

// The name place's scheme is stored under in tblTastatur, place.scheme spelt as the user gave it
// (see findSchemeName). Nothing when the file holds no such scheme, or when it could not be
// read: listRead, when given, says which; the user has been told of a failure.
std::optional<std::string> storedSchemeName(platform::DialogService& dialogs,
                                            const SchemaOrt& place, bool* listRead = nullptr);
std::optional<std::string> storedSchemeName(platform::Database& db, const std::string& name);

// The first line of every message that refuses a name which is no scheme.
std::string schemeMissing(const std::string& name);

// Whether place's scheme is stored, by the rule of storedSchemeName, asked by a window that took
// the scheme's name when it opened and is about to write for it: a scheme deleted meanwhile
// must not come back through it. When it is gone the user is told so, and notDone says what
// was not done ("Der Schubregler wurde nicht gespeichert."); when the file cannot be read, the
// user is told why.
bool schemeStored(platform::DialogService& dialogs, const SchemaOrt& place,
                  std::string_view notDone);
// The same asked without a word to the user, for a window that answers with beeps alone: a file
// that cannot be read counts as no.
bool schemeStored(const SchemaOrt& place);

// Asks whether place's scheme is to be deleted and deletes it on Yes.
// Returns whether the user confirmed and the rows are gone, so that the caller
// drops the axis-assignment record only of a scheme that was really deleted.
bool SchemaLoeschenFragen(Store& store, const SchemaOrt& place);

// Deletes the rows of place's scheme from the eight scheme tables, then its pictures.
// False when the database failed (the user was told; nothing was deleted).
bool SchemaLoeschen(Store& store, const SchemaOrt& place);

// Deletes the background pictures of scheme from BilderPfad.
void SchemaBilderLoeschen(Store& store, const std::string& scheme);

}  // namespace tolvani::store
