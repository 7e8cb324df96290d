#pragma once

#include <QString>

// Paths inside map and tileset files: relative to the file's folder, written with "/".
namespace mapfiles {

// The absolute folder of the file at `path`.
QString folderOf(const QString &path);

// `absolute` as seen from `folder`, with "/" between parts.
QString relativePath(const QString &folder, const QString &absolute);

// A path read from a file in `folder`, made absolute and clean.
QString resolvedPath(const QString &folder, const QString &written);

} // namespace mapfiles
