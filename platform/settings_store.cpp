#include "platform/settings_store.h"

#include <QByteArray>
#include <QSettings>
#include <QVariant>

namespace platform {

namespace {

constexpr int kOldIntegerBytes = 4;

// The native store: the registry on Windows, ~/.config/Ostrel/Tavelin.conf here.
QSettings openStore() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Ostrel"),
                     QStringLiteral("Tavelin"));
}

bool writeValue(const QString& name, const QVariant& value) {
    QSettings store = openStore();
    if (!store.isWritable()) return false;
    store.setValue(name, value);
    store.sync();
    return store.status() == QSettings::NoError;
}

// The earlier form: exactly four little-endian bytes.
std::optional<std::int32_t> oldFormInteger(const QByteArray& bytes) {
    if (bytes.size() != kOldIntegerBytes) return std::nullopt;
    std::uint32_t bits = 0;
    for (int i = kOldIntegerBytes - 1; i >= 0; --i) bits = (bits << 8) | static_cast<std::uint8_t>(bytes[i]);
    return static_cast<std::int32_t>(bits);
}

// A value as the file holds it. Qt hands back a number written in this
// process as a number, not as the text it reads from the file later.
std::optional<QString> storedText(const QVariant& value) {
    if (value.typeId() == QMetaType::QString) return value.toString();
    if (value.typeId() == QMetaType::Int) return QString::number(value.toInt());
    return std::nullopt;
}

std::optional<std::int32_t> decimalInteger(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::int32_t> RegReadInt(const QString& name) {
    const QVariant value = openStore().value(name);
    if (value.typeId() != QMetaType::QByteArray) {
        const std::optional<QString> text = storedText(value);
        return text ? decimalInteger(*text) : std::nullopt;
    }
    const std::optional<std::int32_t> old = oldFormInteger(value.toByteArray());
    if (old) RegWriteInt(name, *old);
    return old;
}

bool RegWriteInt(const QString& name, std::int32_t value) { return writeValue(name, value); }

std::optional<QString> RegReadText(const QString& name) {
    return storedText(openStore().value(name));
}

bool RegWriteText(const QString& name, const QString& text) { return writeValue(name, text); }

QString FontPercent(const QString& name) {
    const std::optional<std::int32_t> percent = RegReadInt(name);
    return QString::number(percent.value_or(100)) + QLatin1Char('%');
}

}  // namespace platform
