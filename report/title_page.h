// The title page that a coursework opens with, printed before the sheet when any of its four
// texts is given: the university and the department at the top, the kind of the work with its
// course and topic in the middle, who made it and for whom at the lower right, the date at the
// foot. It takes no page number and no footer, and the sheet's pages are numbered and counted
// without it ("Лист 1 из 2").
#pragma once

#include "report/report_parameters.h"

#include <string>

bool HasTitlePage(const TTitleBlock& title);

// The styles that the title page adds to the report's.
std::string TitlePageStyle();

// The page's section; every text whole and escaped, wrapped where it is long.
std::string TitlePage(const TTitleBlock& title);
