#pragma once
// A page that lists the frame's controls among its own in its designed creation order, so
// the PDF walks them in that order (the frame is built after the page's own rows).
#include <span>

class ResultPage;

// Puts the page's control list (the order the PDF walks) into `order`. Every control of the
// page appears there exactly once; a list that disagrees with the page is a programming error.
void arrangePage(ResultPage& page, std::span<const char* const> order);
