#pragma once

#include <QApplication>
#include <QObject>
#include <QTimer>

#include <functional>

// Runs Action on the modal dialog of class T once its modal loop runs, so a test can drive a
// dialog that a routine under test shows and waits for.
template <class T>
void WhenModal(std::function<void(T*)> Action) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, Action] {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->InModalLoop()) return;
    timer->stop();
    timer->deleteLater();
    Action(dialog);
  });
  timer->start(10);
}
