// The printer port on the machine's print server (CUPS), the server Qt's
// print dialog lists and prints to: the printers it lists, and each
// queue's state as the server says it at the moment it is asked.
#pragma once

#include "platform/Platform.h"

namespace QtPlatform {

// The words of the print server on a request that failed with status (an
// IPP status code), libcups' text for it being text: none where no server
// was reached (IPP's "service unavailable" without an answer: libcups then
// gives the system's error on the connection, such as 「不正なファイル記述子
// です」, which says nothing the engineer can act on); the text otherwise.
std::string ServerWords(int status, const std::string& text);

class CupsPrinters : public Platform::Printers {
 public:
  Platform::PrinterList List() override;
  Platform::PrinterQueue Queue(const std::string& name) override;
  // The status of the last request of libcups in this thread: the job Qt's
  // printer handed over last of all (the driver keeps no answer of its own).
  std::string JobRefusal() override;
};

}  // namespace QtPlatform
