// Two of the pages that open over a question. Each becomes the quiz's `formGroup`, on top of `view`.
#pragma once

#include "lib/app.h"

namespace vellinor {

// Takes the place of whatever page is open or parked.
void showEnlargedFigure(App& app, Group& view, const QString& path);

// The form for reporting a wrong question. It too takes the place of a parked search page.
void showReportPage(App& app, Group& view, const QuestionKey& key);

} // namespace vellinor
