#pragma once

// A window's control found by its object name; the test fails, naming it, when there is none.

#include <QObject>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace supporto {

template <typename T = QWidget> T& Trova(const QObject& finestra, const QString& nome) {
    auto* w = finestra.findChild<T*>(nome);
    EXPECT_NE(w, nullptr) << nome.toStdString();
    return *w;
}

} // namespace supporto
