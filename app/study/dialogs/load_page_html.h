// Writing a page's HTML into its browser control. The text is kept in memory
// and served to the browser under a "res:" address of its own: a document
// written with setHtml may not exceed 2 MB, and a long study text does.
#pragma once

#include <string>

class QWebEngineUrlRequestJob;
class QWebEngineView;

// The document is replaced; loadFinished follows once it is in place.
void LoadPageHtml(QWebEngineView* browser, const std::u16string& text);

// Serves "res://Tavelin.exe/page/..." with the text last written into that
// browser; false for any other address.
bool ServeLoadedPage(QWebEngineUrlRequestJob* job);
