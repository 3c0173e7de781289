#pragma once
// Combos whose items are keys: words that files, presets and klangora-cli read ("Startzeit", "beginnt mit",
// "Aus"). Each item shows its key in the interface's language and keeps the key itself as its data, so what a
// window reads back never depends on the language.

#include <QComboBox>
#include <QCoreApplication>
#include <string_view>

// Adds key (UTF-8), shown as context's translation of it.
inline void addKeyItem(QComboBox* combo, const char* context, std::string_view key) {
    const QByteArray k(key.data(), qsizetype(key.size()));
    combo->addItem(QCoreApplication::translate(context, k.constData()), QString::fromUtf8(k));
}
inline QString keyAt(const QComboBox* combo, int index) { return combo->itemData(index).toString(); }
// The chosen item's key; "" when none is chosen.
inline QString currentKey(const QComboBox* combo) { return combo->currentData().toString(); }
inline std::string currentKeyUtf8(const QComboBox* combo) { return currentKey(combo).toUtf8().toStdString(); }
// The item holding key, or -1.
inline int findKey(const QComboBox* combo, const QString& key) { return combo->findData(key); }
