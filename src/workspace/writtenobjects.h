#pragma once

#include <QString>

// The object files this program run has written, remembered for the whole run by their
// canonical path, so that the editors ask before replacing only files the run did not write.
namespace ws {

// Notes the existing file at `path` as written by this run.
void rememberWrittenObject(const QString &path);

// Whether `path` names an existing file that this run wrote.
bool writtenThisRun(const QString &path);

// Whether writing the object file at `path` would replace a file (not a folder) this run did
// not write.
bool replacesForeignObject(const QString &path);

// Forgets every file written so far; for start-up and tests only.
void forgetWrittenObjects();

} // namespace ws
