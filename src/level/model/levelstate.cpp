/*
 * Holds the editor's single EditorState and resets it to defaults.
 */
#include "level/model/levelstate.h"

namespace level {

EditorState &editorState()
{
    static EditorState state;
    return state;
}

void resetEditorState()
{
    editorState() = EditorState();
}

} // namespace level
