// The results of the engine runs of the core tests, which run the engine,
// the report run and the chapters without a window: kept here as the main
// window keeps those of its case beside it (MainWindow::lastRun). A
// program fixture starts and ends each test without any.
#pragma once

#include "limitstate/LimitStateResults.h"
#include "support/TestLastRun.h"

LastRun& TestLastRun();
// The results in TestLastRun, made value-initialised when there are none:
// what the tests read and what they hand the chapters.
LimitStateResults& LastResults();
