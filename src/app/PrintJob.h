// What the print command says of a job for a printer: that there is no
// printer to print to, why a printer takes no job, that a job waits in a
// stopped queue, and where it went. The print server is asked through the
// platform's printer port, before the job is handed over and again after
// (the printer's driver itself reports no refusal).
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace PrintJob {

// Before the print dialog: true when the machine has a printer. Otherwise
// the engineer is told (no printer, or no print server answered, and why)
// and asked whether to open the dialog all the same for its PDF file:
// true when he says so.
bool PrintersOrFileWanted();

struct Job {
  std::string printer;
  std::size_t sheets = 0;  // the sheets painted
  int copies = 1;          // the copies the printer makes of them
};

// Hands the job to its printer by paint (false: the printer's driver
// failed), after asking the queue: a printer the server does not know,
// one that refuses jobs, or a server that does not answer gets nothing,
// and the engineer is told why, naming the printer. After the hand-over
// the server's answer to the job is asked (a job it refused is said), and
// the queue again: a stopped queue (the job waits) and one that refuses
// or went away meanwhile are said. Gives the status bar's line of
// a job handed over, empty when none was.
std::string HandOver(const Job& job, const std::function<bool()>& paint);

}  // namespace PrintJob
