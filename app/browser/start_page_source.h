// The browser tab's start page under its "res:" address, built anew for each
// request from what the tab gives at that moment (the recent texts and the
// favourites change while the program runs).
#pragma once

#include <functional>
#include <string>

class QWebEngineUrlRequestJob;

// An empty source takes the page away.
void SetStartPageSource(std::function<std::u16string()> source);

// Serves the start page's address; false for any other.
bool ServeStartPage(QWebEngineUrlRequestJob* job);
