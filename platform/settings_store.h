// The program's settings: integers are kept as exactly four little-endian
// bytes and texts as strings, so a value of the wrong type or length reads as
// missing and its caller's default applies. Nothing is cached: every call
// opens the store, does its one read or write and closes it again.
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
