// The program's settings, kept readable and editable by hand: integers as
// decimal numbers and texts as strings. A value that does not read as its
// kind (an integer that is not a 32-bit decimal number) counts as missing, so
// its caller's default applies. Integers of the earlier four-byte binary form
// are still read, and rewritten as numbers the first time they are read.
// Nothing is cached: every call opens the store, does its one read or write
// and closes it again.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace platform {

std::optional<std::int32_t> RegReadInt(const QString& name);
bool RegWriteInt(const QString& name, std::int32_t value);

std::optional<QString> RegReadText(const QString& name);
bool RegWriteText(const QString& name, const QString& text);

// "n%" for a stored integer n, else "100%"; used directly as a CSS font size.
QString FontPercent(const QString& name);

}  // namespace platform
