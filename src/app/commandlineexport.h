#pragma once

struct StartRequest;

// Writes the web page the command line asks for, without a window, in the request's language.
// Returns the exit status: 0 when the page was written; otherwise the status for a failed export,
// after one line on stderr naming the file and the reason, with nothing written.
int exportFromCommandLine(const StartRequest &request);
