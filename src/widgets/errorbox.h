#pragma once

#include <QString>

#include <functional>

namespace ui {

// Where reported messages go. The default shows a modal critical message box titled with the
// program's name, "Brevanto", in every language; tests install a sink that records them instead.
using ErrorSink = std::function<void(const QString &message)>;
void setErrorSink(ErrorSink sink);
void report(const QString &message);

// Runs a handler body: a failure stops it at that point and is reported, so no exception ever
// reaches the event loop. Returns false when the body failed. The editor's failures carry their
// message; running out of memory and anything unknown are reported in the editor's words.
bool guard(const std::function<void()> &body);

} // namespace ui
