// The printer port on the machine's print server (CUPS): where no server
// is reached at all, libcups gives the system's error on the connection
// (「不正なファイル記述子です」 where no server runs), which is no word of a
// server and is not passed on; a server that answered keeps its words.
#include <gtest/gtest.h>

#include <cups/ipp.h>

#include <string>

#include "platform/Platform.h"
#include "ui/platform/CupsPrinters.h"

namespace {

TEST(CupsPrinters, OnlyAServerThatAnsweredGivesItsWords) {
  const struct {
    int status;
    const char* text;
    const char* words;
  } rows[] = {
      {IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, "不正なファイル記述子です", ""},
      {IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, "Connection refused", ""},
      {IPP_STATUS_ERROR_FORBIDDEN, "Forbidden", "Forbidden"},
      {IPP_STATUS_ERROR_NOT_AUTHORIZED, "Unauthorized", "Unauthorized"},
      {IPP_STATUS_ERROR_INTERNAL, "Internal Server Error", "Internal Server Error"},
  };
  for (const auto& r : rows) EXPECT_EQ(QtPlatform::ServerWords(r.status, r.text), r.words) << r.status << " " << r.text;
}

// On a machine where no print server answers (as where the tests run),
// neither the list of printers nor a queue carries libcups' words.
TEST(CupsPrinters, NoServerReachedCarriesNoWordsOfTheSystem) {
  QtPlatform::CupsPrinters printers;
  const Platform::PrinterList list = printers.List();
  if (list.reached) GTEST_SKIP() << "a print server answers on this machine";
  EXPECT_EQ(list.cause, "");
  const Platform::PrinterQueue queue = printers.Queue("経理室");
  EXPECT_EQ(queue.reach, Platform::PrinterQueue::Reach::NoServer);
  EXPECT_EQ(queue.message, "");
}

}  // namespace
