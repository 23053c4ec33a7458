#pragma once
// A page whose own form places the frame's buttons, logo and footer elsewhere than the
// common frame does, and lists the frame's controls among its own in its creation order.
#include <span>

class ResultPage;

struct FramePlace {
    const char* name;
    int left, top, width, height;  // window-relative
};

// Moves the named frame controls to their places and puts the page's control list (the
// order the PDF walks) into `order`. Every control of the page appears there exactly once;
// a list that disagrees with the page is a programming error.
void arrangePage(ResultPage& page, std::span<const FramePlace> places, std::span<const char* const> order);
