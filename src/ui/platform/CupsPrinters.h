// The printer port on the machine's print server (CUPS), the server Qt's
// print dialog lists and prints to: the printers it lists, and each
// queue's state as the server says it at the moment it is asked.
#pragma once

#include "platform/Platform.h"

namespace QtPlatform {

class CupsPrinters : public Platform::Printers {
 public:
  Platform::PrinterList List() override;
  Platform::PrinterQueue Queue(const std::string& name) override;
  // The status of the last request of libcups in this thread: the job Qt's
  // printer handed over last of all (the driver keeps no answer of its own).
  std::string JobRefusal() override;
};

}  // namespace QtPlatform
