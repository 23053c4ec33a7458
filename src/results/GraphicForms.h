#pragma once
// The forms of the two graphic windows: the three layout canvases, each with its subsidy box
// and its labels from one role table (a column per layout), the product logos, the title and
// the disclaimers.
#include <vector>

#include "controls/Form.h"
#include "results/GraphicFill.h"

class ResultPage;

const std::vector<Form::Row>& graphicRows(GraphicVariant variant);
// Attaches the bar graphics and logos to the built canvases.
void attachGraphicPictures(ResultPage& page, GraphicVariant variant);
