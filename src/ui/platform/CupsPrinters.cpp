#include "ui/platform/CupsPrinters.h"

#include <cups/cups.h>

#include <memory>

namespace QtPlatform {

namespace {

// The server's words on its last answer, where it gave any.
std::string LastError() {
  const char* text = cupsLastErrorString();
  return text ? text : "";
}

}  // namespace

std::string ServerWords(int status, const std::string& text) {
  return status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ? std::string() : text;
}

Platform::PrinterList CupsPrinters::List() {
  Platform::PrinterList list;
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  for (int i = 0; i < count; ++i) {
    std::string name = dests[i].name;
    if (dests[i].instance) name += std::string("/") + dests[i].instance;
    list.names.push_back(name);
  }
  cupsFreeDests(count, dests);
  // No printer listed: a server that has none answers so (or not found);
  // any other answer is one of a server that was not reached.
  const ipp_status_t status = cupsLastError();
  if (count == 0 && status != IPP_STATUS_OK && status != IPP_STATUS_ERROR_NOT_FOUND) {
    list.reached = false;
    list.cause = ServerWords(status, LastError());
  }
  return list;
}

Platform::PrinterQueue CupsPrinters::Queue(const std::string& name) {
  using Reach = Platform::PrinterQueue::Reach;
  Platform::PrinterQueue queue;
  // An instance ("queue/instance") is a set of options of its queue.
  const std::string printer = name.substr(0, name.find('/'));
  char uri[HTTP_MAX_URI];
  if (httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                       printer.c_str()) != HTTP_URI_STATUS_OK) {
    queue.reach = Reach::NotFound;
    return queue;
  }
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  static const char* const kAsked[] = {"printer-state", "printer-state-message", "printer-is-accepting-jobs"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                static_cast<int>(std::size(kAsked)), nullptr, kAsked);
  // cupsDoRequest frees the request.
  const std::unique_ptr<ipp_t, decltype(&ippDelete)> response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"),
                                                              &ippDelete);
  const ipp_status_t status = cupsLastError();
  if (!response || status > IPP_STATUS_OK_EVENTS_COMPLETE) {
    queue.reach = status == IPP_STATUS_ERROR_NOT_FOUND ? Reach::NotFound : Reach::NoServer;
    // A server that answered says why in its own words.
    if (queue.reach == Reach::NoServer) queue.message = response ? LastError() : ServerWords(status, LastError());
    return queue;
  }
  if (ipp_attribute_t* a = ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
    queue.accepting = ippGetBoolean(a, 0) != 0;
  if (ipp_attribute_t* a = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM))
    queue.stopped = ippGetInteger(a, 0) == IPP_PSTATE_STOPPED;
  if (ipp_attribute_t* a = ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT))
    if (const char* text = ippGetString(a, 0, nullptr)) queue.message = text;
  return queue;
}

std::string CupsPrinters::JobRefusal() {
  const ipp_status_t status = cupsLastError();
  if (status <= IPP_STATUS_OK_EVENTS_COMPLETE) return {};
  const std::string words = LastError();
  return words.empty() ? ippErrorString(status) : words;
}

}  // namespace QtPlatform
