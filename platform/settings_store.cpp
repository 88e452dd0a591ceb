#include "platform/settings_store.h"

#include <QByteArray>
#include <QSettings>
#include <QVariant>

namespace platform {

namespace {

constexpr int kIntegerBytes = 4;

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

}  // namespace

std::optional<std::int32_t> RegReadInt(const QString& name) {
    const QVariant value = openStore().value(name);
    if (value.typeId() != QMetaType::QByteArray) return std::nullopt;
    const QByteArray bytes = value.toByteArray();
    if (bytes.size() != kIntegerBytes) return std::nullopt;
    std::uint32_t bits = 0;
    for (int i = kIntegerBytes - 1; i >= 0; --i) bits = (bits << 8) | static_cast<std::uint8_t>(bytes[i]);
    return static_cast<std::int32_t>(bits);
}

bool RegWriteInt(const QString& name, std::int32_t value) {
    QByteArray bytes(kIntegerBytes, '\0');
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < kIntegerBytes; ++i) bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return writeValue(name, bytes);
}

std::optional<QString> RegReadText(const QString& name) {
    const QVariant value = openStore().value(name);
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    return value.toString();
}

bool RegWriteText(const QString& name, const QString& text) { return writeValue(name, text); }

QString FontPercent(const QString& name) {
    const std::optional<std::int32_t> percent = RegReadInt(name);
    return QString::number(percent.value_or(100)) + QLatin1Char('%');
}

}  // namespace platform
