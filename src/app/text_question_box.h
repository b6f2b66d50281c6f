#pragma once

#include <QString>

#include <optional>
#include <string>

namespace pelorix {

// A short answer typed in a modal box over the window the trader works in: the question over one
// line of text holding `suggested`, OK and Cancel; none when he cancels.
std::optional<std::string> askTextInBox(const QString& title, const std::string& question,
                                        const std::string& suggested);

} // namespace pelorix
