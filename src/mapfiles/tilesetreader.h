#pragma once

#include "mapfiles/elementreader.h"

namespace mapfiles {

// Reads a tileset: a TSX file of its own, or one embedded in a map.
class TilesetReader : public ElementReader {
public:
    using ElementReader::ElementReader;

    Tileset tilesetFile();

protected:
    Tileset tilesetBody(int firstGid);

private:
    Tile tile();
    QList<Frame> animation();
};

} // namespace mapfiles
