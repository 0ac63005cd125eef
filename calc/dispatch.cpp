/*
 * Completes a message with a full stop: "overflow" gains one, "Done!" stays as it is.
 */
#include "calc/dispatch.h"

namespace velirad {

std::string faultReportText(std::string_view message)
{
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text.push_back('.');
    return text;
}

} // namespace velirad
