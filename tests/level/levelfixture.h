#pragma once

#include <QApplication>
#include <QImage>
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <functional>

// Mouse input and modal-window helpers for driving the level editor's windows headless.
namespace levelfixture {

// Mouse events delivered through the application to `widget`, in its own coordinates, as a
// pointer over it would deliver them.
void moveOver(QWidget *widget, QPoint pos, Qt::MouseButtons buttons = Qt::NoButton);
void press(QWidget *widget, Qt::MouseButton button, QPoint pos);
void release(QWidget *widget, Qt::MouseButton button, QPoint pos);
void click(QWidget *widget, QPoint pos);

// A picture of one colour.
QImage solidPicture(int width, int height, QColor colour);

// Runs `answer` once the active modal window is a visible window of class T. Waiting for the
// class (not just any modal window) keeps an answer meant for a nested dialog from firing on
// the dialog beneath it before the nested one has opened.
template <class T> void whenModalOf(std::function<void(T *)> answer)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        auto *modal = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        answer(modal);
    });
    timer->start();
}

} // namespace levelfixture
